#pragma once
// The value read-back: the resistance that the shown code stands for, computed from a page's
// model fields (never from the typed value), so a cut value reads back cut: 999 typed on the
// four-band page reads back as "990 ohm".
//
// Model-field forms: a digit field holds one of "0" to "9"; the multiplier field holds one of
// "0,01", "0,1", "1", "10", ... "1000000"; any field may be empty.

#include "band/controls.h"
#include "band/decimal.h"
#include "band/series.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace band {

// What follows the number in the read-back: "47 ohm".
inline constexpr std::string_view kOhm = " ohm";

// The read-back text of the digit texts (in field order) and a multiplier text, e.g. "47 ohm";
// nothing when any of them is empty or holds none of the forms above.
std::optional<std::string> readBackText(std::span<const std::string_view> digits,
                                        std::string_view multiplier);

// fields: the digit fields in order, then the multiplier field. Writes the label's caption,
// or empties it when there is no value to vouch for.
void readBack(std::span<Edit* const> fields, Label& label);

// The value that readBackText writes, exactly: 47 x 10^-1 for "4", "7" and "0,1"; nothing when
// readBackText gives nothing.
std::optional<Decimal> readBackValue(std::span<const std::string_view> digits, std::string_view multiplier);

// What the read-back's value is in the series of the page's tolerance, the tolerance selector's
// item (band/tolerance.h): nothing while the read-back shows no value, or when the selector
// holds a text that is no item. fields as for readBack.
std::optional<SeriesCheck> readBackCheck(std::span<Edit* const> fields, const Selector& tolerance);

} // namespace band
