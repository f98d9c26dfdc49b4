#include "app/application.h"

#include "app/form1.h"
#include "app/skin.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QScreen>
#include <QStyle>

namespace app {

void prepareApplication(QApplication& application)
{
    // The title names the program to the desktop (task bar, icon text, the error box); it is
    // not the window's caption and does not scroll. No display name: Qt would append it to
    // every window title.
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    // Ties the window to its desktop entry, so the desktop shows the entry's name and icon.
    QApplication::setDesktopFileName(QStringLiteral("example.zerelvo.Zerelvo"));

    // The window's fonts map to the metric-compatible Liberation fonts, so no text is clipped.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icons/icon_%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);

    applySkin(application);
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
