#pragma once
// The window's message timers in Qt: the rules of form/polling.h, ticking through Qt's event
// loop. A QBasicTimer fires between other events, and one that fell due several times while
// the loop was busy fires once.

#include "form/polling.h"

#include <QBasicTimer>
#include <QObject>

namespace app {

using form::ChangeMonitor;

class MessageTimer final : public QObject, public form::PollingTimer {
public:
    // Created enabled. With a monitor the timer polls: it sleeps while nothing changes.
    MessageTimer(int intervalMs, ChangeMonitor* monitor, QObject* parent);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void schedule(int ms) override;
    void cancel() override;
    std::int64_t nowMs() const override { return form::steadyMilliseconds(); }

    QBasicTimer m_timer;
};

} // namespace app
