#pragma once
// The standard values resistors are made in, the series E3 to E192 of IEC 60063. Each series is
// one decade of significands, repeated at every power of ten: E24 has 4,7, 47, 470 ohm... A
// tolerance implies its series (band/tolerance.h): a value outside it is almost always a
// misread band. E3 to E24 have two digits, historic roundings that no formula gives (27 where
// 10^(10/24) gives 26); E48 to E192 have three, rounded from 10^(i/n), but for E192's 920
// where the formula gives 919.

#include "band/decimal.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace band {

enum class Series { E3, E6, E12, E24, E48, E96, E192 };
inline constexpr std::array<Series, 7> kAllSeries{Series::E3,  Series::E6,  Series::E12, Series::E24,
                                                  Series::E48, Series::E96, Series::E192};

// "E3" ... "E192".
std::string_view seriesName(Series series);
// The significands of the decade from 10 (E3 to E24: 10 ... 91) or from 100 (E48 to E192:
// 100 ... 988), rising.
std::span<const int> significands(Series series);

// Whether value is one of the series' values at some power of ten. Zero is none.
bool isStandard(Decimal value, Series series);
// The nearest value of the series strictly below value, and strictly above: for 4 ohm in E24,
// 3,9 and 4,3. Nothing below zero, and none above it either, as the series has no smallest
// value.
std::optional<Decimal> standardBelow(Decimal value, Series series);
std::optional<Decimal> standardAbove(Decimal value, Series series);

// What a tolerance of hundredthsOfPercent (5 for ± % 0,05, 2000 for ± % 20) allows a value of
// nominal value: from the lowest to the highest, both included. 4700 at ± % 5: 4465 to 4935.
struct Range {
    Decimal lowest;
    Decimal highest;
    friend bool operator==(const Range&, const Range&) = default;
};
Range toleranceRange(Decimal value, int hundredthsOfPercent);

// Everything said of one value under one tolerance.
struct SeriesCheck {
    Decimal value;
    Series series;
    bool standard = false;
    // For a value that is not standard, the nearest standard ones; nothing for a standard one.
    std::optional<Decimal> below;
    std::optional<Decimal> above;
    Range range;
    // By value: a caller that polls can tell a changed check from the last one.
    friend bool operator==(const SeriesCheck&, const SeriesCheck&) = default;
};
SeriesCheck checkSeries(Decimal value, Series series, int hundredthsOfPercent);

} // namespace band
