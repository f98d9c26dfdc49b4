#pragma once
// A tolerance selector: the system's drop-down list (COMBOBOX, CBS_DROPDOWNLIST), its text
// always one of its items, eight rows in view when open. The mouse wheel changes the choice
// only while the selector has the focus; otherwise it goes on to the page.

#include "band/controls.h"
#include "form/text_control.h"
#include "win32/control.h"

#include <string>
#include <vector>

namespace win32 {

class Selector final : public Control {
public:
    Selector(const form::Entry& description, Context& context, std::vector<std::string> items, int index);
    void create(HWND parent) override;
    void place() override;

    band::Selector& control() { return m_control; }
    std::function<void()>& onChange() { return m_control.onChange; }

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
    void changed();

    class BandSelector final : public form::TextControl<band::Selector> {
    public:
        explicit BandSelector(win32::Selector& selector)
            : m_selector(selector)
        {
        }
        void setText(std::string_view text) override;
        std::string_view item(int index) const override;

    private:
        win32::Selector& m_selector;
    };

    BandSelector m_control{*this};
    const std::vector<std::string> m_items;
    const int m_firstIndex;
};

} // namespace win32
