#pragma once
// The tolerance band: the text of a page's tolerance selector names the colour of the page's
// last band. Both selectors offer the same nine items, each a tolerance and the standard series
// that resistors of that tolerance are made in.

#include "band/band_view.h"
#include "band/series.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace band {

struct ToleranceItem {
    std::string_view text;       // the selector item, exactly: "±" and the double blanks of D, F, G, J
    std::string_view colourName; // a name of the band colour table
    int hundredthsOfPercent;     // the tolerance: 5 for "± % 0,05", 2000 for "± % 20"
    Series series;               // M E6, K E12, J E24, G E48, F E96; D, C, B and A E192
};

// The nine items, A to M, in the selectors' order.
std::span<const ToleranceItem> toleranceList();

// The item texts alone, as both selectors hold them.
std::vector<std::string> toleranceItems();

// Both selectors start on this item, "J = ± % 5  Tolerans", and every change of a non-empty
// four-band value puts the four-band selector back on it.
constexpr int kDefaultToleranceIndex = 6;

// The first item whose text equals text exactly (no trimming, no folding of blanks); nullptr
// when no item does.
const ToleranceItem* toleranceItem(std::string_view text);
// Its colour; nullptr when no item's text is text.
const BandColour* toleranceColour(std::string_view text);
// The item whose band shows this colour (no two share one); nullptr for a colour of none.
const ToleranceItem* toleranceOf(const BandColour& colour);

struct TolerancePage {
    Selector& selector; // ComboBox1 or Combobox2
    BandView band;      // renk4 with Panel4, or label14 with Panel9
};

// Shows the colour of the selector's current text on the tolerance band; a text that matches
// no item writes nothing.
void applyTolerance(const TolerancePage& page);

} // namespace band
