#include "app/application.h"

#include "app/form1.h"
#include "app/skin.h"
#include "zerelvo/version.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyle>
#include <QTranslator>

namespace app {

void prepareApplication(QApplication& application)
{
    // The title names the program to the desktop (task bar, icon text, the error box); it is
    // not the window's caption and does not scroll. No display name: Qt would append it to
    // every window title.
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    // Ties the window to its desktop entry, so the desktop shows the entry's name and icon.
    QApplication::setDesktopFileName(QStringLiteral(ZERELVO_APP_ID));

    // The window's fonts map to the metric-compatible Liberation fonts, so no text is clipped.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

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
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), desktop));
}

int run(int argc, char** argv)
{
    QApplication application(argc, argv);
    prepareApplication(application);

    TForm1 Form1;
    centreOnDesktop(Form1);
    Form1.show();
    return application.exec();
}

} // namespace app
