#pragma once
// For the programs that drive the real window from outside (the soak, the latency bench):
// waiting until the window has done everything a change asked of it.

#include "app/form1.h"

#include <QApplication>
#include <QElapsedTimer>

#include <chrono>

namespace app::testing {

// Whether every polling timer sleeps (or, for Timer1, is stopped): nothing is left to do.
inline bool pollingAsleep(const TForm1& form)
{
    return (form.Timer1->sleeping() || !form.Timer1->enabled()) && form.Timer2->sleeping() &&
           form.Timer4->sleeping();
}

// Lets the window take its events and timer ticks until the polling timers have slept for
// `quiet` on end, or `limit` has passed.
inline void settle(const TForm1& form, std::chrono::milliseconds quiet, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    qint64 asleepSince = -1;
    while (clock.elapsed() < limit.count()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!pollingAsleep(form))
            asleepSince = -1;
        else if (asleepSince < 0)
            asleepSince = clock.elapsed();
        else if (clock.elapsed() - asleepSince >= quiet.count())
            return;
    }
}

} // namespace app::testing
