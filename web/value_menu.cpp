#include "web/value_menu.h"

#include "form/band_menu.h"
#include "form/value_menu.h"
#include "web/band_menu.h"
#include "web/menu.h"

namespace web {

Json valueMenu(form::Host& host, const ValueField& field, const FieldText& shown)
{
    const form::EditState state = field.editState(shown);
    Json items = Json::array();
    for (const form::MenuItem& item : form::valueMenu())
        items.push(
            menuItem(item.text, form::enabled(item.command, state)).set("separator", item.separatorBefore));
    bool first = true;
    for (const form::SettableBand& band : form::settableBands(field.entry().name)) {
        items.push(menuItem(form::submenuText(band), true)
                       .set("separator", first)
                       .set("items", bandItems(host, band)));
        first = false;
    }
    return menuBelow(field.entry(), items, {});
}

void chooseValueMenu(form::Host& host, ValueField& field, int index, int sub, const FieldText& shown)
{
    const auto edits = form::valueMenu();
    if (index < 0)
        return;
    if (static_cast<std::size_t>(index) < edits.size()) {
        field.command(edits[static_cast<std::size_t>(index)].command, shown);
        return;
    }
    const auto bands = form::settableBands(field.entry().name);
    const std::size_t band = static_cast<std::size_t>(index) - edits.size();
    if (band < bands.size())
        chooseBand(host, bands[band], sub);
}

} // namespace web
