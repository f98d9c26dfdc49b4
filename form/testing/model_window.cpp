#include "form/testing/model_window.h"

#include "band/tolerance.h"
#include "form/window.h"

#include <utility>

namespace form {
namespace {

template <typename Map, typename... Args>
auto& made(Map& map, std::string_view name, Args&&... args)
{
    auto found = map.find(name);
    if (found == map.end())
        found = map.try_emplace(std::string(name), std::forward<Args>(args)...).first;
    return found->second;
}

std::string eventKey(std::string_view control, Event event)
{
    return std::string(control) + ' ' + std::to_string(static_cast<int>(event));
}

} // namespace

ModelWindow::ModelWindow(Services services)
    : title(kCaption)
    , m_handlers(*this, *this, std::move(services))
{
    for (const Binding& b : bindings()) {
        std::function<void()> run = [this, handler = b.handler] { (m_handlers.*handler)(); };
        if (b.event == Event::Change) {
            if (auto edit = m_edits.find(b.control); edit != m_edits.end())
                edit->second.onChange = run;
            else
                m_selectors.at(std::string(b.control)).onChange = run;
        } else {
            m_events[eventKey(b.control, b.event)] = run;
        }
    }
}

band::Edit& ModelWindow::edit(std::string_view name) { return made(m_edits, name); }

band::Selector& ModelWindow::selector(std::string_view name)
{
    return made(m_selectors, name, band::toleranceItems(), band::kDefaultToleranceIndex);
}

band::Label& ModelWindow::label(std::string_view name) { return made(m_labels, name); }

band::Panel& ModelWindow::panel(std::string_view name) { return made(m_panels, name); }

band::Timer& ModelWindow::timer(std::string_view name) { return made(m_timers, name, true); }

void ModelWindow::tickPolling()
{
    for (const TimerSpec& spec : form::timers()) {
        // The handlers switch only the timers they ask for; the others run for good.
        const auto timer = m_timers.find(spec.name);
        if (spec.polls && (timer == m_timers.end() || timer->second.enabled()))
            m_events.at(eventKey(spec.name, Event::Timer))();
    }
}

void ModelWindow::show(std::string_view page) { m_events.at(eventKey(page, Event::Show))(); }

} // namespace form
