#include "app/message_timer.h"

#include <QTimerEvent>

namespace app {

MessageTimer::MessageTimer(int intervalMs, ChangeMonitor* monitor, QObject* parent)
    : QObject(parent)
    , form::PollingTimer(intervalMs, monitor)
{
    start();
}

void MessageTimer::schedule(int ms) { m_timer.start(ms, Qt::CoarseTimer, this); }

void MessageTimer::cancel() { m_timer.stop(); }

void MessageTimer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    tick();
}

} // namespace app
