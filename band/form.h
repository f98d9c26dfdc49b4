#pragma once
// The whole form as the band logic sees it: both band pages, both tolerance pages and the two
// read-back labels, and what each event of the form does to them. The window's handlers and
// the in-memory ModelForm both call these, so the wiring is written once.
//
// At most one value field holds text, the one on the page in front: showing a band page
// empties the other band page's value field, showing the about page empties both. Emptying a
// field that held text runs its page's encoder before the clear returns.

#include "band/five_band.h"
#include "band/four_band.h"
#include "band/series.h"
#include "band/tolerance.h"

#include <optional>

namespace band {

struct Form {
    FourBandPage fourBand;
    FiveBandPage fiveBand;
    Selector& fiveBandSelector; // Combobox2: the five-band encoder never touches it
    Label& fourBandReadBack;    // ohhm
    Label& fiveBandReadBack;    // label13

    TolerancePage fourBandTolerance() const { return {fourBand.tolerance, fourBand.bands[3]}; }
    TolerancePage fiveBandTolerance() const { return {fiveBandSelector, fiveBand.bands[4]}; }
};

// The change events of the value fields and the selectors, and the polling ticks.
void fourBandValueChanged(const Form& form);     // Edit1
void fiveBandValueChanged(const Form& form);     // ohm2
void fourBandToleranceChanged(const Form& form); // ComboBox1, and every Timer1 tick
void fiveBandToleranceChanged(const Form& form); // Combobox2
void readBackFourBand(const Form& form);         // Timer2
void readBackFiveBand(const Form& form);         // Timer4

// What the read-backs' values are in the series of their pages' tolerances
// (band/read_back.h): nothing while a read-back shows no value.
std::optional<SeriesCheck> fourBandReadBackCheck(const Form& form);
std::optional<SeriesCheck> fiveBandReadBackCheck(const Form& form);

// The pages' show events. The four-band page's credit line and the about page's computer name
// are the window's own and stay there.
void fourBandPageShown(const Form& form);
void fiveBandPageShown(const Form& form);
void aboutPageShown(const Form& form);

} // namespace band
