#include "web/skin.h"

#include "form/arrangement.h"
#include "form/skin.h"
#include "form/window.h"
#include "web/element.h"
#include "web/json.h"
#include "web/page.h"

namespace web {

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

namespace {

// An arrangement's lengths by the names of their custom properties.
Json lengths(const form::Lengths& lengths)
{
    struct Length {
        const char* name;
        int form::Lengths::*member;
    };
    using L = form::Lengths;
    static constexpr Length kLengths[] = {
        {"--caption-height", &L::captionHeight},  {"--tab-height", &L::tabHeight},
        {"--tab-padding", &L::tabPadding},        {"--strip-height", &L::stripHeight},
        {"--title-margin", &L::titleMargin},      {"--line-width", &L::lineWidth},
        {"--field-padding", &L::fieldPadding},    {"--menu-min-width", &L::menuMinWidth},
        {"--menu-padding", &L::menuPadding},      {"--menu-item-height", &L::menuItemHeight},
        {"--menu-item-sides", &L::menuItemSides}, {"--menu-item-gap", &L::menuItemGap},
        {"--swatch-size", &L::swatchSize},        {"--button-height", &L::buttonHeight},
    };
    Json json = Json::object();
    for (const Length& l : kLengths)
        json.set(l.name, lengths.*l.member);
    return json;
}

} // namespace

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
        {"--disabled-text", skin::kDisabledText},
        {"--disabled-on-accent", skin::kDisabledOnAccent},
        {"--link", form::kLinkColour},
    };
    Json colours = Json::object();
    for (const Colour& c : kColours)
        colours.set(c.name, cssColour(c.colour));

    // Each arrangement's lengths in its own pixels, which the page scales.
    Json arrangements = Json::array();
    for (const form::Arrangement arrangement : {form::Arrangement::Window, form::Arrangement::Column}) {
        const bool window = arrangement == form::Arrangement::Window;
        arrangements.push(Json::object()
                              .set("width", window ? form::kClientWidth : form::kColumnWidth)
                              .set("height", window ? form::kClientHeight : 0)
                              .set("margin", window ? form::kWindowMargin : 0)
                              .set("font", font(form::windowFont(arrangement)))
                              .set("captionFont", font(form::captionFont(arrangement)))
                              .set("lengths", lengths(form::lengths(arrangement))));
    }
    page::skin(Json::object()
                   .set("colours", colours)
                   .set("lineSpacing", skin::kLineSpacingPercent)
                   .set("arrangements", arrangements));
}

} // namespace web
