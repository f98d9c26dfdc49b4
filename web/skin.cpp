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
    page::skin(Json::object()
                   .set("--page", cssColour(skin::kPage))
                   .set("--button", cssColour(skin::kButton))
                   .set("--button-text", cssColour(skin::kButtonText))
                   .set("--field", cssColour(skin::kField))
                   .set("--text", cssColour(skin::kText))
                   .set("--accent", cssColour(skin::kAccent))
                   .set("--on-accent", cssColour(skin::kOnAccent))
                   .set("--line", cssColour(skin::kLine))
                   .set("--strip-top", cssColour(skin::kStripTop))
                   .set("--swatch-line", cssColour(skin::kSwatchLine))
                   .set("--link", cssColour(form::kLinkColour))
                   .set("--window-font", cssFont(form::kWindowFont))
                   .set("--window-face", "\"" + std::string(form::kWindowFont.face) + "\"")
                   .set("--window-width", px(form::kClientWidth))
                   .set("--window-height", px(form::kClientHeight))
                   .set("--line-width", px(skin::kLineWidth))
                   .set("--strip-height", px(skin::kStripHeight))
                   .set("--title-margin", px(skin::kTitleMargin))
                   .set("--tab-height", px(skin::kTabHeight))
                   .set("--tab-padding", px(skin::kTabPadding))
                   .set("--field-padding", px(skin::kFieldPadding))
                   .set("--line-spacing", std::to_string(skin::kLineSpacingPercent) + "%")
                   .set("--menu-min-width", px(skin::kMenuMinWidth))
                   .set("--menu-padding", px(skin::kMenuPadding))
                   .set("--menu-item-ends", px(skin::kMenuItemEnds))
                   .set("--menu-item-sides", px(skin::kMenuItemSides))
                   .set("--menu-item-gap", px(skin::kMenuItemGap))
                   .set("--swatch-size", px(skin::kSwatchSize)));
}

} // namespace web
