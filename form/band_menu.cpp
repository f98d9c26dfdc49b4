#include "form/band_menu.h"

#include "band/band_code.h"
#include "band/tolerance.h"
#include "form/series_texts.h"
#include "form/value_rules.h"
#include "form/window.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace form {
namespace {

// The rows of a page must stay together and in band order: settableBands(valueField) returns one
// unbroken run, and a row's index in that run is used as its index into the shown colours.
constexpr std::array<SettableBand, 9> kBands{{
    {"Panel1", "Edit1", "ComboBox1", BandRole::Digit},
    {"Panel2", "Edit1", "ComboBox1", BandRole::Digit},
    {"Panel3", "Edit1", "ComboBox1", BandRole::Multiplier},
    {"Panel4", "Edit1", "ComboBox1", BandRole::Tolerance},
    {"Panel5", "ohm2", "Combobox2", BandRole::Digit},
    {"Panel6", "ohm2", "Combobox2", BandRole::Digit},
    {"Panel7", "ohm2", "Combobox2", BandRole::Digit},
    {"Panel8", "ohm2", "Combobox2", BandRole::Multiplier},
    {"Panel9", "ohm2", "Combobox2", BandRole::Tolerance},
}};

// Each colour's name with its access key: unique within every menu a colour appears in (the
// digits; either page's multipliers; the tolerances).
struct Marked {
    std::string_view name;
    std::string_view text;
};
constexpr std::array<Marked, 13> kMarked{{
    {"Siyah", "&Siyah"},
    {"Kahverengi", "&Kahverengi"},
    {"Kırmızı", "Kı&rmızı"},
    {"Turuncu", "&Turuncu"},
    {"Sarı", "S&arı"},
    {"Yeşil", "&Yeşil"},
    {"Mavi", "&Mavi"},
    {"Mor", "M&or"},
    {"Gri", "&Gri"},
    {"Beyaz", "&Beyaz"},
    {"Altın", "A&ltın"},
    {"Gümüş", "G&ümüş"},
    {"- (Renksiz)", "- (R&enksiz)"},
}};

// A colour missing from kMarked still gets its plain name, only without an access key.
std::string_view markedText(const band::BandColour& colour)
{
    const auto found =
        std::find_if(kMarked.begin(), kMarked.end(), [&](const Marked& m) { return m.name == colour.name; });
    return found == kMarked.end() ? colour.name : found->text;
}

// The page of a band: its bands in order, and the band's place among them.
struct PageOf {
    std::span<const SettableBand> bands;
    std::size_t at;
};
// Needs a reference to an element of kBands, not a copy, since the place is the distance between
// addresses. Panel7 gives the five "ohm2" bands and place 2.
PageOf pageOf(const SettableBand& band)
{
    const std::span<const SettableBand> bands = settableBands(band.valueField);
    return {bands, static_cast<std::size_t>(&band - bands.data())};
}

// The code the page's bands show, with band `at` showing colour instead; nothing when a digit
// or multiplier band shows a colour that is none for its role.
template <std::size_t N>
std::optional<band::Code<N>> codeWith(std::span<const band::Colour> shown, std::size_t at,
                                      const band::BandColour& colour)
{
    band::Code<N> code;
    // Runs to N inclusive: indexes 0 to N-1 are digits and N is the multiplier, so shown must hold
    // at least N + 1 colours, which valueWith checks first. With brown, black, red shown and red
    // tried at 0, the digits go from 1, 0 to 2, 0 and the power stays 2.
    for (std::size_t i = 0; i <= N; ++i) {
        const band::BandColour* entry = i == at ? &colour : band::entryByColour(shown[i]);
        if (!entry)
            return std::nullopt;
        if (i < N) {
            if (!entry->digit)
                return std::nullopt;
            code.digits[i] = *entry->digit;
        } else {
            const std::optional<int> power = band::powerOf(*entry);
            if (!power)
                return std::nullopt;
            code.power = *power;
        }
    }
    return code;
}

// What choosing colour for band `at` gives: the value text that the page's encoder codes as
// the page's code with that colour, and the value that code stands for.
struct ValueChoice {
    std::string text;
    band::Decimal value;
};

template <std::size_t N>
std::optional<ValueChoice> choiceWith(std::span<const band::Colour> shown, std::size_t at,
                                      const band::BandColour& colour)
{
    const auto code = codeWith<N>(shown, at, colour);
    if (!code)
        return std::nullopt;
    std::optional<std::string> text = band::valueText(*code, kValueMaxCharacters);
    if (!text)
        return std::nullopt;
    return ValueChoice{std::move(*text), band::valueOf(*code)};
}

std::optional<ValueChoice> valueWith(std::span<const band::Colour> shown, std::size_t digitBands,
                                     std::size_t at, const band::BandColour& colour)
{
    if (shown.size() <= digitBands)
        return std::nullopt;
    return digitBands == 2 ? choiceWith<2>(shown, at, colour) : choiceWith<3>(shown, at, colour);
}

// The series of the tolerance the page's tolerance band shows; none while it shows a colour
// of no tolerance (black, before the page was first shown).
std::optional<band::Series> seriesShown(std::span<const band::Colour> shown, std::size_t digitBands)
{
    const std::size_t at = digitBands + 1; // the band after the multiplier
    const band::BandColour* entry = at < shown.size() ? band::entryByColour(shown[at]) : nullptr;
    const band::ToleranceItem* item = entry ? band::toleranceOf(*entry) : nullptr;
    return item ? std::optional(item->series) : std::nullopt;
}

// The series the page's read-back checks its value in once a choice has written it: a new
// text in the four-band value field puts its selector back on ± % 5 (band/four_band.h); the
// same text changes nothing, and the five-band page keeps its tolerance.
std::optional<band::Series> seriesAfter(std::span<const band::Colour> shown, std::size_t digitBands,
                                        bool newText)
{
    if (digitBands == 2 && newText)
        return band::toleranceList()[static_cast<std::size_t>(band::kDefaultToleranceIndex)].series;
    return seriesShown(shown, digitBands);
}

std::size_t digitBandsOf(std::span<const SettableBand> bands)
{
    return static_cast<std::size_t>(std::count_if(
        bands.begin(), bands.end(), [](const SettableBand& b) { return b.role == BandRole::Digit; }));
}

// The colours a band offers, in menu order.
std::vector<const band::BandColour*> coloursOf(const SettableBand& band, std::size_t digitBands)
{
    std::vector<const band::BandColour*> colours;
    switch (band.role) {
    case BandRole::Digit:
        for (int d = 0; d <= 9; ++d)
            colours.push_back(&band::digitEntry(d));
        break;
    case BandRole::Multiplier:
        // In the colour table's order, as the digits: black up to blue, then gold and silver.
        for (const band::BandColour& entry : band::colourTable()) {
            const std::optional<int> power = band::powerOf(entry);
            // The lowest power is -1 with two digit bands and -2 with three. The cast keeps the
            // subtraction signed; in std::size_t, 1 - 2 would wrap to a huge number and no
            // multiplier would pass.
            if (power && *power >= 1 - static_cast<int>(digitBands))
                colours.push_back(&entry);
        }
        break;
    case BandRole::Tolerance:
        for (const band::ToleranceItem& item : band::toleranceList())
            colours.push_back(band::entryByName(item.colourName));
        break;
    }
    return colours;
}

// The bands' items are numbered from here, a band's after its page's previous band's: far above
// the edit commands (1 to 6), and further apart than a band has colours.
constexpr unsigned kFirstBandItem = 0x100;
constexpr unsigned kBandItemsApart = 0x20;

} // namespace

std::span<const SettableBand> settableBands() { return kBands; }

std::span<const SettableBand> settableBands(std::string_view valueField)
{
    // For an unknown name both searches end at kBands.end(), which gives an empty span.
    const auto first = std::find_if(kBands.begin(), kBands.end(),
                                    [&](const SettableBand& b) { return b.valueField == valueField; });
    const auto last =
        std::find_if(first, kBands.end(), [&](const SettableBand& b) { return b.valueField != valueField; });
    return {first, last};
}

const SettableBand* settableBand(std::string_view indicator)
{
    const auto found = std::find_if(kBands.begin(), kBands.end(),
                                    [&](const SettableBand& b) { return b.indicator == indicator; });
    return found == kBands.end() ? nullptr : &*found;
}

const SettableBand* bandAt(std::string_view parent, int x, int y)
{
    // The loop runs on after a hit so that the last match wins. The right and bottom edges are
    // outside, so indicators that touch never share a point. A covering indicator that is not in
    // kBands sets the result back to nullptr.
    const SettableBand* found = nullptr;
    // In the description's order: a later control lies above an earlier one.
    for (const Entry& entry : controls()) {
        const Rect& r = entry.rect;
        if (entry.kind == Kind::Indicator && entry.parent == parent && x >= r.left && x < r.left + r.width &&
            y >= r.top && y < r.top + r.height)
            found = settableBand(entry.name);
    }
    return found;
}

std::string_view place(const SettableBand& band)
{
    const Entry* entry = find(band.indicator);
    return entry ? entry->description : std::string_view();
}

std::string submenuText(const SettableBand& band) { return "&" + std::string(place(band)); }

std::vector<BandItem> bandItems(const SettableBand& band, std::span<const band::Colour> shown,
                                std::string_view value)
{
    const PageOf page = pageOf(band);
    const std::size_t digitBands = digitBandsOf(page.bands);
    std::vector<BandItem> items;
    for (const band::BandColour* colour : coloursOf(band, digitBands)) {
        BandItem item{colour, markedText(*colour)};
        item.checked = page.at < shown.size() && shown[page.at] == colour->colour;
        if (band.role == BandRole::Tolerance) {
            item.hint = toleranceHint(*band::toleranceOf(*colour));
        } else {
            const std::optional<ValueChoice> choice = valueWith(shown, digitBands, page.at, *colour);
            item.enabled = choice.has_value();
            if (choice)
                item.hint = valueHint(choice->value, seriesAfter(shown, digitBands, choice->text != value));
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<BandChoice> bandChoice(const SettableBand& band, const band::BandColour& colour,
                                     std::span<const band::Colour> shown)
{
    if (band.role == BandRole::Tolerance) {
        for (const band::ToleranceItem& item : band::toleranceList())
            if (item.colourName == colour.name)
                return BandChoice{band.selector, std::string(item.text)};
        return std::nullopt;
    }
    const PageOf page = pageOf(band);
    const std::size_t digitBands = digitBandsOf(page.bands);
    const std::vector<const band::BandColour*> offered = coloursOf(band, digitBands);
    if (std::find(offered.begin(), offered.end(), &colour) == offered.end())
        return std::nullopt;
    std::optional<ValueChoice> choice = valueWith(shown, digitBands, page.at, colour);
    if (!choice)
        return std::nullopt;
    return BandChoice{band.valueField, std::move(choice->text)};
}

Menu colourMenu(const SettableBand& band, std::span<const band::Colour> shown, std::string_view value)
{
    unsigned id = kFirstBandItem + kBandItemsApart * static_cast<unsigned>(pageOf(band).at);
    Menu menu;
    for (BandItem& item : bandItems(band, shown, value)) {
        MenuEntry entry;
        entry.text = item.text;
        entry.hint = std::move(item.hint);
        entry.enabled = item.enabled;
        entry.radio = true;
        entry.checked = item.checked;
        entry.swatch = item.colour->colour;
        entry.id = id++;
        entry.band = &band;
        entry.colour = item.colour;
        menu.push_back(std::move(entry));
    }
    return menu;
}

MenuEntry colourSubmenu(const SettableBand& band, std::span<const band::Colour> shown, std::string_view value)
{
    MenuEntry submenu;
    submenu.type = MenuEntry::Type::Submenu;
    submenu.text = submenuText(band);
    submenu.items = colourMenu(band, shown, value);
    return submenu;
}

} // namespace form
