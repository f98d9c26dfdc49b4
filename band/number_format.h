#pragma once
// Numbers as the program writes them: general format with 15 significant digits, the comma as
// decimal separator, never an exponent, trailing fraction zeros dropped ("0,1", "4,7", "990").
// Independent of the C locale and of the system's regional settings.

#include "band/decimal.h"

#include <string>

namespace band {

// value must be finite.
std::string formatNumber(double value);

// The same form for an exact value, all of its digits: 47 x 10^-1 is "4,7", 4465 x 10^0 is
// "4465". For a value of at most 15 significant digits this is formatNumber of its nearest
// double.
std::string formatDecimal(Decimal value);

} // namespace band
