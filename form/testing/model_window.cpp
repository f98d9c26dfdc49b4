#include "form/testing/model_window.h"

#include "band/tolerance.h"
#include "form/window.h"

#include <utility>

namespace form {
namespace {

template <typename Map, typename... Args>
auto& made(Map& map, std::string_view name, Args&&... args)
{
    return map.try_emplace(std::string(name), std::forward<Args>(args)...).first->second;
}

} // namespace

ModelWindow::ModelWindow(Services services)
    : title(kCaption)
    , m_host(*this, std::move(services), *this)
{
    for (const Entry& entry : controls()) {
        switch (entry.kind) {
        case Kind::ValueField:
            m_host.addKeyPress(entry.name, made(m_keyPresses, entry.name));
            m_host.add(entry.name, made(m_fields, entry.name, m_monitor));
            break;
        case Kind::ModelField: {
            band::ModelEdit& edit = made(m_edits, entry.name);
            m_host.add(entry.name, edit, &edit.onChange);
            break;
        }
        case Kind::Selector: {
            auto& selector =
                made(m_selectors, entry.name, band::toleranceItems(), band::kDefaultToleranceIndex);
            m_host.add(entry.name, selector, selector.onChange);
            break;
        }
        case Kind::Label:
            m_host.add(entry.name, made(m_labels, entry.name));
            if (entry.live) // a read-back
                m_host.add(entry.name, made(m_notes, entry.name));
            break;
        case Kind::Indicator:
            m_host.add(entry.name, made(m_panels, entry.name));
            break;
        case Kind::Link:
            m_host.addClick(entry.name, made(m_events, entry.name));
            break;
        case Kind::PageControl:
        case Kind::Page:
        case Kind::Frame:
        case Kind::Picture:
            break;
        }
    }
    for (const TimerSpec& spec : form::timers())
        m_host.add(spec.name, made(m_timers, spec.name, true), made(m_events, spec.name));
    m_host.start();
}

void ModelWindow::log(std::string_view line) noexcept
{
    try {
        logged.emplace_back(line);
    } catch (...) {
        // A test's record; nothing to tell it with.
    }
}

void ModelWindow::tickPolling()
{
    for (const TimerSpec& spec : form::timers()) {
        // The handlers switch only the timers they ask for; the others run for good.
        if (spec.polls && m_timers.find(spec.name)->second.enabled())
            m_events.find(spec.name)->second();
    }
}

void ModelWindow::show(std::string_view page)
{
    m_host.pageSelected(tabOf(page).value());
    if (!m_shown) {
        m_shown = true;
        m_host.windowShown();
    }
}

char32_t ModelWindow::keyPress(std::string_view field, char32_t key)
{
    m_keyPresses.at(std::string(field))(key);
    return key;
}

} // namespace form
