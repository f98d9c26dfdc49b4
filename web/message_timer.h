#pragma once
// The window's message timers on the browser's timers, under the rules of form/polling.h.

#include "form/polling.h"

namespace web {

class MessageTimer final : public form::PollingTimer {
public:
    MessageTimer(int intervalMs, form::ChangeMonitor* monitor);
    ~MessageTimer() override;

private:
    static void fired(void* timer);
    void schedule(int ms) override;
    void cancel() override;
    std::int64_t nowMs() const override;
    long m_id = 0;
};

} // namespace web
