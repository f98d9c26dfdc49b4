#include "web/band_menu.h"

#include "web/menu.h"
#include "web/skin.h"

#include <stdexcept>
#include <string>

namespace web {

Json bandItems(form::Host& host, const form::SettableBand& band)
{
    Json items = Json::array();
    for (const form::BandItem& item : host.bandMenu(band.indicator))
        items.push(menuItem(item.text, item.enabled)
                       .set("colour", cssColour(item.colour->colour))
                       .set("checked", item.checked));
    return items;
}

Json bandMenu(form::Host& host, const Indicator& indicator)
{
    const form::SettableBand* band = form::settableBand(indicator.entry().name);
    if (!band)
        throw std::logic_error("no settable band has the indicator " + std::string(indicator.entry().name));
    return menuBelow(indicator.entry(), bandItems(host, *band), form::place(*band));
}

void chooseBand(form::Host& host, const form::SettableBand& band, int index)
{
    const std::vector<form::BandItem> items = host.bandMenu(band.indicator);
    if (index >= 0 && static_cast<std::size_t>(index) < items.size())
        host.chooseBand(band.indicator, *items[static_cast<std::size_t>(index)].colour);
}

} // namespace web
