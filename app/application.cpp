#include "app/application.h"

#include "app/form1.h"
#include "app/skin.h"
#include "app/start.h"
#include "app/text.h"
#include "form/errors.h"
#include "form/window.h"
#include "zerelvo/version.h"

#include <QApplication>

#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyle>
#include <QTranslator>

#include <cstdio>
#include <stdexcept>

namespace app {

void logToStandardError(std::string_view line) noexcept
{
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    const auto work = [&] { handled = QApplication::notify(receiver, event); };
    form::guarded(work, m_reporter ? *m_reporter : m_logOnly);
    return handled;
}

void Application::StandardError::showBox(std::string_view, std::string_view)
{
    // The reporter writes its line instead.
    throw std::logic_error("no window for a box");
}

void Application::StandardError::log(std::string_view line) noexcept { logToStandardError(line); }

void prepareApplication(QApplication& application)
{
    // The title names the program to the desktop (task bar, icon text, the error box); it is
    // not the window's caption and does not scroll. No display name: Qt would append it to
    // every window title.
    QApplication::setApplicationName(qtText(form::kApplicationTitle));
    // Ties the window to its desktop entry, so the desktop shows the entry's name and icon.
    QApplication::setDesktopFileName(QStringLiteral(ZERELVO_APP_ID));

    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icons/icon_%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);

    applySkin(application);

    // The window is Turkish by design, whatever the system's language: Qt's own texts (the
    // error box's button, the keys' names) come from its Turkish catalogue.
    loadQtTranslation(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool loadQtTranslation(QCoreApplication& application, const QString& directory)
{
    auto* translator = new QTranslator(&application);
    // No catalogue there: Qt's English texts stay, and that is no error.
    if (!translator->load(QStringLiteral("qtbase_tr"), directory)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void centreOnDesktop(QWidget& window)
{
    // No screen at all (a display with none attached): the window stays where it is.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), desktop));
}

int run(int argc, char** argv)
{
    Application application(argc, argv);
    startupMessagesDone();
    prepareApplication(application);

    TForm1 Form1;
    application.guardWith(&Form1.errors());
    centreOnDesktop(Form1);
    Form1.show();
    const int status = application.exec();
    application.guardWith(nullptr);
    return status;
}

} // namespace app
