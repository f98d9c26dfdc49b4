#pragma once
// The window's event handlers, named control plus event as the binding table (form/wiring.h)
// binds them. They hold no state of their own: every handler rewrites its outputs from the
// controls. The front ends own the controls and the event loop; what the handlers do is
// written here once, free of any toolkit.
//
// The way of a keystroke: the value field offers the typed character to Edit1KeyPress ->
// the field's text changes -> Edit1Change runs the four-band encoder -> the polling timers
// wake -> Timer2Timer reads the model fields back into ohhm, and tells ohhm's note whether
// that value is standard in the series of the page's tolerance (form/read_back_note.h).

#include "band/form.h"
#include "form/wiring.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace form {

// What the handlers need of the window itself, beyond its band controls.
class Window {
public:
    virtual std::string caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;

protected:
    ~Window() = default;
};

// What the handlers need of the desktop.
struct Services {
    // The computer's name; nothing when the query fails.
    std::function<std::optional<std::string>()> computerName;
    // Hands a web address to the desktop's opener.
    std::function<void(std::string_view url)> openUrl;
};

class Handlers {
public:
    Handlers(Controls& controls, Window& window, Services services);
    Handlers(const Handlers&) = delete;
    Handlers& operator=(const Handlers&) = delete;

    // The band controls, bound once.
    const band::Form& bandForm() const { return m_form; }

    void Edit1Change();
    void Ohm2Change();
    void ComboBox1Change(); // also every tick of Timer1
    void ComboBox2Change();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    // Sees each character typed into a value field first; setting it to 0 swallows it.
    void Edit1KeyPress(char32_t& key);
    void bsSkinTabSheet1Show();
    void bsSkinTabSheet2Show();
    void bsSkinTabSheet3Show();
    void Label16Click();

private:
    Window& m_window;
    Services m_services;
    band::Form m_form;
    band::Label& m_Label1;
    band::Label& m_Label17;
    ReadBackNote& m_ohhmNote;
    ReadBackNote& m_label13Note;
};

} // namespace form
