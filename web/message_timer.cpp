#include "web/message_timer.h"

#include <emscripten/emscripten.h>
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

// The page's clock, not the standard library's steady clock, whose error path would bring the
// C library's printf into the page for the text of an error that cannot come.
std::int64_t MessageTimer::nowMs() const { return static_cast<std::int64_t>(emscripten_get_now()); }

void MessageTimer::cancel()
{
    if (m_id)
        emscripten_clear_interval(m_id);
    m_id = 0;
}

} // namespace web
