#pragma once
// Zerelvo's skin: the Fusion style with a palette of our own, a light page and a steel-blue
// accent. The frames' caption strips are drawn by FrameBox from the same palette.

class QApplication;

namespace app {

void applySkin(QApplication& application);

} // namespace app
