#include "app/message_timer.h"

#include <QTimerEvent>

#include <algorithm>

namespace app {

ChangeMonitor::~ChangeMonitor()
{
    for (MessageTimer* timer : m_timers) {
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
    for (MessageTimer* timer : m_waking)
        timer->wake();
    m_waking.clear();
}

MessageTimer::MessageTimer(int intervalMs, ChangeMonitor* monitor, QObject* parent)
    : QObject(parent)
    , m_interval(intervalMs)
    , m_monitor(monitor)
{
    if (m_monitor)
        m_monitor->m_timers.push_back(this);
    startIn(period());
}

MessageTimer::~MessageTimer()
{
    if (!m_monitor)
        return;
    forgetSleep();
    std::erase(m_monitor->m_timers, this);
}

int MessageTimer::period() const { return std::max(m_interval, kFrameMs); }

void MessageTimer::startIn(int ms)
{
    m_currentMs = ms;
    m_timer.start(ms, Qt::CoarseTimer, this);
}

void MessageTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        startIn(period()); // the first tick comes one interval later
    } else {
        m_timer.stop();
        forgetSleep();
    }
}

void MessageTimer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    ++m_ticks;
    m_sinceTick.start();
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

void MessageTimer::sleep()
{
    m_timer.stop();
    m_sleeping = true;
    m_monitor->m_sleepers.push_back(this);
}

void MessageTimer::wake()
{
    m_sleeping = false;
    if (!m_enabled)
        return;
    // Never more than one tick a frame, but no later than the frame after the change.
    const qint64 elapsed = m_sinceTick.isValid() ? m_sinceTick.elapsed() : period();
    startIn(static_cast<int>(std::max<qint64>(0, period() - elapsed)));
}

void MessageTimer::forgetSleep()
{
    if (!m_sleeping)
        return;
    m_sleeping = false;
    std::erase(m_monitor->m_sleepers, this);
}

} // namespace app
