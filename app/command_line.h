#pragma once
// What the program makes of its arguments, decided before any window or platform plugin is
// needed, so that --help and --version answer in a shell without a display.
//
// Zerelvo takes no command line of its own: a bare start opens the window, and the only
// options are the standard ones every program answers (--help, --version). Qt's platform
// options (-platform, -display ...) are handed on to the toolkit; the ones that would change
// the window (-reverse, -qwindowgeometry, -style ...) are accepted and dropped, so the window
// always reads left to right and stands centred.

#include <QString>
#include <QStringList>

namespace app {

struct CommandLine {
    enum class Action {
        Run,     // open the window with toolkitArguments
        Help,    // print usageText() on stdout, exit 0
        Version, // print versionText() on stdout, exit 0
        Refuse,  // print message on stderr, exit 2
    };
    Action action = Action::Run;
    // Refuse: one line naming the argument, with a pointer to --help.
    QString message;
    // Run: the program's name and the platform options to hand to the toolkit.
    QStringList toolkitArguments;
};

// arguments[0] is the program's name, as in argv.
CommandLine readCommandLine(const QStringList& arguments);

QString usageText();
QString versionText();

// True when nothing names a display or a platform: no DISPLAY, no WAYLAND_DISPLAY, no
// QT_QPA_PLATFORM and no -platform or -display option. The toolkit would abort there.
bool lacksGraphicalSession(const QStringList& toolkitArguments, const QByteArray& qpaPlatform,
                           const QByteArray& display, const QByteArray& waylandDisplay);

// The line printed when no display is named at all.
QString noDisplayMessage();
// The line printed when a display is named but no platform plugin could open it.
QString displayFailedMessage();
// The line printed when the display goes away while the window is open.
QString displayLostMessage();

} // namespace app
