#pragma once
// The value read-back: the resistance that the shown code stands for, computed from a page's
// model fields (never from the typed value), so a cut value reads back cut: 999 typed on the
// four-band page reads back as "990 ohm".
//
// Model-field forms: a digit field holds one of "0" to "9"; the multiplier field holds one of
// "0,01", "0,1", "1", "10", ... "1000000"; any field may be empty.

#include "band/controls.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace band {

// The read-back text of the digit texts (in field order) and a multiplier text, e.g. "47 ohm";
// nothing when any of them is empty or holds none of the forms above.
std::optional<std::string> readBackText(std::span<const std::string_view> digits,
                                        std::string_view multiplier);

// fields: the digit fields in order, then the multiplier field. Writes the label's caption,
// or empties it when there is no value to vouch for.
void readBack(std::span<Edit* const> fields, Label& label);

} // namespace band
