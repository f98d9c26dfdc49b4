#include "band/series.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace band {
namespace {

// As IEC 60063 lists them, one decade each.
constexpr std::array<int, 3> kE3{10, 22, 47};
constexpr std::array<int, 6> kE6{10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> kE48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                   178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                   316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                   562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> kE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126,
    127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160,
    162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328,
    332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530,
    536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

struct Table {
    std::string_view name;
    std::span<const int> significands;
    int digits; // of every significand
};

// In the order of Series.
constexpr std::array<Table, 7> kTables{{
    {"E3", kE3, 2},
    {"E6", kE6, 2},
    {"E12", kE12, 2},
    {"E24", kE24, 2},
    {"E48", kE48, 3},
    {"E96", kE96, 3},
    {"E192", kE192, 3},
}};

Table tableOf(Series series) { return kTables[static_cast<std::size_t>(series)]; }

std::int64_t powerOfTen(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Where a value falls in its decade of a series: the series' values there are s x 10^decade,
// and the value lies at, or just above when inexact, at x 10^decade.
struct Place {
    std::span<const int> significands; // of the series
    std::int64_t at;
    int decade;
    bool exact;
};

// Nothing for zero, which lies in no decade.
std::optional<Place> placeOf(Decimal value, Series series)
{
    if (value.significand == 0)
        return std::nullopt;
    const Table table = tableOf(series);
    value = normalised(value);
    const int length = static_cast<int>(std::to_string(value.significand).size());
    const int decade = value.exponent + length - table.digits;
    if (length <= table.digits)
        return Place{table.significands, value.significand * powerOfTen(table.digits - length), decade, true};
    // Digits past the series' own are not all zero (the significand ends in one that is not).
    return Place{table.significands, value.significand / powerOfTen(length - table.digits), decade, false};
}

} // namespace

std::string_view seriesName(Series series) { return tableOf(series).name; }

std::span<const int> significands(Series series) { return tableOf(series).significands; }

bool isStandard(Decimal value, Series series)
{
    const std::optional<Place> place = placeOf(value, series);
    return place && place->exact &&
           std::binary_search(place->significands.begin(), place->significands.end(), place->at);
}

std::optional<Decimal> standardBelow(Decimal value, Series series)
{
    const std::optional<Place> place = placeOf(value, series);
    if (!place)
        return std::nullopt;
    const auto& s = place->significands;
    // The first significand past the place, less one; an exact place's own is not below it.
    auto next = place->exact ? std::lower_bound(s.begin(), s.end(), place->at)
                             : std::upper_bound(s.begin(), s.end(), place->at);
    if (next == s.begin()) // exactly the decade's first value: the last of the decade below
        return Decimal{s.back(), place->decade - 1};
    return Decimal{*(next - 1), place->decade};
}

std::optional<Decimal> standardAbove(Decimal value, Series series)
{
    const std::optional<Place> place = placeOf(value, series);
    if (!place)
        return std::nullopt;
    const auto& s = place->significands;
    const auto next = std::upper_bound(s.begin(), s.end(), place->at);
    if (next == s.end()) // past the decade's last value: the first of the decade above
        return Decimal{s.front(), place->decade + 1};
    return Decimal{*next, place->decade};
}

Range toleranceRange(Decimal value, int hundredthsOfPercent)
{
    // value x (1 -+ t / 10000), all in whole numbers of 10^(exponent - 4).
    value = normalised(value);
    return {normalised({value.significand * (10000 - hundredthsOfPercent), value.exponent - 4}),
            normalised({value.significand * (10000 + hundredthsOfPercent), value.exponent - 4})};
}

SeriesCheck checkSeries(Decimal value, Series series, int hundredthsOfPercent)
{
    SeriesCheck check{value, series, isStandard(value, series),
                      {},    {},     toleranceRange(value, hundredthsOfPercent)};
    if (!check.standard) {
        check.below = standardBelow(value, series);
        check.above = standardAbove(value, series);
    }
    return check;
}

} // namespace band
