#pragma once
// Start-up: the application object with its title, fonts and skin, then the window.

#include "form/errors.h"

#include <QApplication>

#include <string_view>

class QString;

namespace app {

// The application object. Every event the program's code handles passes through notify(): an
// error that escapes it, however it came (a paste, a drop, a key, a repaint), goes to
// the window's error reporter as one that escapes a handler does (form/errors.h), and the
// program goes on.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The reporter of the window that stands; without one (before the window stands, after it
    // has gone) an error is the reporter's log line on standard error.
    void guardWith(form::ErrorReporter* reporter) { m_reporter = reporter; }

private:
    // Where errors go while no window stands: no box can open, so the reporter writes its line.
    class StandardError final : public form::ErrorOutput {
    public:
        void showBox(std::string_view title, std::string_view text) override;
        void log(std::string_view line) noexcept override;
    };

    form::ErrorReporter* m_reporter = nullptr;
    StandardError m_standardError;
    form::ErrorReporter m_logOnly{m_standardError};
};

// Writes one line of the error reporter's log on standard error; needs no memory.
void logToStandardError(std::string_view line) noexcept;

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
