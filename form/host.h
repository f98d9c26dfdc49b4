#pragma once
// The host of the window's behaviour, the same for every front end. A front end makes a control
// of each kind from the description (form/window.h), adds it here under its name with its event
// slots, and tells the host when the window is first shown and when another page comes to the
// front. The host owns the rest: the handlers (form/handlers.h), the lookup of controls by name,
// the binding of every event of the binding table (form/wiring.h) to its handler, when a page's
// show event fires, which controls take the focus and in what order, the settable bands' menus
// and choices (form/band_menu.h), the value fields' menus (form/value_menu.h), and the error
// reporter that guards every handler (form/errors.h).
//
// A front end's class for a kind is named after form::Kind (app::ValueField, win32::Selector,
// app::Indicator ...) and holds the kind's band side from form/ as m_control, returned by
// control(): form::ValueFieldControl, SelectorControl, LabelControl, IndicatorControl.

#include "band/controls.h"
#include "form/band_menu.h"
#include "form/errors.h"
#include "form/handlers.h"
#include "form/label_control.h"
#include "form/menu.h"
#include "form/selector_control.h"
#include "form/value_field_control.h"
#include "form/value_menu.h"
#include "form/window.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace form {

// Whether a control of this kind takes the focus: the tab strip, the value fields, the
// selectors and the link. Tab moves through them in the order of the description, which skips
// those of the pages not in front.
constexpr bool takesFocus(Kind kind)
{
    return kind == Kind::PageControl || kind == Kind::ValueField || kind == Kind::Selector ||
           kind == Kind::Link;
}
// The controls that take the focus, in the order of the description.
std::vector<const Entry*> focusOrder();
// The tab index of a page, by its name; nothing for a name that is no page.
std::optional<int> tabOf(std::string_view page);

class Host final : private Controls {
public:
    Host(Window& window, Services services, ErrorOutput& errors);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The controls, by their names in the description, each with the slots of its events.
    void add(std::string_view name, band::Edit& edit, std::function<void()>* onChange = nullptr);
    // A value field: its change, and what a band choice writes into it (the user's edit).
    void add(std::string_view name, ValueFieldControl& field);
    void add(std::string_view name, band::Selector& selector, std::function<void()>& onChange);
    void add(std::string_view name, SelectorControl& selector) { add(name, selector, selector.onChange); }
    void add(std::string_view name, band::Label& label);
    // A label with its read-back's note (form/read_back_note.h), which only a read-back's
    // handler writes.
    void add(std::string_view name, LabelControl& label);
    void add(std::string_view name, ReadBackNote& note);
    void add(std::string_view name, band::Panel& panel);
    void add(std::string_view name, band::Timer& timer, std::function<void()>& onTimer);
    // A value field's key press: sees each typed character first, and may swallow it (0).
    void addKeyPress(std::string_view name, std::function<void(char32_t&)>& onKeyPress);
    // The link's click.
    void addClick(std::string_view name, std::function<void()>& onClick);
    // Once every control has been added: makes the handlers and hooks every event of the
    // binding table up. A control the table or the handlers need and nobody added is a fault
    // of the program (std::logic_error).
    void start();

    Handlers& handlers() { return *m_handlers; }
    ErrorReporter& errors() { return m_errors; }

    // Runs work as a handler runs: in the guard, and nothing once the window has closed.
    template <typename Work>
    void run(Work&& work)
    {
        if (m_open)
            guarded(work, m_errors);
    }

    // The window was shown for the first time: the show event of the page in front, once. A
    // restore from minimised is no show of a page.
    void windowShown();
    // The page at this tab index came to the front, by mouse, keyboard or the program: its
    // show event, unless it was already in front or the window has not been shown yet. True
    // when the page in front changed: the front end then closes every menu it has open, a
    // band's or a value field's, as the page they belong to is hidden.
    bool pageSelected(int index);
    int pageInFront() const { return m_pageInFront; }

    // The settable bands (form/band_menu.h). A band's menu and its choices start from the
    // colours its page's indicators show, but for the digit and multiplier bands of a page
    // whose value field is empty: they show nothing, and count as the page's first state,
    // every band black (the hidden indicators keep their last colours, as the window's rules
    // say). The tolerance band always shows its selector's tolerance.
    //
    // The menu of the band whose indicator this is, as its page shows it now (form/menu.h);
    // empty for a name that is no settable band.
    Menu colourMenu(std::string_view indicator);
    // The value field's whole menu, as it stands (state) and its page shows its bands now: the
    // edit items, then a separator and a submenu a band of its page (form/band_menu.h).
    Menu valueMenu(std::string_view field, const EditState& state);
    // Does what choosing the item does, if it sets a band (chooseBand); false for an edit
    // item, which the value field does itself.
    bool choose(const MenuEntry& item);
    // The user chose this colour for that band: written to its page's value field, as the
    // user's edit of the whole value (ValueFieldControl::enter; one undo step), or its
    // selector, whose change runs the rest. A colour that is not enabled changes nothing, nor
    // does a choice for a band of a page not in front (a menu left open across a page switch).
    void chooseBand(std::string_view indicator, const band::BandColour& colour);
    // The same items as colourMenu(), as BandItems.
    std::vector<BandItem> bandMenu(std::string_view indicator);

    // The window closed: no handler runs any more.
    void windowClosed() { m_open = false; }

    // Called each time an event runs a handler, with the control whose event it is and the
    // handler's name; for tests and tracing.
    std::function<void(std::string_view control, std::string_view handler)> onHandlerRun;

private:
    struct Slots {
        band::Edit* edit = nullptr;
        band::Selector* selector = nullptr;
        band::Label* label = nullptr;
        band::Panel* panel = nullptr;
        band::Timer* timer = nullptr;
        ReadBackNote* note = nullptr;
        ValueFieldControl* field = nullptr;     // a value field's
        std::function<void()>* event = nullptr; // its change, tick or click
        std::function<void(char32_t&)>* keyPress = nullptr;
    };
    Slots& slots(std::string_view name);
    const Slots& found(std::string_view name) const;
    std::function<void()>& eventOf(std::string_view control, Event event);
    // The colours a band's page shows now, in band order, as its menu and its choices count
    // them.
    std::vector<band::Colour> shownColours(const SettableBand& band);
    // Whether the band's page is the page in front.
    bool inFront(const SettableBand& band) const;

    // Controls: the controls added, by their names.
    band::Edit& edit(std::string_view name) override;
    band::Selector& selector(std::string_view name) override;
    band::Label& label(std::string_view name) override;
    band::Panel& panel(std::string_view name) override;
    band::Timer& timer(std::string_view name) override;
    ReadBackNote& readBackNote(std::string_view name) override;

    Window& m_window;
    Services m_services;
    ErrorReporter m_errors;
    std::map<std::string, Slots, std::less<>> m_controls;
    std::vector<std::function<void()>> m_pageShown; // by tab index
    std::optional<Handlers> m_handlers;
    int m_pageInFront = 0;
    bool m_shown = false;
    bool m_open = true;
};

} // namespace form
