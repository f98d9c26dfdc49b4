#pragma once
// The program's one window, in the browser. Its fields are its controls, named as in the window
// description (form/window.h: Edit1, renk1, Panel4, Timer2 ...), so code and description match
// one to one. Its behaviour is the host's (form/host.h), the same as on the desktop: this class
// makes a control of each kind from the description (each asks the page for its element,
// web/page.h), adds it to the host with its event slots, and hands each event the page tells
// (web/main.cpp) to the control it is for, known by its entry's number in the description.

#include "form/arrangement.h"
#include "form/host.h"
#include "form/text_control.h"
#include "web/containers.h"
#include "web/drawn_controls.h"
#include "web/link.h"
#include "web/menu.h"
#include "web/message_timer.h"
#include "web/selector.h"
#include "web/value_field.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// A hidden model field of the window has no element at all (form/text_control.h).
using form::ModelField;

class TForm1 final : private form::Window, private form::ErrorOutput {
public:
    TForm1();
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Its controls and timers, fields named as in the window description and typed after their
    // kinds: Edit1 a ValueField, renk1 a Label, Panel4 an Indicator, bant1 a ModelField, Timer2
    // a MessageTimer ... (form/window_fields.inc).
#include "form/window_fields.inc"

    // The page's events, each for the control of that number (web/main.cpp). A true answer asks
    // the page to cancel the event's default.
    void shown();
    bool keyDown(int field, std::string_view key, Modifiers modifiers, const FieldText& shown);
    bool beforeInput(int field, std::string_view inputType, std::string_view data, const FieldText& shown);
    void input(int field, bool composing, const FieldText& shown);
    void compositionEnd(int field, const FieldText& shown);
    void paste(int field, std::string_view text, const FieldText& shown);
    void endRun(int field);
    void chosen(int selector, int index);
    void tabChosen(int pageControl, int index);
    void linkClicked(int link);
    bool linkKey(int link, std::string_view key, Modifiers modifiers, bool repeat);
    // The band's indicator a press at (x, y) on a resistor picture finds; -1 for none.
    int bandAt(int picture, form::Arrangement arrangement, form::Press press, double x, double y) const;
    void openBandMenu(int indicator);
    void openValueMenu(int field, const FieldText& shown);
    void menuChosen(int anchor, unsigned item, const FieldText& shown);
    void errorBoxClosed() { m_host.errors().boxClosed(); }

private:
    // The control of that number; nullptr for none (a model field has no element).
    Element* find(int id) const;
    // The same, of that kind; any other number is a fault of the program (std::logic_error).
    template <typename Kind>
    Kind& control(int id) const
    {
        if (Kind* made = as<Kind>(find(id)))
            return *made;
        noControl(id);
    }
    [[noreturn]] static void noControl(int id);
    // The control of that name, for the fields.
    template <typename Kind>
    Kind* named(const char* name) const;
    // Runs work as the host runs a handler (form::Host::run), through one guard for every event:
    // the guard's code once, not once an event (some 0.3 KB of the page's code).
    template <typename Work>
    void run(Work&& work)
    {
        run(
            +[](void* context) { (*static_cast<Work*>(context))(); }, &work);
    }
    void run(void (*work)(void*), void* context);
    void createControls();
    // Makes the control of entry, its element on the page, and adds it to the host.
    void add(const form::Entry& entry);
    // Keeps made by its number; with its band side added to the host.
    template <typename Kind>
    Kind& keep(std::unique_ptr<Kind> made);
    template <typename Kind>
    Kind& keepControl(std::unique_ptr<Kind> made);
    void closeMenu();

    // form::Window: the caption stands in the page's caption strip.
    std::string caption() const override { return m_caption; }
    void setCaption(std::string_view caption) override;
    // form::ErrorOutput: the page's error box, and the console.
    void showBox(std::string_view title, std::string_view text) override;
    void log(std::string_view line) noexcept override;

    std::string m_caption;
    form::ChangeMonitor m_monitor;
    form::Host m_host;
    std::vector<std::unique_ptr<Element>> m_elements; // by number; none for a model field
    std::map<std::string_view, std::unique_ptr<ModelField>, std::less<>> m_modelFields;
    std::map<std::string_view, std::unique_ptr<MessageTimer>, std::less<>> m_timers;
    std::optional<OpenMenu> m_menu;
};

} // namespace web
