// The floor of our toolkit: a bare Qt 6 window of Zerelvo's size, nothing in it. The
// whole-program benchmarks run it beside zerelvo. With --marquee it also turns its title by
// one letter every 500 ms, as zerelvo's caption does: the floor for that alone. With --text it
// shows one line of text: the floor of any window that draws text (the font database).

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window of the same size "));
    window.setFixedSize(325, 226);
    QTimer marquee;
    if (QCoreApplication::arguments().contains(QStringLiteral("--marquee"))) {
        QObject::connect(&marquee, &QTimer::timeout, &window, [&window] {
            const QString title = window.windowTitle();
            window.setWindowTitle(title.mid(1) + title.left(1));
        });
        marquee.start(500);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("Ohm Cinsinden Değer :"), &window))->move(8, 28);
    window.show();
    return application.exec();
}
