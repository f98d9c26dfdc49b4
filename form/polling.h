#pragma once
// The window's message timers, free of the toolkit: a front end schedules and delivers the
// ticks, these rules decide when. Ticks come through the event loop, between other events,
// and a timer that fell due several times while the loop was busy delivers one tick.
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

#include <cstdint>
#include <functional>
#include <vector>

namespace form {

class PollingTimer;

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
    friend class PollingTimer;
    std::uint64_t m_generation = 0;
    std::vector<PollingTimer*> m_timers; // every timer that polls on this monitor
    std::vector<PollingTimer*> m_sleepers;
    std::vector<PollingTimer*> m_waking;
};

// Milliseconds on a clock that only runs forward, from any start: the standard library's steady
// clock, for a front end whose toolkit gives none of its own.
std::int64_t steadyMilliseconds();

class PollingTimer : public band::Timer {
public:
    static constexpr int kFrameMs = 16;

    PollingTimer(const PollingTimer&) = delete;
    PollingTimer& operator=(const PollingTimer&) = delete;
    ~PollingTimer() override;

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
    // Enabled. With a monitor the timer polls: it sleeps while nothing changes. The front end's
    // constructor calls start() once it can schedule.
    PollingTimer(int intervalMs, ChangeMonitor* monitor);
    void start();
    // The front end calls this each time its timer fires.
    void tick();

private:
    friend class ChangeMonitor;
    // The front end's timer: fire after ms, and every ms from then on, until scheduled anew or
    // cancelled.
    virtual void schedule(int ms) = 0;
    virtual void cancel() = 0;
    // The front end's clock that only runs forward, in milliseconds from any start.
    virtual std::int64_t nowMs() const = 0;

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
    std::int64_t m_lastTickMs = 0; // nowMs() at the last tick; none before the first
};

} // namespace form
