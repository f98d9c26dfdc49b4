#include "web/message_timer.h"

#include <emscripten/eventloop.h>

namespace web {

MessageTimer::MessageTimer(int intervalMs, form::ChangeMonitor* monitor)
    : form::PollingTimer(intervalMs, monitor)
{
    start();
}

MessageTimer::~MessageTimer() { cancel(); }

void MessageTimer::fired(void* timer) { static_cast<MessageTimer*>(timer)->tick(); }

void MessageTimer::schedule(int ms)
{
    cancel();
    m_id = emscripten_set_interval(fired, ms, this);
}

void MessageTimer::cancel()
{
    if (m_id)
        emscripten_clear_interval(m_id);
    m_id = 0;
}

} // namespace web
