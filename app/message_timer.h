#pragma once
// Message timers: ticks come through the event loop, between other events, and a timer that
// fell due several times while the loop was busy delivers one tick.
//
// Two measures keep the 1 ms polling of the band pages light, and no user can tell either
// from a tick every millisecond:
//  - a timer ticks at most once per display frame (kFrameMs), as the message timers of the
//    desktop this program was first written for did;
//  - a polling timer's handler computes its outputs from the controls alone, so a tick while
//    no control has changed since its last tick would only write what is already there. Such
//    a tick is not scheduled: the timer sleeps, and the next real change of any control
//    (ChangeMonitor hears every one) wakes it. A timer that has never ticked ticks once.

#include "band/controls.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

namespace app {

class MessageTimer;

// Hears every real change of the controls and wakes the polling timers that sleep on it.
// Either may go first: a monitor that goes before its timers lets go of them, and they tick
// on from then on without sleeping.
class ChangeMonitor {
public:
    ChangeMonitor() = default;
    ChangeMonitor(const ChangeMonitor&) = delete;
    ChangeMonitor& operator=(const ChangeMonitor&) = delete;
    ~ChangeMonitor();

    std::uint64_t generation() const { return m_generation; }
    // Called by the controls after each real change.
    void changed();

private:
    friend class MessageTimer;
    std::uint64_t m_generation = 0;
    std::vector<MessageTimer*> m_timers; // every timer that polls on this monitor
    std::vector<MessageTimer*> m_sleepers;
    std::vector<MessageTimer*> m_waking;
};

class MessageTimer final : public QObject, public band::Timer {
public:
    static constexpr int kFrameMs = 16;

    // Created enabled. With a monitor the timer polls: it sleeps while nothing changes.
    MessageTimer(int intervalMs, ChangeMonitor* monitor, QObject* parent);
    ~MessageTimer() override;

    int interval() const { return m_interval; }
    bool enabled() const { return m_enabled; }
    // Writing the current value changes nothing; enabling a running timer does not restart it.
    void setEnabled(bool enabled) override;

    bool sleeping() const { return m_sleeping; }
    // The delay the running timer was last started with; a woken timer's is at most a frame.
    int delayMs() const { return m_currentMs; }
    std::uint64_t ticks() const { return m_ticks; }

    std::function<void()> onTimer;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class ChangeMonitor;
    int period() const;
    void startIn(int ms);
    void sleep();
    void wake();
    void forgetSleep();

    const int m_interval;
    ChangeMonitor* m_monitor; // null once the monitor is gone
    bool m_enabled = true;
    bool m_sleeping = false;
    std::uint64_t m_ticks = 0;
    int m_currentMs = 0;
    QBasicTimer m_timer;
    QElapsedTimer m_sinceTick;
};

} // namespace app
