#pragma once
// What assistive technology reads of the window. Qt's own interfaces name a control with no
// text of its own after its neighbour: an empty label, a band indicator or a picture would be
// read out as the title of the frame around it. Here a label is named by its text alone (an
// empty label by nothing), a frame by its own title, a band indicator by the colour it paints,
// a picture by the short name it is given, and the link is a link that can be pressed. A band
// indicator is a button that opens its band's menu.

namespace app {

// Installs the window's accessible interfaces. Once per program is enough; further calls do
// nothing. Must come before the first query of an interface of the window's controls.
void installAccessibleInterfaces();

} // namespace app
