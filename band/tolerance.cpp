#include "band/tolerance.h"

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

const BandColour* toleranceColour(std::string_view text)
{
    for (const ToleranceItem& item : kItems)
        if (item.text == text)
            return entryByName(item.colourName);
    return nullptr;
}

void applyTolerance(const TolerancePage& page)
{
    if (const BandColour* entry = toleranceColour(page.selector.text()))
        showEntry(page.band, *entry);
}

} // namespace band
