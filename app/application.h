#pragma once
// Start-up: the application object with its title, fonts and skin, then the window.

class QApplication;

namespace app {

// Sets the application's title, the font substitutes and the skin. Needs a QApplication.
void prepareApplication(QApplication& application);

// Shows the window centred on the desktop, on the four-band page, and runs the event loop
// until it is closed. Nothing is saved at the end.
int run(int argc, char** argv);

} // namespace app
