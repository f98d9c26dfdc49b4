#pragma once
// A tolerance selector: the system's drop-down list (COMBOBOX, CBS_DROPDOWNLIST), its text
// always one of its items, eight rows in view when open. The mouse wheel changes the choice
// only while the selector has the focus; otherwise it goes on to the page.

#include "form/selector_control.h"
#include "win32/child_window.h"

namespace win32 {

// Its items, the item in front and the writes are its band side's (form/selector_control.h).
class Selector final : public ChildWindow {
public:
    Selector(const form::Entry& description, Context& context);
    void create(HWND parent) override;
    void place() override;

    form::SelectorControl& control() { return m_control; }

    long accessibleRole() const override { return ROLE_SYSTEM_COMBOBOX; }
    std::optional<std::wstring> accessibleName() const override { return prompt; }
    std::optional<std::wstring> accessibleValue() const override;

    // The text of the label that names the selector.
    std::wstring prompt;

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void command(UINT code) override;
    // Its font, and its heights open and closed, at the window's resolution.
    void fit(HWND combo) const;

    form::SelectorControl m_control;
};

} // namespace win32
