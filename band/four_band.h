#pragma once
// The four-band encoder: the text of the four-band value field becomes two digit bands and a
// multiplier band. It reads characters, never the number: the first two characters give the
// digits and the count of the rest gives the multiplier, so 999 is coded 9, 9, x10 and reads
// back as 990 (truncated, never rounded).

#include "band/band_view.h"
#include "band/tolerance.h"

#include <array>

namespace band {

struct FourBandPage {
    Edit& value;                   // Edit1
    Selector& tolerance;           // ComboBox1
    Timer& tolerancePolling;       // Timer1: re-applies the tolerance band while a value is present
    std::array<BandView, 4> bands; // renk1..renk4 with Panel1..Panel4; the 4th is the tolerance
    std::array<Edit*, 3> fields;   // bant1, bant2 (digit texts), bant3 (multiplier text)
};

// Runs after every change of the value text. A character that is no digit leaves the bands it
// decides as they were; the other steps still happen.
void encodeFourBand(const FourBandPage& page);

} // namespace band
