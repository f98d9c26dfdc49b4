#pragma once
// The program's one window, in Win32. Its fields are its controls, named as in the window
// description (form/window.h: Edit1, renk1, Panel4, Timer2 ...), so code and description match
// one to one. What its event handlers do is written once for every front end (form/handlers.h);
// this class builds the controls from the description, hooks their events up from the binding
// table (form/wiring.h), and shows an error that escapes a handler.

#include "form/handlers.h"
#include "form/text_control.h"
#include "win32/containers.h"
#include "win32/control.h"
#include "win32/drawn_controls.h"
#include "win32/error_box.h"
#include "win32/link.h"
#include "win32/message_timer.h"
#include "win32/selector.h"
#include "win32/services.h"
#include "win32/value_field.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

inline constexpr wchar_t kFormClass[] = L"Zerelvo.Form";

class TForm1 final : public WindowObject, private form::Controls, private form::Window {
public:
    explicit TForm1(HINSTANCE instance, form::Services services = desktopServices());
    ~TForm1() override;

    // Page control and its pages.
    PageControl* bsSkinPageControl1;
    Page* bsSkinTabSheet1; // "4 Renk"
    Page* bsSkinTabSheet2; // "5 Renk"
    Page* bsSkinTabSheet3; // "Hakkında"

    // Four-band page.
    Frame* bsSkinGroupBox1;
    Label* bsSkinStdLabel1;
    Label* bsSkinStdLabel2;
    ValueField* Edit1;
    Selector* ComboBox1;
    Frame* bsSkinGroupBox2;
    Picture* Image2;
    Label* ohhm;
    Label* bsSkinStdLabel3;
    Label* renk1;
    Label* renk2;
    Label* renk3;
    Label* renk4;
    Indicator* Panel4;
    Indicator* Panel3;
    Indicator* Panel2;
    Indicator* Panel1;

    // Five-band page.
    Frame* bsSkinGroupBox4;
    Label* bsSkinStdLabel4;
    Label* bsSkinStdLabel5;
    ValueField* ohm2;
    Selector* Combobox2;
    Frame* bsSkinGroupBox5;
    Label* bsSkinStdLabel7;
    Label* label9;
    Label* label10;
    Label* label11;
    Label* label12;
    Label* label14;
    Picture* Image1;
    Label* label13;
    Indicator* Panel9;
    Indicator* Panel8;
    Indicator* Panel7;
    Indicator* Panel6;
    Indicator* Panel5;

    // About page.
    Label* Label15;
    Link* Label16;
    Picture* Image3;
    Label* Label1;
    Frame* bsSkinGroupBox3;
    Label* Label17;

    // Model fields: hidden; no windows at all (win32/text_control.h).
    form::ModelField* bant1;
    form::ModelField* bant2;
    form::ModelField* bant3;
    form::ModelField* Edit3;
    form::ModelField* Edit4;
    form::ModelField* Edit5;
    form::ModelField* Edit6;

    MessageTimer* Timer1; // 1 ms: re-applies the four-band tolerance band while a value is present
    MessageTimer* Timer2; // 1 ms: four-band read-back
    MessageTimer* Timer3; // 500 ms: caption marquee
    MessageTimer* Timer4; // 1 ms: five-band read-back

    // Shows the window centred on the desktop's work area, the four-band page in front.
    void show(int command = SW_SHOWNORMAL);
    // The window-wide keys, before their message goes to its window: Tab and Shift+Tab move
    // the focus in the order of the description, Ctrl+Tab and Ctrl+Shift+Tab turn the page
    // from any control. True when the message was taken.
    bool preTranslate(const MSG& message);

    // The control of the description of that name; nullptr when there is none (a model field
    // is no control window).
    Control* control(std::string_view name) const;
    // The model field of that name; nullptr when there is none.
    const form::ModelField* modelField(std::string_view name) const;
    const Context& context() const { return m_context; }
    bool errorBoxOpen() const { return m_errorBox && m_errorBox->isOpen(); }

    // Called each time an event runs a handler, with the control whose event it is and the
    // handler's name; for tests and tracing.
    std::function<void(std::string_view control, std::string_view handler)> onHandlerRun;
    // After the window has been destroyed (closed).
    std::function<void()> onDestroyed;

    // Named by its caption as it was before the title bar began to turn.
    std::optional<std::wstring> accessibleName() const override;
    bool describesWindowObject() const override { return true; }

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    static void registerClasses(HINSTANCE instance);
    void createControls();
    void bindEvents();
    std::function<void()>& eventOf(std::string_view control, form::Event event);
    void layout();
    void onDpiChanged(UINT dpi, const RECT& suggested);
    void onActivate(bool active, bool minimised);
    void pageSelected();
    void turnPage(int step);
    void moveFocus(int step);
    std::vector<HWND> focusOrder() const;

    // form::Controls: the controls by their names.
    band::Edit& edit(std::string_view name) override;
    band::Selector& selector(std::string_view name) override;
    band::Label& label(std::string_view name) override;
    band::Panel& panel(std::string_view name) override;
    band::Timer& timer(std::string_view name) override;
    template <typename Kind>
    Kind* find(std::string_view name) const; // nullptr when there is none
    template <typename Kind>
    Kind* require(std::string_view name) const; // an unknown name is a fault of the program

    // form::Window: the caption is the window's title.
    std::string caption() const override;
    void setCaption(std::string_view caption) override;

    Context m_context;
    form::Services m_services;
    std::vector<std::unique_ptr<Control>> m_controls; // in the description's order
    std::map<std::string_view, Control*, std::less<>> m_byName;
    std::map<std::string_view, std::unique_ptr<form::ModelField>, std::less<>> m_modelFields;
    std::map<std::string_view, std::unique_ptr<MessageTimer>, std::less<>> m_timers;
    std::optional<form::Handlers> m_handlers;         // made once the controls stand
    std::array<std::function<void()>, 3> m_pageShown; // the pages' show events, by tab index
    std::optional<ErrorBox> m_errorBox;               // made with the window
    int m_pageInFront = 0;
    bool m_firstShowDone = false;
    bool m_alive = true;
    HWND m_lastFocus = nullptr; // the control that had the focus when the window was left
};

template <typename Kind>
inline Kind* TForm1::find(std::string_view name) const
{
    return dynamic_cast<Kind*>(control(name));
}

template <typename Kind>
inline Kind* TForm1::require(std::string_view name) const
{
    if (Kind* found = find<Kind>(name))
        return found;
    throw std::logic_error("the window has no control " + std::string(name) + " of the kind asked for");
}

} // namespace win32
