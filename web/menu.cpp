#include "web/menu.h"

#include "band/characters.h"

#include <string>

namespace web {

Json menuItem(std::string_view marked, bool enabled)
{
    std::string text;
    std::string_view key;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == '&' && i + 1 < marked.size()) {
            key = marked.substr(i + 1, band::firstCharacterLength(marked.substr(i + 1)));
            continue;
        }
        text += marked[i];
    }
    return Json::object().set("text", text).set("key", key).set("enabled", enabled);
}

Json menuBelow(const form::Entry& anchor, const Json& items, std::string_view label)
{
    return Json::object()
        .set("label", label)
        .set("left", anchor.rect.left)
        .set("top", anchor.rect.top + anchor.rect.height)
        .set("items", items);
}

} // namespace web
