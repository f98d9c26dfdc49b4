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

const form::SettableBand* bandAt(const Frame& frame, double x, double y)
{
    const form::Rect& rect = frame.entry().rect;
    return form::bandAt(frame.entry().name, static_cast<int>(x * rect.width),
                        static_cast<int>(y * rect.height));
}

} // namespace web
