#pragma once
// A menu as the page's menu widget shows it (web/site/menu.js, the WAI-ARIA menu): its name,
// its place, and its items, each with its text, its access key, whether it is enabled and
// checked, a colour's swatch, a separator before it, or a submenu. The page tells a choice by
// the item's index (and in a submenu, the submenu item's), and the window does what that item
// does (web/band_menu.h, web/value_menu.h).

#include "form/window.h"
#include "web/json.h"

#include <string_view>

namespace web {

// An item: its text without the "&" that marks its access key, and that key.
Json menuItem(std::string_view marked, bool enabled);

// A menu below the control of anchor, in its parent's element, named label (or by nothing).
Json menuBelow(const form::Entry& anchor, const Json& items, std::string_view label);

} // namespace web
