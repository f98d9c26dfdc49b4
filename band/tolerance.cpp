#include "band/tolerance.h"

#include <algorithm>
#include <array>

namespace band {
namespace {

constexpr std::array<ToleranceItem, 9> kItems{{
    {"A = ± % 0,05 Tolerans", "Gri"},
    {"B = ± % 0,1 Tolerans", "Mor"},
    {"C = ± % 0,25 Tolerans", "Mavi"},
    {"D = ± % 0,5  Tolerans", "Yeşil"},
    {"F = ± % 1  Tolerans", "Kahverengi"},
    {"G = ± % 2  Tolerans", "Kırmızı"},
    {"J = ± % 5  Tolerans", "Altın"},
    {"K = ± % 10 Tolerans", "Gümüş"},
    {"M = ± % 20 Tolerans", "- (Renksiz)"},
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

const BandColour* toleranceColour(std::string_view text)
{
    const auto item =
        std::find_if(kItems.begin(), kItems.end(), [&](const ToleranceItem& i) { return i.text == text; });
    return item == kItems.end() ? nullptr : entryByName(item->colourName);
}

void applyTolerance(const TolerancePage& page)
{
    if (const BandColour* entry = toleranceColour(page.selector.text()))
        showEntry(page.band, *entry);
}

} // namespace band
