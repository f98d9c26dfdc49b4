#pragma once
// The about page's link: a label that looks like a link (blue, bold, underlined, a hand over
// it), where form/link.h places it, as wide as its text. It takes the focus by Tab, shows it
// with a focus frame around its text, and opens as a click does on the keys of form/link.h
// (Enter or Space, unmodified): once per press, when the key goes down; a key held down opens
// nothing more. A click opens it once; the second click of a double-click is no click of its
// own.

#include "win32/drawn_controls.h"

#include <functional>

namespace win32 {

inline constexpr wchar_t kLinkClass[] = L"Zerelvo.Link";

class Link final : public Label {
public:
    using Label::Label;
    static void registerClass(HINSTANCE instance);
    void create(HWND parent) override;
    RECT intendedPlace() const override;
    void draw(HDC dc, const RECT& rect) override;

    std::function<void()> onClick;
    // Opens the link as a click does; for the keyboard and assistive technology.
    void activate();

    long accessibleRole() const override { return ROLE_SYSTEM_LINK; }
    long accessibleState() const override { return STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE; }
    std::wstring defaultAction() const override { return L"Aç"; }
    void doDefaultAction() override { activate(); }

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    COLORREF textColour() const override { return colourRef(form::kLinkColour); }
    void onKeyDown(UINT key, bool repeated);
    void onButtonUp(POINT at);

    Press<bool> m_press; // true: the left button went down on the link as a single press
};

} // namespace win32
