#pragma once
// The text side of a front end's edit or selector band control (band/controls.h): a UTF-8 copy of
// the text, so reads cost nothing, and the change event. Every real change is told to the
// monitor, which wakes the polling timers, before the change event runs.

#include "band/controls.h"
#include "form/polling.h"

#include <functional>
#include <string>

namespace form {

template <typename Interface>
class TextControl : public Interface {
public:
    std::string_view text() const override { return m_text; }
    std::function<void()> onChange;

    // After a possible change of the text, by the user or the program: a text equal to the
    // one held changes nothing and raises nothing.
    void textChanged(std::string_view text, ChangeMonitor& monitor)
    {
        if (text == m_text)
            return;
        m_text = text;
        monitor.changed();
        if (onChange)
            onChange();
    }

private:
    std::string m_text;
};

// A hidden model field of the window: the band value it holds, as text, for the read-back.
// Nobody sees it, so it is no window at all: nothing draws it, no focus reaches it, and
// assistive technology neither finds it nor hears of its changes.
class ModelField final : public TextControl<band::Edit> {
public:
    explicit ModelField(ChangeMonitor& monitor)
        : m_monitor(monitor)
    {
    }
    void setText(std::string_view text) override { textChanged(text, m_monitor); }

private:
    ChangeMonitor& m_monitor;
};

} // namespace form
