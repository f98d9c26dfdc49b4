// How soon the read-back follows a typed digit, with the polling timers asleep beforehand, as
// they are whenever the user pauses. Runs the real window on the offscreen platform.
//   readback_latency [trials]

#include "app/application.h"
#include "app/form1.h"
#include "app/testing/settle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::prepareApplication(application);
    const int trials = argc > 1 ? std::atoi(argv[1]) : 50;

    app::TForm1 form;
    form.show();
    form.Edit1->setFocus();

    std::vector<double> ms;
    for (int i = 0; i < trials; ++i) {
        form.Edit1->clear();
        // Asleep well past a frame, so the first tick after the key is not held back by the last.
        app::testing::settle(form, std::chrono::milliseconds(3 * app::MessageTimer::kFrameMs),
                             std::chrono::seconds(2));
        const QString digit = QString::number(1 + i % 9);
        const QString expected = digit + QStringLiteral(" ohm");
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit.toInt(), Qt::NoModifier, digit);
        QApplication::sendEvent(form.Edit1, &press);
        while (form.ohhm->text() != expected && clock.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    if (std::getenv("READBACK_LATENCY_ALL"))
        for (double v : ms)
            std::printf("%.2f\n", v);
    std::sort(ms.begin(), ms.end());
    std::printf("read-back after a typed digit (%d trials): median %.2f ms, max %.2f ms, frame %d ms\n",
                trials, ms[ms.size() / 2], ms.back(), app::MessageTimer::kFrameMs);
    return 0;
}
