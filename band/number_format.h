#pragma once
// Numbers as the program writes them: general format with 15 significant digits, the comma as
// decimal separator, never an exponent, trailing fraction zeros dropped ("0,1", "4,7", "990").
// Independent of the C locale and of the system's regional settings.

#include <string>

namespace band {

// value must be finite.
std::string formatNumber(double value);

} // namespace band
