#include "form/polling.h"

#include <algorithm>
#include <chrono>

namespace form {

std::int64_t steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

ChangeMonitor::~ChangeMonitor()
{
    for (PollingTimer* timer : m_timers) {
        timer->m_monitor = nullptr;
        if (timer->m_sleeping)
            timer->wake(); // nothing would wake it any more
    }
}

void ChangeMonitor::changed()
{
    ++m_generation;
    if (m_sleepers.empty())
        return;
    // A woken timer never goes back to sleep before its next tick, so the list can be taken;
    // swapping with a member keeps both lists' room, and a keystroke allocates nothing here.
    m_waking.swap(m_sleepers);
    for (PollingTimer* timer : m_waking)
        timer->wake();
    m_waking.clear();
}

PollingTimer::PollingTimer(int intervalMs, ChangeMonitor* monitor)
    : m_interval(intervalMs)
    , m_monitor(monitor)
{
    if (m_monitor)
        m_monitor->m_timers.push_back(this);
}

PollingTimer::~PollingTimer()
{
    if (!m_monitor)
        return;
    forgetSleep();
    std::erase(m_monitor->m_timers, this);
}

void PollingTimer::start() { startIn(period()); }

int PollingTimer::period() const { return std::max(m_interval, kFrameMs); }

void PollingTimer::startIn(int ms)
{
    m_currentMs = ms;
    schedule(ms);
}

void PollingTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        startIn(period()); // the first tick comes one interval later
    } else {
        cancel();
        forgetSleep();
    }
}

void PollingTimer::tick()
{
    ++m_ticks;
    m_lastTickMs = nowMs();
    if (m_currentMs != period())
        startIn(period()); // back to the regular beat after an early tick on waking
    const std::uint64_t before = m_monitor ? m_monitor->generation() : 0;
    if (onTimer)
        onTimer();
    // Nothing changed during this tick, the handler's own writes included: the next tick
    // would find the controls as this one left them.
    if (m_enabled && m_monitor && m_monitor->generation() == before)
        sleep();
}

void PollingTimer::sleep()
{
    cancel();
    m_sleeping = true;
    m_monitor->m_sleepers.push_back(this);
}

void PollingTimer::wake()
{
    m_sleeping = false;
    if (!m_enabled)
        return;
    // Never more than one tick a frame, but no later than the frame after the change.
    const std::int64_t elapsed = m_ticks == 0 ? period() : nowMs() - m_lastTickMs;
    startIn(static_cast<int>(std::max<std::int64_t>(0, period() - elapsed)));
}

void PollingTimer::forgetSleep()
{
    if (!m_sleeping)
        return;
    m_sleeping = false;
    std::erase(m_monitor->m_sleepers, this);
}

} // namespace form
