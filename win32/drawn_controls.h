#pragma once
// The controls drawn as part of their parent's picture (win32/child_window.h): labels, pictures and
// band indicators. None takes the focus or a click; a click goes to what lies below.

#include "form/indicator_control.h"
#include "form/label_control.h"
#include "win32/child_window.h"

namespace win32 {

inline constexpr wchar_t kLabelClass[] = L"Zerelvo.Label";
inline constexpr wchar_t kPictureClass[] = L"Zerelvo.Picture";
inline constexpr wchar_t kIndicatorClass[] = L"Zerelvo.Indicator";

// A label: plain text, never an access key, lines broken at line feeds. A label that is not of
// fixed size fits itself to its text when the text changes. Its caption is its band side's
// (form/label_control.h). A read-back's note (form/read_back_note.h) is its description for
// assistive technology, told as it changes, and the tooltip its frame shows over it.
class Label : public ChildWindow {
public:
    Label(const form::Entry& description, Context& context);
    static void registerClass(HINSTANCE instance);
    void create(HWND parent) override;
    RECT intendedPlace() const override;

    form::LabelControl& control() { return m_control; }
    std::wstring_view text() const { return m_text; }

    bool drawnByParent() const override { return true; }
    void draw(HDC dc, const RECT& rect) override;

    long accessibleRole() const override { return ROLE_SYSTEM_STATICTEXT; }
    std::optional<std::wstring> accessibleName() const override { return m_text; }
    std::wstring accessibleDescription() const override;
    std::wstring toolTipText() const override;

protected:
    virtual COLORREF textColour() const { return colourRef(form::skin::kText); }

private:
    // After its band side's caption changed.
    void captionChanged();
    // After its note changed.
    void noteChanged();

    form::LabelControl m_control;
    std::wstring m_text;   // the caption, as it is drawn
    bool m_fitted = false; // its size follows its text
};

class Picture final : public ChildWindow {
public:
    using ChildWindow::ChildWindow;
    static void registerClass(HINSTANCE instance);
    ~Picture() override;
    void create(HWND parent) override;

    bool drawnByParent() const override { return true; }
    void draw(HDC dc, const RECT& rect) override;

    long accessibleRole() const override { return ROLE_SYSTEM_GRAPHIC; }
    std::optional<std::wstring> accessibleName() const override;

private:
    HBITMAP m_bitmap = nullptr; // the picture as drawn, at the size of m_size
    SIZE m_size{};
};

// A band indicator: a plain filled rectangle in exactly the band's colour; black and hidden
// at start (form/indicator_control.h). To assistive technology a button that opens its band's
// menu (form/band_menu.h), as a click at its place does: its frame opens it (win32/containers.h).
class Indicator final : public ChildWindow {
public:
    Indicator(const form::Entry& description, Context& context);
    static void registerClass(HINSTANCE instance);
    void create(HWND parent) override;

    form::IndicatorControl& control() { return m_control; }
    band::Colour colour() const { return m_control.colour(); }

    bool drawnByParent() const override { return true; }
    void draw(HDC dc, const RECT& rect) override;

    // Named by the colour it paints while the encoder shows it; a hidden one has no name, and
    // is what Windows makes of a hidden window. Described by its place ("1.Renk").
    long accessibleRole() const override { return ROLE_SYSTEM_BUTTONMENU; }
    long accessibleState() const override { return STATE_SYSTEM_HASPOPUP; }
    std::optional<std::wstring> accessibleName() const override;
    std::wstring defaultAction() const override;
    void doDefaultAction() override;

private:
    void changed();

    form::IndicatorControl m_control;
};

} // namespace win32
