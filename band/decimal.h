#pragma once
// A resistance written exactly, as a whole number of a power of ten: 4,7 ohm is 47 x 10^-1 and
// 4700 ohm is 47 x 10^2. The standard series, the tolerance ranges and the values a band code
// stands for are worked out in these, never in floating point, so 4700 - 5 % is 4465 exactly.

#include <compare>
#include <cstdint>

namespace band {

struct Decimal {
    std::int64_t significand = 0; // never negative
    int exponent = 0;
};

// The same value with no trailing zero in its significand; zero is 0 x 10^0.
Decimal normalised(Decimal value);

// By value: 47 x 10^2 equals 4700 x 10^0.
bool operator==(Decimal a, Decimal b);
std::strong_ordering operator<=>(Decimal a, Decimal b);

} // namespace band
