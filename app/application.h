#pragma once
// Start-up: the application object with its title, fonts and skin, then the window.

class QApplication;
class QCoreApplication;
class QString;
class QWidget;

namespace app {

// Sets the application's title, the font substitutes, the skin and Qt's Turkish texts. Needs a
// QApplication.
void prepareApplication(QApplication& application);

// Places a window in the middle of the primary screen's desktop.
void centreOnDesktop(QWidget& window);

// Loads Qt's own Turkish catalogue (qtbase_tr.qm) from directory for application; false, with
// nothing changed and nothing reported, when there is none.
bool loadQtTranslation(QCoreApplication& application, const QString& directory);

// Shows the window centred on the desktop, on the four-band page, and runs the event loop
// until it is closed. Nothing is saved at the end.
int run(int argc, char** argv);

} // namespace app
