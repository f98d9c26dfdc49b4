#pragma once
// The window's message timers in Win32: the rules of form/polling.h, ticking as WM_TIMER of
// the main window. Windows delivers WM_TIMER only when no other message waits, and one timer
// that fell due several times while the thread was busy delivers one message.

#include "form/polling.h"

#include <windows.h>

namespace win32 {

class MessageTimer final : public form::PollingTimer {
public:
    // Created enabled. With a monitor the timer polls: it sleeps while nothing changes.
    MessageTimer(HWND window, UINT_PTR id, int intervalMs, form::ChangeMonitor* monitor);
    ~MessageTimer() override;

    UINT_PTR id() const { return m_id; }
    // WM_TIMER with this timer's id.
    void fired() { tick(); }

private:
    void schedule(int ms) override;
    void cancel() override;
    std::int64_t nowMs() const override { return form::steadyMilliseconds(); }

    const HWND m_window;
    const UINT_PTR m_id;
};

} // namespace win32
