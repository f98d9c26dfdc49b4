#pragma once
// How the window's controls meet the band logic, decided once for every front end: which
// control plays which role in the band form, and which event of which control runs which
// handler (the binding table). A front end finds its controls by the names of the window
// description (form/window.h) and hooks its events up from this table.

#include "band/form.h"
#include "form/read_back_note.h"

#include <span>
#include <string_view>

namespace form {

class Handlers;

// A front end's controls, found by their names in the window description. Each call names a
// control of that kind; the front end may stop the program on a name it does not know.
class Controls {
public:
    virtual band::Edit& edit(std::string_view name) = 0;
    virtual band::Selector& selector(std::string_view name) = 0;
    virtual band::Label& label(std::string_view name) = 0;
    virtual band::Panel& panel(std::string_view name) = 0;
    virtual band::Timer& timer(std::string_view name) = 0;
    // What a read-back says of its value besides its caption, by the read-back's name.
    virtual ReadBackNote& readBackNote(std::string_view name) = 0;

protected:
    ~Controls() = default;
};

// The band form over a front end's controls: the one place that says that Edit1 is the
// four-band value, renk1 with Panel1 its first band, bant1 its first model field, and so on.
band::Form bandForm(Controls& controls);

enum class Event {
    Change, // a value field's or a selector's text changed, by the user or the program
    Timer,  // a tick of an enabled timer
    Show,   // a page came to the front, or the window was first shown with it in front
    Click,  // the link was clicked, or opened from the keyboard
};

struct Binding {
    std::string_view control;
    Event event;
    std::string_view handlerName;
    void (Handlers::*handler)();
};

// Every event the program binds, and nothing else: no handler runs when the window is
// created, activated, deactivated or closed. No handler looks at its sender, which is what
// lets Timer1 share ComboBox1Change with the selector.
std::span<const Binding> bindings();

// The key handler, Edit1KeyPress, sees every character typed into these fields first.
inline constexpr std::string_view kKeyPressFields[] = {"Edit1", "ohm2"};

} // namespace form
