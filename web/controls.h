#pragma once
// The window's controls in the browser: one page element a control of the description, made by
// the page script for its kind (web/site/page.js), and the object behind it here that places
// it, writes its texts and colours, and adapts it to the band interfaces (band/controls.h).
// Every place, text, colour and rule comes from band/ and form/; what is written here is only
// how a page element shows them.

#include "band/controls.h"
#include "form/indicator_control.h"
#include "form/polling.h"
#include "form/text_control.h"
#include "form/undo.h"
#include "form/value_menu.h"
#include "form/window.h"

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

using emscripten::val;
using form::ChangeMonitor;
using form::ModelField;

// The CSS colour of a band colour: "#rrggbb".
std::string cssColour(band::Colour colour);
// A length of the description (pixels at 96 dpi) in CSS pixels of the window's box, which the
// page scales as a whole.
std::string px(int pixels);

class Control {
public:
    Control(const form::Entry& entry, val element);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const form::Entry& entry() const { return m_entry; }
    // A handle on the element, shared with the page.
    val element() const { return m_element; }

protected:
    void setText(std::string_view text) const;

private:
    const form::Entry& m_entry;
    val m_element;
};

// The tab strip and its pages: the WAI-ARIA tabs, one tab a page, the tab in front selected.
class PageControl final : public Control {
public:
    using Control::Control;
    void addPage(val tab, val panel);
    int current() const { return m_current; }
    int count() const { return static_cast<int>(m_tabs.size()); }
    // Shows the page at index and selects its tab; focus moves to the tab when asked.
    void select(int index, bool focus);

private:
    std::vector<val> m_tabs;
    std::vector<val> m_panels;
    int m_current = 0;
};

class Page final : public Control {
public:
    using Control::Control;
};

// A frame with its caption in the skin's strip across its top.
class Frame final : public Control {
public:
    Frame(const form::Entry& entry, val element);
};

class Label final : public Control {
public:
    Label(const form::Entry& entry, val element, ChangeMonitor& monitor);
    band::Label& control() { return m_control; }

private:
    class Caption final : public band::Label {
    public:
        Caption(const web::Label& label, ChangeMonitor& monitor)
            : m_label(label)
            , m_monitor(monitor)
        {
        }
        void setCaption(std::string_view caption) override;

    private:
        const web::Label& m_label;
        ChangeMonitor& m_monitor;
        std::string m_caption;
    };
    Caption m_control;
};

class Link final : public Control {
public:
    using Control::Control;
    std::function<void()> onClick;
};

// A band page's value field: an input element whose every road (keys, beforeinput, paste,
// drop, composed text, writes by assistive technology) goes through the rules of
// form/value_rules.h, with the single undo step of form/undo.h.
class ValueField final : public Control {
public:
    ValueField(const form::Entry& entry, val element, ChangeMonitor& monitor);
    band::Edit& control() { return m_control; }
    std::function<void()>& onChange() { return m_control.onChange; }
    std::function<void(char32_t&)> onKeyPress;

    // The page element's events. A true answer asks the page to cancel the event's default.
    bool keyDown(const std::string& key, bool ctrl, bool alt, bool meta);
    bool beforeInput(const std::string& inputType, const std::string& data);
    void input(bool composing);
    void compositionEnd();
    void paste(const std::string& text);
    void endRun() { m_undo.endRun(); }

    // The value menu's edit commands (form/value_menu.h) and what they depend on. The page copies
    // and reads the clipboard: the browser lets it do so only for the user's own action.
    form::EditState editState() const;
    void undo();
    std::string selectedText() const;
    void deleteSelection();

private:
    class Text final : public form::TextControl<band::Edit> {
    public:
        explicit Text(ValueField& field)
            : m_field(field)
        {
        }
        void setText(std::string_view text) override;

    private:
        ValueField& m_field;
    };

    std::string value() const;
    // The field's text before and after its selection, in UTF-8.
    std::pair<std::string, std::string> aroundSelection() const;
    // Puts text in the element with the caret after its first `caret` bytes, and takes it as
    // the field's new text, an edit of that kind.
    void write(const std::string& text, std::size_t caret, form::UndoStep::Edit kind);
    void changed(form::UndoStep::Edit kind);
    std::u32string passed(std::u32string_view typed);

    ChangeMonitor& m_monitor;
    Text m_control;
    form::UndoStep m_undo;
    // What the edit the browser is about to make is, once beforeinput let it through; none for
    // an input that came without one (a write by assistive technology).
    std::optional<form::UndoStep::Edit> m_expected;
};

// A tolerance selector: a native drop-down list of the tolerance items.
class Selector final : public Control {
public:
    Selector(const form::Entry& entry, val element, ChangeMonitor& monitor);
    band::Selector& control() { return m_control; }
    std::function<void()>& onChange() { return m_control.onChange; }
    // The user chose another item in the list.
    void chosen();

private:
    class Choice final : public form::TextControl<band::Selector> {
    public:
        explicit Choice(web::Selector& selector)
            : m_selector(selector)
        {
        }
        void setText(std::string_view text) override;
        std::string_view item(int index) const override;

    private:
        web::Selector& m_selector;
    };
    ChangeMonitor& m_monitor;
    std::vector<std::string> m_items;
    Choice m_control;
};

// A picture: drawn by the page from its file, its ground made transparent (form/skin.h).
class Picture final : public Control {
public:
    Picture(const form::Entry& entry, val element);
};

// A band indicator: a button that opens its band's menu, painted in the colour it shows and
// named by it, described by its place.
class Indicator final : public Control {
public:
    Indicator(const form::Entry& entry, val element, ChangeMonitor& monitor);
    band::Panel& control() { return m_control; }

private:
    void changed() const;
    form::IndicatorControl m_control;
};

// The window's message timers on the browser's timers, under the rules of form/polling.h.
class MessageTimer final : public form::PollingTimer {
public:
    MessageTimer(int intervalMs, ChangeMonitor* monitor);
    ~MessageTimer() override;

private:
    static void fired(void* timer);
    void schedule(int ms) override;
    void cancel() override;
    long m_id = 0;
};

} // namespace web
