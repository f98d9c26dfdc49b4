// The message timers: interval, enabling, one tick per frame at most, and the polling timers'
// sleep while nothing changes.

#include "app/message_timer.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using app::ChangeMonitor;
using app::MessageTimer;

class MessageTimerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void neverMoreThanOneTickAFrame()
    {
        MessageTimer timer(1, nullptr, nullptr);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(200);
        const auto ticks = timer.ticks();
        // At most one a frame of the time that really passed, however busy the machine; far
        // below the one a millisecond a 1 ms timer would ask for.
        const auto frames = static_cast<std::uint64_t>(clock.elapsed() / MessageTimer::kFrameMs);
        QVERIFY2(ticks >= 1 && ticks <= frames + 1, qPrintable(QString::number(ticks)));
    }

    void enablingAndDisabling()
    {
        MessageTimer timer(1, nullptr, nullptr);
        QVERIFY(timer.enabled());
        timer.setEnabled(false);
        QTest::qWait(60);
        QCOMPARE(timer.ticks(), 0u);
        timer.setEnabled(true);
        QTRY_VERIFY(timer.ticks() > 0);
    }

    void enablingARunningTimerDoesNotRestartIt()
    {
        MessageTimer timer(100, nullptr, nullptr);
        // Re-enabling every 30 ms would keep a restarted timer from ever ticking.
        for (int i = 0; i < 8; ++i) {
            timer.setEnabled(true);
            QTest::qWait(30);
        }
        QVERIFY(timer.ticks() >= 1);
    }

    void aPollingTimerTicksOnceThenSleepsUntilAChange()
    {
        ChangeMonitor monitor;
        MessageTimer timer(1, &monitor, nullptr);
        QTRY_VERIFY(timer.sleeping());
        QCOMPARE(timer.ticks(), 1u); // a timer that has never ticked ticks once
        QTest::qWait(80);
        QCOMPARE(timer.ticks(), 1u);

        monitor.changed();
        QVERIFY(!timer.sleeping());
        QTRY_COMPARE(timer.ticks(), 2u);
        QTRY_VERIFY(timer.sleeping());
    }

    void aPollingTimerThatChangesSomethingTicksAgain()
    {
        ChangeMonitor monitor;
        MessageTimer timer(1, &monitor, nullptr);
        int writes = 3;
        timer.onTimer = [&] {
            if (writes-- > 0)
                monitor.changed();
        };
        QTRY_VERIFY(timer.sleeping());
        QCOMPARE(timer.ticks(), 4u); // three ticks that changed something, one that found nothing new
    }

    void aDisabledTimerStaysAsleep()
    {
        ChangeMonitor monitor;
        MessageTimer timer(1, &monitor, nullptr);
        QTRY_VERIFY(timer.sleeping());
        timer.setEnabled(false);
        monitor.changed();
        QTest::qWait(50);
        QCOMPARE(timer.ticks(), 1u);
        timer.setEnabled(true);
        QTRY_COMPARE(timer.ticks(), 2u);
    }

    void wakingTicksWithinAFrame()
    {
        ChangeMonitor monitor;
        MessageTimer timer(1, &monitor, nullptr);
        QTRY_VERIFY(timer.sleeping());
        QTest::qWait(40);
        monitor.changed();
        // Woken, the timer is due within a frame; the tick itself comes as soon as the loop
        // gets to it, which a busy machine may delay.
        QVERIFY(!timer.sleeping());
        QVERIFY(timer.delayMs() <= MessageTimer::kFrameMs);
        QCOMPARE(timer.ticks(), 1u);
        QTRY_COMPARE_WITH_TIMEOUT(timer.ticks(), 2u, 2000);
    }

    // Either may go first, and nothing dangles: the window's monitor goes before its timers.
    void aMonitorThatGoesFirstLetsGoOfItsTimers()
    {
        auto monitor = std::make_unique<ChangeMonitor>();
        MessageTimer sleeper(1, monitor.get(), nullptr);
        MessageTimer gone(1, monitor.get(), nullptr);
        QTRY_VERIFY(sleeper.sleeping() && gone.sleeping());
        {
            MessageTimer early(1, monitor.get(), nullptr);
        }
        monitor->changed(); // wakes the two that are left, not the one that is gone
        QTRY_VERIFY(sleeper.sleeping());
        monitor.reset();
        // With no monitor to wake it, the timer ticks on without sleeping.
        QVERIFY(!sleeper.sleeping());
        const auto ticks = sleeper.ticks();
        QTRY_VERIFY(sleeper.ticks() > ticks + 1);
        QVERIFY(!sleeper.sleeping());
    }
};

QTEST_MAIN(MessageTimerTest)
#include "message_timer_test.moc"
