#include "web/skin.h"

#include "form/skin.h"
#include "form/window.h"
#include "web/json.h"
#include "web/page.h"

namespace web {
namespace {

// A length of the description, in pixels at 96 dpi, in CSS pixels of the window's box, which
// the page scales as a whole.
std::string px(int pixels) { return std::to_string(pixels) + "px"; }

// A font as CSS's shorthand writes it.
std::string cssFont(const form::Font& font)
{
    return std::string(font.bold ? "bold " : "") + px(form::characterPixels(font)) + " \"" +
           std::string(font.face) + "\"";
}

} // namespace

std::string cssColour(band::Colour colour)
{
    constexpr char kHex[] = "0123456789abcdef";
    std::string css = "#";
    for (const int channel : {band::redOf(colour), band::greenOf(colour), band::blueOf(colour)}) {
        css += kHex[channel >> 4];
        css += kHex[channel & 0xF];
    }
    return css;
}

void applySkin()
{
    namespace skin = form::skin;
    struct Colour {
        const char* name;
        band::Colour colour;
    };
    static constexpr Colour kColours[] = {
        {"--page", skin::kPage},
        {"--button", skin::kButton},
        {"--button-text", skin::kButtonText},
        {"--field", skin::kField},
        {"--text", skin::kText},
        {"--accent", skin::kAccent},
        {"--on-accent", skin::kOnAccent},
        {"--line", skin::kLine},
        {"--strip-top", skin::kStripTop},
        {"--swatch-line", skin::kSwatchLine},
        {"--link", form::kLinkColour},
    };
    // In pixels at 96 dpi.
    struct Length {
        const char* name;
        int pixels;
    };
    static constexpr Length kLengths[] = {
        {"--window-width", form::kClientWidth},    {"--window-height", form::kClientHeight},
        {"--line-width", skin::kLineWidth},        {"--strip-height", skin::kStripHeight},
        {"--title-margin", skin::kTitleMargin},    {"--tab-height", skin::kTabHeight},
        {"--tab-padding", skin::kTabPadding},      {"--field-padding", skin::kFieldPadding},
        {"--menu-min-width", skin::kMenuMinWidth}, {"--menu-padding", skin::kMenuPadding},
        {"--menu-item-ends", skin::kMenuItemEnds}, {"--menu-item-sides", skin::kMenuItemSides},
        {"--menu-item-gap", skin::kMenuItemGap},   {"--swatch-size", skin::kSwatchSize},
    };
    Json properties = Json::object();
    for (const Colour& c : kColours)
        properties.set(c.name, cssColour(c.colour));
    for (const Length& l : kLengths)
        properties.set(l.name, px(l.pixels));
    const form::Font& font = form::kWindowFont;
    properties.set("--window-font", cssFont(font))
        .set("--window-face", "\"" + std::string(font.face) + "\"")
        .set("--line-spacing", std::to_string(skin::kLineSpacingPercent) + "%");
    page::skin(properties);
}

} // namespace web
