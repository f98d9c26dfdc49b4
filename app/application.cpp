#include "app/application.h"

#include "app/form1.h"
#include "app/skin.h"
#include "app/start.h"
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

namespace app {

namespace {

Application::ErrorReporter& errorReporter()
{
    static Application::ErrorReporter report;
    return report;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    form::guarded([&] { handled = QApplication::notify(receiver, event); },
                  [](std::string_view sentence, std::string_view technical) {
                      if (errorReporter())
                          errorReporter()(sentence, technical);
                      else
                          std::fprintf(stderr, "%.*s (%.*s)\n", int(sentence.size()), sentence.data(),
                                       int(technical.size()), technical.data());
                  });
    return handled;
}

void Application::setErrorReporter(ErrorReporter report) { errorReporter() = std::move(report); }

void prepareApplication(QApplication& application)
{
    // The title names the program to the desktop (task bar, icon text, the error box); it is
    // not the window's caption and does not scroll. No display name: Qt would append it to
    // every window title.
    QApplication::setApplicationName(
        QString::fromUtf8(form::kApplicationTitle.data(), form::kApplicationTitle.size()));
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
    centreOnDesktop(Form1);
    Form1.show();
    return application.exec();
}

} // namespace app
