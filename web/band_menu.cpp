#include "web/band_menu.h"

#include <stdexcept>
#include <string>

namespace web {

OpenMenu openBandMenu(form::Host& host, const Indicator& indicator)
{
    const std::string_view name = indicator.entry().name;
    const form::SettableBand* band = form::settableBand(name);
    if (!band)
        throw std::logic_error("no settable band has the indicator " + std::string(name));
    return OpenMenu(indicator, host.colourMenu(name), form::place(*band));
}

const form::SettableBand* bandAt(const Picture& picture, form::Arrangement arrangement, form::Press press,
                                 double x, double y)
{
    if (picture.entry().picture != form::Picture::Resistor)
        return nullptr;
    const form::Rect size = form::resistorPicture(arrangement);
    return form::bandOnPicture(picture.entry().parent, arrangement, press, x * size.width, y * size.height);
}

} // namespace web
