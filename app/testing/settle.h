#pragma once
// For the programs that drive the real window from outside (the soak, the latency bench):
// waiting until the window has done everything a change asked of it.

#include "app/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace app::testing {

// Whether every polling timer sleeps (or, for Timer1, is stopped): nothing is left to do.
inline bool pollingAsleep(const TForm1& form)
{
    return (form.Timer1->sleeping() || !form.Timer1->enabled()) && form.Timer2->sleeping() &&
           form.Timer4->sleeping();
}

// Lets the window take its events and timer ticks until the polling timers have slept for
// `quiet` on end, or `limit` has passed. Between events it sleeps: a timer of its own wakes it
// when the quiet spell or the limit is up, so that the wait costs no processor time of its own
// (asking again and again cost the soak as much time as the window's own work).
inline void settle(const TForm1& form, std::chrono::milliseconds quiet, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    const qint64 limitMs = limit.count();
    qint64 asleepSince = -1;
    while (clock.elapsed() < limitMs) {
        const qint64 until =
            asleepSince < 0 ? limitMs : std::min<qint64>(limitMs, asleepSince + quiet.count());
        wake.start(static_cast<int>(std::max<qint64>(0, until - clock.elapsed())));
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (!pollingAsleep(form))
            asleepSince = -1;
        else if (asleepSince < 0)
            asleepSince = clock.elapsed();
        else if (clock.elapsed() - asleepSince >= quiet.count())
            return;
    }
}

} // namespace app::testing
