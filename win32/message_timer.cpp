#include "win32/message_timer.h"

#include <algorithm>

namespace win32 {

MessageTimer::MessageTimer(HWND window, UINT_PTR id, int intervalMs, form::ChangeMonitor* monitor)
    : form::PollingTimer(intervalMs, monitor)
    , m_window(window)
    , m_id(id)
{
    start();
}

MessageTimer::~MessageTimer() { KillTimer(m_window, m_id); }

// Setting a timer of the same id again starts it anew with the new delay; Windows makes any
// delay below its shortest (10 ms) that shortest.
void MessageTimer::schedule(int ms)
{
    SetTimer(m_window, m_id, static_cast<UINT>(std::max<int>(ms, USER_TIMER_MINIMUM)), nullptr);
}

void MessageTimer::cancel() { KillTimer(m_window, m_id); }

} // namespace win32
