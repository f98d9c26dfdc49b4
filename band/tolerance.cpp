#include "band/tolerance.h"

#include <algorithm>
#include <array>

namespace band {
namespace {

constexpr std::array<ToleranceItem, 9> kItems{{
    {"A = ± % 0,05 Tolerans", "Gri", 5, Series::E192},
    {"B = ± % 0,1 Tolerans", "Mor", 10, Series::E192},
    {"C = ± % 0,25 Tolerans", "Mavi", 25, Series::E192},
    {"D = ± % 0,5  Tolerans", "Yeşil", 50, Series::E192},
    {"F = ± % 1  Tolerans", "Kahverengi", 100, Series::E96},
    {"G = ± % 2  Tolerans", "Kırmızı", 200, Series::E48},
    {"J = ± % 5  Tolerans", "Altın", 500, Series::E24},
    {"K = ± % 10 Tolerans", "Gümüş", 1000, Series::E12},
    {"M = ± % 20 Tolerans", "- (Renksiz)", 2000, Series::E6},
}};

} // namespace

std::span<const ToleranceItem> toleranceList() { return kItems; }

std::vector<std::string> toleranceItems()
{
    std::vector<std::string> items;
    for (const ToleranceItem& item : kItems)
        items.emplace_back(item.text);
    return items;
}

const ToleranceItem* toleranceItem(std::string_view text)
{
    const auto item =
        std::find_if(kItems.begin(), kItems.end(), [&](const ToleranceItem& i) { return i.text == text; });
    return item == kItems.end() ? nullptr : &*item;
}

const BandColour* toleranceColour(std::string_view text)
{
    const ToleranceItem* item = toleranceItem(text);
    return item ? entryByName(item->colourName) : nullptr;
}

const ToleranceItem* toleranceOf(const BandColour& colour)
{
    const auto item = std::find_if(kItems.begin(), kItems.end(),
                                   [&](const ToleranceItem& i) { return i.colourName == colour.name; });
    return item == kItems.end() ? nullptr : &*item;
}

void applyTolerance(const TolerancePage& page)
{
    if (const BandColour* entry = toleranceColour(page.selector.text()))
        showEntry(page.band, *entry);
}

} // namespace band
