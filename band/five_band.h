#pragma once
// The five-band encoder: the text of the five-band value field becomes three digit bands and
// a multiplier band. Like the four-band one it reads characters, never the number: a value of
// more than three digits is cut to its first three, and the rest count only by their number.
// It leaves the tolerance selector alone and starts no timer.

#include "band/band_view.h"

#include <array>

namespace band {

struct FiveBandPage {
    Edit& value;                   // ohm2
    std::array<BandView, 5> bands; // label9..label12, label14 with Panel5..Panel9; 5th: tolerance
    std::array<Edit*, 4> fields;   // Edit3..Edit5 (digit texts), Edit6 (multiplier text)
};

void encodeFiveBand(const FiveBandPage& page);

} // namespace band
