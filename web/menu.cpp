#include "web/menu.h"

#include "band/characters.h"
#include "web/page.h"
#include "web/skin.h"

#include <string>

namespace web {
namespace {

// The key an item's hint names, as assistive technology is told it (aria-keyshortcuts).
std::string_view ariaKeys(form::MenuKey key)
{
    switch (key) {
    case form::MenuKey::ShiftDelete:
        return "Shift+Delete";
    case form::MenuKey::CtrlInsert:
        return "Control+Insert";
    case form::MenuKey::ShiftInsert:
        return "Shift+Insert";
    case form::MenuKey::None:
        break;
    }
    return {};
}

// The number of the item a menu starts on (form::startEntry); -1 for its first.
int startOf(const form::Menu& menu)
{
    const form::MenuEntry* start = form::startEntry(menu);
    return start ? static_cast<int>(start->id) : -1;
}

// The items of a menu: a separator is a line above the item after it.
Json items(const form::Menu& menu)
{
    Json list = Json::array();
    bool separated = false;
    for (const form::MenuEntry& entry : menu) {
        if (entry.type == form::MenuEntry::Type::Separator) {
            separated = true;
            continue;
        }
        // Its text without the "&" that marks its access key, and that key.
        std::string text;
        std::string_view key;
        const std::string_view marked = entry.text;
        for (std::size_t i = 0; i < marked.size(); ++i) {
            if (marked[i] == '&' && i + 1 < marked.size()) {
                key = marked.substr(i + 1, band::firstCharacterLength(marked.substr(i + 1)));
                continue;
            }
            text += marked[i];
        }
        Json item = Json::object();
        item.set("id", static_cast<int>(entry.id))
            .set("text", text)
            .set("key", key)
            .set("hint", entry.hint)
            .set("keys", ariaKeys(entry.key))
            .set("enabled", entry.enabled)
            .set("radio", entry.radio)
            .set("checked", entry.checked)
            .set("separator", separated);
        if (entry.swatch)
            item.set("colour", cssColour(*entry.swatch));
        if (entry.type == form::MenuEntry::Type::Submenu)
            item.set("items", items(entry.items)).set("start", startOf(entry.items));
        list.push(item);
        separated = false;
    }
    return list;
}

} // namespace

OpenMenu::OpenMenu(const Element& anchor, form::Menu menu, std::string_view label)
    : m_anchor(anchor.id())
    , m_menu(std::move(menu))
{
    page::menu(m_anchor,
               Json::object().set("label", label).set("start", startOf(m_menu)).set("items", items(m_menu)));
}

const form::MenuEntry* OpenMenu::item(unsigned id) const
{
    const form::MenuEntry* entry = form::findEntry(m_menu, id);
    return entry && entry->enabled ? entry : nullptr;
}

} // namespace web
