#pragma once
// A menu of the window's open on the page: as the host made it (form/menu.h), which says what
// each item does, and shown by the page's menu widget (web/site/menu.js, the WAI-ARIA menu)
// below its anchor, or wherever on the screen it fits: each item with its text, its access key, its hint
// in a second column, whether it is enabled and checked, a swatch, a submenu, and its number,
// by which the page tells the choice.

#include "form/menu.h"
#include "web/element.h"

#include <string_view>

namespace web {

class OpenMenu {
public:
    // Opens it on the page, named label (or by nothing); the menu open there closes.
    OpenMenu(const Element& anchor, form::Menu menu, std::string_view label);

    int anchor() const { return m_anchor; }
    // Its enabled item of that number; nullptr for none.
    const form::MenuEntry* item(unsigned id) const;

private:
    int m_anchor;
    form::Menu m_menu;
};

} // namespace web
