// The standard series: the tables against the lists of IEC 60063 and against each other, the
// series each tolerance implies, and for every value either page can show, whether it is
// standard and its nearest standard values, against a reference worked out in micro-ohms.

#include "band/band_code.h"
#include "band/number_format.h"
#include "band/read_back.h"
#include "band/series.h"
#include "band/testing/model_form.h"
#include "band/tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace band {

void PrintTo(Decimal value, std::ostream* os)
{
    *os << formatDecimal(value) << " (" << value.significand << " x 10^" << value.exponent << ")";
}

namespace {

constexpr std::size_t kValueLimit = 8; // the value fields' limit

// The decade from 1 to 10 as the standard prints it, one series a line.
struct ListCase {
    Series series;
    const char* list;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << seriesName(c.series); }

// The printed list's numbers as significands: "4,7" is 47, "4,75" is 475.
std::vector<int> significandsOf(const char* list)
{
    std::vector<int> out;
    std::istringstream in(list);
    std::string number;
    while (in >> number) {
        number.erase(std::remove(number.begin(), number.end(), ','), number.end());
        out.push_back(std::stoi(number));
    }
    return out;
}

class SeriesList : public testing::TestWithParam<ListCase> {};

TEST_P(SeriesList, IsTheStandardsList)
{
    const std::vector<int> expected = significandsOf(GetParam().list);
    const std::span<const int> table = significands(GetParam().series);
    EXPECT_EQ(std::vector<int>(table.begin(), table.end()), expected);
}

TEST_P(SeriesList, HasItsCountOfRisingValuesInOneDecade)
{
    const Series series = GetParam().series;
    const std::span<const int> table = significands(series);
    const std::string name(seriesName(series));
    EXPECT_EQ(std::to_string(table.size()), name.substr(1));
    const int first = table.front();
    EXPECT_TRUE(first == 10 || first == 100) << first;
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
    EXPECT_EQ(std::adjacent_find(table.begin(), table.end()), table.end()) << "a value twice";
    EXPECT_LT(table.back(), first * 10);
}

// clang-format off: the lists, read line by line
INSTANTIATE_TEST_SUITE_P(
    Iec60063, SeriesList,
    testing::Values(
        ListCase{Series::E3, "1,0 2,2 4,7"}, ListCase{Series::E6, "1,0 1,5 2,2 3,3 4,7 6,8"},
        ListCase{Series::E12, "1,0 1,2 1,5 1,8 2,2 2,7 3,3 3,9 4,7 5,6 6,8 8,2"},
        ListCase{Series::E24,
                 "1,0 1,1 1,2 1,3 1,5 1,6 1,8 2,0 2,2 2,4 2,7 3,0 3,3 3,6 3,9 4,3 4,7 5,1 5,6 6,2 "
                 "6,8 7,5 8,2 9,1"},
        ListCase{Series::E48,
                 "1,00 1,05 1,10 1,15 1,21 1,27 1,33 1,40 1,47 1,54 1,62 1,69 1,78 1,87 1,96 2,05 "
                 "2,15 2,26 2,37 2,49 2,61 2,74 2,87 3,01 3,16 3,32 3,48 3,65 3,83 4,02 4,22 4,42 "
                 "4,64 4,87 5,11 5,36 5,62 5,90 6,19 6,49 6,81 7,15 7,50 7,87 8,25 8,66 9,09 9,53"},
        ListCase{Series::E96,
                 "1,00 1,02 1,05 1,07 1,10 1,13 1,15 1,18 1,21 1,24 1,27 1,30 1,33 1,37 1,40 1,43 "
                 "1,47 1,50 1,54 1,58 1,62 1,65 1,69 1,74 1,78 1,82 1,87 1,91 1,96 2,00 2,05 2,10 "
                 "2,15 2,21 2,26 2,32 2,37 2,43 2,49 2,55 2,61 2,67 2,74 2,80 2,87 2,94 3,01 3,09 "
                 "3,16 3,24 3,32 3,40 3,48 3,57 3,65 3,74 3,83 3,92 4,02 4,12 4,22 4,32 4,42 4,53 "
                 "4,64 4,75 4,87 4,99 5,11 5,23 5,36 5,49 5,62 5,76 5,90 6,04 6,19 6,34 6,49 6,65 "
                 "6,81 6,98 7,15 7,32 7,50 7,68 7,87 8,06 8,25 8,45 8,66 8,87 9,09 9,31 9,53 9,76"},
        ListCase{Series::E192,
                 "1,00 1,01 1,02 1,04 1,05 1,06 1,07 1,09 1,10 1,11 1,13 1,14 1,15 1,17 1,18 1,20 "
                 "1,21 1,23 1,24 1,26 1,27 1,29 1,30 1,32 1,33 1,35 1,37 1,38 1,40 1,42 1,43 1,45 "
                 "1,47 1,49 1,50 1,52 1,54 1,56 1,58 1,60 1,62 1,64 1,65 1,67 1,69 1,72 1,74 1,76 "
                 "1,78 1,80 1,82 1,84 1,87 1,89 1,91 1,93 1,96 1,98 2,00 2,03 2,05 2,08 2,10 2,13 "
                 "2,15 2,18 2,21 2,23 2,26 2,29 2,32 2,34 2,37 2,40 2,43 2,46 2,49 2,52 2,55 2,58 "
                 "2,61 2,64 2,67 2,71 2,74 2,77 2,80 2,84 2,87 2,91 2,94 2,98 3,01 3,05 3,09 3,12 "
                 "3,16 3,20 3,24 3,28 3,32 3,36 3,40 3,44 3,48 3,52 3,57 3,61 3,65 3,70 3,74 3,79 "
                 "3,83 3,88 3,92 3,97 4,02 4,07 4,12 4,17 4,22 4,27 4,32 4,37 4,42 4,48 4,53 4,59 "
                 "4,64 4,70 4,75 4,81 4,87 4,93 4,99 5,05 5,11 5,17 5,23 5,30 5,36 5,42 5,49 5,56 "
                 "5,62 5,69 5,76 5,83 5,90 5,97 6,04 6,12 6,19 6,26 6,34 6,42 6,49 6,57 6,65 6,73 "
                 "6,81 6,90 6,98 7,06 7,15 7,23 7,32 7,41 7,50 7,59 7,68 7,77 7,87 7,96 8,06 8,16 "
                 "8,25 8,35 8,45 8,56 8,66 8,76 8,87 8,98 9,09 9,20 9,31 9,42 9,53 9,65 9,76 9,88"}),
    [](const testing::TestParamInfo<ListCase>& row) { return std::string(seriesName(row.param.series)); });
// clang-format on

// 10^(i/n) with `digits` digits, rounded to nearest: the geometric series the E series stand for.
std::vector<int> geometric(std::size_t n, int digits)
{
    std::vector<int> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(static_cast<int>(
            std::lround(std::pow(10.0, static_cast<double>(i) / static_cast<double>(n) + digits - 1))));
    return out;
}

// Where a table leaves the geometric series: its values there.
std::vector<int> offFormula(Series series)
{
    const std::span<const int> table = significands(series);
    const std::vector<int> formula = geometric(table.size(), table.front() == 10 ? 2 : 3);
    std::vector<int> off;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] != formula[i])
            off.push_back(table[i]);
    return off;
}

TEST(Series, ThreeDigitSeriesAreTheRoundedGeometricSeriesButE192s920)
{
    EXPECT_EQ(offFormula(Series::E48), std::vector<int>{});
    EXPECT_EQ(offFormula(Series::E96), std::vector<int>{});
    EXPECT_EQ(offFormula(Series::E192), std::vector<int>{920}); // the formula gives 919
}

TEST(Series, TwoDigitSeriesKeepTheirHistoricRoundings)
{
    // Where the formula gives 26, 29, 32, 35, 38, 42, 46 and 83.
    EXPECT_EQ(offFormula(Series::E24), (std::vector<int>{27, 30, 33, 36, 39, 43, 47, 82}));
    EXPECT_EQ(offFormula(Series::E12), (std::vector<int>{27, 33, 39, 47, 82}));
    EXPECT_EQ(offFormula(Series::E6), (std::vector<int>{33, 47}));
    EXPECT_EQ(offFormula(Series::E3), (std::vector<int>{47}));
}

// Each series is every second value of the next finer one: E3 in E6 in E12 in E24, and E48 in
// E96 in E192.
TEST(Series, EachIsEverySecondValueOfTheNextFiner)
{
    const std::pair<Series, Series> pairs[] = {{Series::E3, Series::E6},
                                               {Series::E6, Series::E12},
                                               {Series::E12, Series::E24},
                                               {Series::E48, Series::E96},
                                               {Series::E96, Series::E192}};
    for (const auto& [coarse, fine] : pairs) {
        SCOPED_TRACE(seriesName(coarse));
        const std::span<const int> c = significands(coarse);
        const std::span<const int> f = significands(fine);
        ASSERT_EQ(f.size(), 2 * c.size());
        for (std::size_t i = 0; i < c.size(); ++i)
            EXPECT_EQ(c[i], f[2 * i]);
        for (const int s : c)
            EXPECT_TRUE(isStandard({s, 0}, fine)) << s;
    }
}

TEST(Series, E24IsNotInsideE48)
{
    std::vector<int> outside;
    for (const int s : significands(Series::E24))
        if (!isStandard({s, 0}, Series::E48))
            outside.push_back(s);
    // 12 is no 121: only 10, 11 and 75 are both.
    EXPECT_EQ(outside.size(), 21u);
    EXPECT_FALSE(isStandard({12, 0}, Series::E48));
    EXPECT_TRUE(isStandard({11, 0}, Series::E48));
    EXPECT_TRUE(isStandard({75, 0}, Series::E48));
}

struct ToleranceSeriesCase {
    const char* text;
    int hundredthsOfPercent;
    Series series;
};

void PrintTo(const ToleranceSeriesCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ToleranceSeries : public testing::TestWithParam<ToleranceSeriesCase> {};

TEST_P(ToleranceSeries, EachToleranceImpliesItsSeries)
{
    const ToleranceSeriesCase& c = GetParam();
    const ToleranceItem* item = toleranceItem(c.text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->hundredthsOfPercent, c.hundredthsOfPercent);
    EXPECT_EQ(item->series, c.series);
    // The number the item's text shows.
    const std::string shown = "± % " + formatDecimal({item->hundredthsOfPercent, -2}) + " ";
    EXPECT_NE(std::string_view(item->text).find(shown), std::string_view::npos) << shown;
    // And the item of its band's colour is itself.
    EXPECT_EQ(toleranceOf(*entryByName(item->colourName)), item);
}

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(Items, ToleranceSeries,
                         testing::Values(ToleranceSeriesCase{"A = ± % 0,05 Tolerans", 5, Series::E192},
                                         ToleranceSeriesCase{"B = ± % 0,1 Tolerans", 10, Series::E192},
                                         ToleranceSeriesCase{"C = ± % 0,25 Tolerans", 25, Series::E192},
                                         ToleranceSeriesCase{"D = ± % 0,5  Tolerans", 50, Series::E192},
                                         ToleranceSeriesCase{"F = ± % 1  Tolerans", 100, Series::E96},
                                         ToleranceSeriesCase{"G = ± % 2  Tolerans", 200, Series::E48},
                                         ToleranceSeriesCase{"J = ± % 5  Tolerans", 500, Series::E24},
                                         ToleranceSeriesCase{"K = ± % 10 Tolerans", 1000, Series::E12},
                                         ToleranceSeriesCase{"M = ± % 20 Tolerans", 2000, Series::E6}));
// clang-format on

TEST(ToleranceSeries, AColourOfNoToleranceHasNone)
{
    for (const char* name : {"Siyah", "Turuncu", "Sarı", "Beyaz"})
        EXPECT_EQ(toleranceOf(*entryByName(name)), nullptr) << name;
}

struct MembershipCase {
    Decimal value;
    Series series;
    std::optional<Decimal> below; // both nothing: a standard value, or zero
    std::optional<Decimal> above;
};

void PrintTo(const MembershipCase& c, std::ostream* os)
{
    *os << formatDecimal(c.value) << " in " << seriesName(c.series);
}

class Membership : public testing::TestWithParam<MembershipCase> {};

TEST_P(Membership, StandardOrItsNearestStandardValues)
{
    const MembershipCase& c = GetParam();
    const bool standard = !c.below && !c.above && c.value.significand != 0;
    EXPECT_EQ(isStandard(c.value, c.series), standard);
    const SeriesCheck check = checkSeries(c.value, c.series, 500);
    EXPECT_EQ(check.standard, standard);
    EXPECT_EQ(check.below, c.below);
    EXPECT_EQ(check.above, c.above);
    if (!standard && c.value.significand != 0) {
        EXPECT_EQ(standardBelow(c.value, c.series), c.below);
        EXPECT_EQ(standardAbove(c.value, c.series), c.above);
    }
}

using std::nullopt;

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(
    Values, Membership,
    testing::Values(
        MembershipCase{{4700, 0}, Series::E24, nullopt, nullopt},
        MembershipCase{{47, 2}, Series::E24, nullopt, nullopt},
        MembershipCase{{5000, 0}, Series::E24, Decimal{47, 2}, Decimal{51, 2}},
        MembershipCase{{4, 0}, Series::E24, Decimal{39, -1}, Decimal{43, -1}},   // Sarı, Siyah, Altın
        MembershipCase{{40, -1}, Series::E24, Decimal{39, -1}, Decimal{43, -1}}, // the same, as the code
        MembershipCase{{5, 0}, Series::E24, Decimal{47, -1}, Decimal{51, -1}},
        MembershipCase{{1, 0}, Series::E24, nullopt, nullopt},                 // brown, black, gold
        MembershipCase{{95, 0}, Series::E24, Decimal{91, 0}, Decimal{100, 0}}, // over a decade's end
        MembershipCase{{95, -1}, Series::E24, Decimal{91, -1}, Decimal{10, 0}},
        MembershipCase{{99000000, 0}, Series::E6, Decimal{68000000, 0}, Decimal{100000000, 0}},
        MembershipCase{{999, 6}, Series::E192, Decimal{988, 6}, Decimal{1, 9}},
        MembershipCase{{1, -2}, Series::E192, nullopt, nullopt},                  // 0,01
        MembershipCase{{12, 0}, Series::E48, Decimal{115, -1}, Decimal{121, -1}}, // 12 is no 121
        MembershipCase{{12, 0}, Series::E24, nullopt, nullopt},
        MembershipCase{{919, 0}, Series::E192, Decimal{909, 0}, Decimal{920, 0}},
        MembershipCase{{920, 0}, Series::E192, nullopt, nullopt},
        MembershipCase{{47, -1}, Series::E3, nullopt, nullopt},
        MembershipCase{{48, -1}, Series::E3, Decimal{47, -1}, Decimal{10, 0}},
        MembershipCase{{9, 0}, Series::E3, Decimal{47, -1}, Decimal{10, 0}},
        MembershipCase{{105, 0}, Series::E96, nullopt, nullopt},
        MembershipCase{
            {1051, -1}, Series::E96, Decimal{105, 0}, Decimal{107, 0}}, // more digits than the series
        MembershipCase{{1049, -1}, Series::E96, Decimal{102, 0}, Decimal{105, 0}},
        MembershipCase{{101, 0}, Series::E24, Decimal{100, 0}, Decimal{110, 0}},
        MembershipCase{{0, 0}, Series::E24, nullopt, nullopt}, // zero: none
        MembershipCase{{0, 5}, Series::E192, nullopt, nullopt}));
// clang-format on

TEST(Series, TheNeighboursOfAStandardValueAreTheSeriesOwn)
{
    EXPECT_EQ(standardBelow({10, 0}, Series::E24), (Decimal{91, -1}));
    EXPECT_EQ(standardAbove({10, 0}, Series::E24), (Decimal{11, 0}));
    EXPECT_EQ(standardBelow({988, 0}, Series::E192), (Decimal{976, 0}));
    EXPECT_EQ(standardAbove({988, 0}, Series::E192), (Decimal{1000, 0}));
    EXPECT_EQ(standardBelow({0, 0}, Series::E24), std::nullopt);
    EXPECT_EQ(standardAbove({0, 0}, Series::E24), std::nullopt);
}

struct RangeCase {
    Decimal value;
    const char* tolerance;
    const char* lowest;
    const char* highest;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << formatDecimal(c.value) << " " << c.tolerance; }

class ToleranceRangeTable : public testing::TestWithParam<RangeCase> {};

TEST_P(ToleranceRangeTable, FromTheLowestToTheHighest)
{
    const RangeCase& c = GetParam();
    const ToleranceItem* item = toleranceItem(c.tolerance);
    ASSERT_NE(item, nullptr);
    const Range range = toleranceRange(c.value, item->hundredthsOfPercent);
    EXPECT_EQ(formatDecimal(range.lowest), c.lowest);
    EXPECT_EQ(formatDecimal(range.highest), c.highest);
    EXPECT_EQ(checkSeries(c.value, item->series, item->hundredthsOfPercent).range.lowest, range.lowest);
}

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(Values, ToleranceRangeTable,
                         testing::Values(RangeCase{{4700, 0}, "J = ± % 5  Tolerans", "4465", "4935"},
                                         RangeCase{{47, 2}, "J = ± % 5  Tolerans", "4465", "4935"},
                                         RangeCase{{4, 0}, "A = ± % 0,05 Tolerans", "3,998", "4,002"},
                                         RangeCase{{1, 0}, "B = ± % 0,1 Tolerans", "0,999", "1,001"},
                                         RangeCase{{47, -1}, "C = ± % 0,25 Tolerans", "4,68825", "4,71175"},
                                         RangeCase{{100, 0}, "D = ± % 0,5  Tolerans", "99,5", "100,5"},
                                         RangeCase{{47, 0}, "F = ± % 1  Tolerans", "46,53", "47,47"},
                                         RangeCase{{12, 0}, "G = ± % 2  Tolerans", "11,76", "12,24"},
                                         RangeCase{{330, 0}, "K = ± % 10 Tolerans", "297", "363"},
                                         RangeCase{
                                             {99000000, 0}, "M = ± % 20 Tolerans", "79200000", "118800000"},
                                         RangeCase{{999, 5}, "A = ± % 0,05 Tolerans", "99850050", "99949950"},
                                         RangeCase{{0, 0}, "J = ± % 5  Tolerans", "0", "0"}));
// clang-format on

TEST(Decimal, ComparesByValue)
{
    EXPECT_EQ((Decimal{47, 2}), (Decimal{4700, 0}));
    EXPECT_EQ((Decimal{0, 3}), (Decimal{0, -2}));
    EXPECT_LT((Decimal{39, -1}), (Decimal{4, 0}));
    EXPECT_LT((Decimal{4, 0}), (Decimal{43, -1}));
    EXPECT_LT((Decimal{0, 9}), (Decimal{1, -9}));
    EXPECT_LT((Decimal{988, 0}), (Decimal{1, 3}));
    EXPECT_GT((Decimal{1001, -3}), (Decimal{1, 0}));
    EXPECT_LT((Decimal{999999999999999999, 0}), (Decimal{1, 18})); // digit by digit, no overflow
    EXPECT_EQ(normalised({4700, -1}).significand, 47);
    EXPECT_EQ(normalised({4700, -1}).exponent, 1);
    EXPECT_EQ(normalised({0, 7}).exponent, 0);
}

struct DecimalTextCase {
    Decimal value;
    const char* text;
};

void PrintTo(const DecimalTextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DecimalText : public testing::TestWithParam<DecimalTextCase> {};

TEST_P(DecimalText, AsTheReadBackWritesNumbers)
{
    EXPECT_EQ(formatDecimal(GetParam().value), GetParam().text);
}

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(Values, DecimalText,
                         testing::Values(DecimalTextCase{{0, 0}, "0"}, DecimalTextCase{{0, -3}, "0"},
                                         DecimalTextCase{{47, -1}, "4,7"}, DecimalTextCase{{470, -2}, "4,7"},
                                         DecimalTextCase{{47, 2}, "4700"}, DecimalTextCase{{4465, 0}, "4465"},
                                         DecimalTextCase{{1, -2}, "0,01"}, DecimalTextCase{{5, -4}, "0,0005"},
                                         DecimalTextCase{{39980, -4}, "3,998"},
                                         DecimalTextCase{{1, 9}, "1000000000"},
                                         DecimalTextCase{{99, 6}, "99000000"},
                                         DecimalTextCase{{123456789, -3}, "123456,789"}));
// clang-format on

// The read-back writes the nearest double of the same value: the two texts are the same for
// every product of the model fields' forms.
TEST(DecimalText, AgreesWithTheReadBacksNumbersForEveryProduct)
{
    const double multipliers[] = {0.01, 0.1, 1, 10, 100, 1000, 1e4, 1e5, 1e6};
    for (int number = 0; number <= 999; ++number)
        for (int k = -2; k <= 6; ++k)
            ASSERT_EQ(formatDecimal({number, k}), formatNumber(number * multipliers[k + 2]))
                << number << " " << k;
}

// --- every value either page can show, against a reference in micro-ohms ---

// A value in millionths of an ohm: exact for everything here (0,01 ohm is 10000).
std::int64_t microOhms(Decimal value)
{
    std::int64_t out = value.significand;
    for (int e = value.exponent + 6; e > 0; --e)
        out *= 10;
    for (int e = value.exponent + 6; e < 0; ++e)
        out /= 10; // never below a millionth here
    return out;
}

// Every value of the series from 0,001 to 10^10 ohm, rising, in micro-ohms.
std::vector<std::int64_t> seriesValues(Series series)
{
    const std::span<const int> table = significands(series);
    const int digits = table.front() == 10 ? 2 : 3;
    std::vector<std::int64_t> out;
    for (int decade = -3 - (digits - 1); decade <= 10 - digits; ++decade)
        for (const int s : table)
            out.push_back(microOhms({s, decade}));
    return out;
}

template <std::size_t N>
void checkEveryCode(const char* page)
{
    std::set<std::int64_t> values;
    int codes = 0;
    Code<N> code;
    for (int power = kLowestPower<N>; power <= kHighestPower; ++power) {
        code.power = power;
        int combinations = 1;
        for (std::size_t i = 0; i < N; ++i)
            combinations *= 10;
        for (int p = 0; p < combinations; ++p) {
            for (std::size_t i = 0, rest = static_cast<std::size_t>(p); i < N; ++i, rest /= 10)
                code.digits[N - 1 - i] = static_cast<int>(rest % 10);
            if (valueText(code, kValueLimit)) { // a code the page's encoder shows
                ++codes;
                values.insert(microOhms(valueOf(code)));
            }
        }
    }
    SCOPED_TRACE(page);
    ASSERT_GT(codes, 0);
    for (const Series series : kAllSeries) {
        SCOPED_TRACE(seriesName(series));
        const std::vector<std::int64_t> reference = seriesValues(series);
        for (const std::int64_t v : values) {
            const Decimal value{v, -6};
            const auto at = std::lower_bound(reference.begin(), reference.end(), v);
            const bool standard = at != reference.end() && *at == v;
            ASSERT_EQ(isStandard(value, series), standard) << v;
            if (v == 0) {
                ASSERT_EQ(standardBelow(value, series), std::nullopt);
                ASSERT_EQ(standardAbove(value, series), std::nullopt);
                continue;
            }
            ASSERT_NE(at, reference.begin());
            const std::optional<Decimal> below = standardBelow(value, series);
            const std::optional<Decimal> above = standardAbove(value, series);
            ASSERT_TRUE(below && above) << v;
            ASSERT_EQ(microOhms(*below), *(at - 1)) << v;
            ASSERT_EQ(microOhms(*above), *(standard ? at + 1 : at)) << v;
        }
    }
}

TEST(SeriesOfShownValues, EveryFourBandValue) { checkEveryCode<2>("four-band"); }

TEST(SeriesOfShownValues, EveryFiveBandValue) { checkEveryCode<3>("five-band"); }

// Typed into a page, every code's value reads back as the check's value, under each tolerance.
template <std::size_t N, typename Page>
void checkReadBacks(ModelForm& form, Page& page, std::optional<SeriesCheck> (*check)(const Form&),
                    void (ModelForm::*tick)())
{
    Code<N> code;
    for (int power = kLowestPower<N>; power <= kHighestPower; ++power) {
        code.power = power;
        for (int p = 0; p < (N == 2 ? 100 : 1000); ++p) {
            for (std::size_t i = 0, rest = static_cast<std::size_t>(p); i < N; ++i, rest /= 10)
                code.digits[N - 1 - i] = static_cast<int>(rest % 10);
            const std::optional<std::string> text = valueText(code, kValueLimit);
            if (!text)
                continue;
            page.value.setText(*text);
            const ToleranceItem& item = toleranceList()[static_cast<std::size_t>(p) % toleranceList().size()];
            page.tolerance.setText(item.text);
            (form.*tick)();
            const std::optional<SeriesCheck> found = check(form.form());
            ASSERT_TRUE(found) << *text;
            ASSERT_EQ(found->value, valueOf(code)) << *text;
            ASSERT_EQ(page.readBack.caption(), formatDecimal(found->value) + " ohm") << *text;
            ASSERT_EQ(found->series, item.series);
            ASSERT_EQ(found->standard, isStandard(found->value, item.series));
            ASSERT_EQ(found->range.lowest, toleranceRange(found->value, item.hundredthsOfPercent).lowest);
        }
    }
}

TEST(SeriesOfShownValues, EveryFourBandReadBack)
{
    ModelForm form;
    checkReadBacks<2>(form, form.fourBand, fourBandReadBackCheck, &ModelForm::tickFourBandReadBack);
}

TEST(SeriesOfShownValues, EveryFiveBandReadBack)
{
    ModelForm form;
    checkReadBacks<3>(form, form.fiveBand, fiveBandReadBackCheck, &ModelForm::tickFiveBandReadBack);
}

TEST(SeriesOfShownValues, NoValueShownNoCheck)
{
    ModelForm form;
    form.tickAll();
    EXPECT_EQ(fourBandReadBackCheck(form.form()), std::nullopt);
    EXPECT_EQ(fiveBandReadBackCheck(form.form()), std::nullopt);
    form.fourBand.value.setText("4700");
    form.tickAll();
    EXPECT_NE(fourBandReadBackCheck(form.form()), std::nullopt);
    form.fourBand.value.setText("");
    form.tickAll();
    EXPECT_EQ(fourBandReadBackCheck(form.form()), std::nullopt);
}

TEST(SeriesOfShownValues, FourOhmsOnTheFourBandPage)
{
    ModelForm form;
    form.fourBand.value.setText("4");
    form.tickAll();
    EXPECT_EQ(form.fourBand.names[0].caption(), "Sarı");
    EXPECT_EQ(form.fourBand.names[1].caption(), "Siyah");
    EXPECT_EQ(form.fourBand.names[2].caption(), "Altın");
    std::optional<SeriesCheck> check = fourBandReadBackCheck(form.form());
    ASSERT_TRUE(check);
    EXPECT_EQ(check->series, Series::E24);
    EXPECT_FALSE(check->standard);
    EXPECT_EQ(check->below, (Decimal{39, -1}));
    EXPECT_EQ(check->above, (Decimal{43, -1}));
    EXPECT_EQ(formatDecimal(check->range.lowest), "3,8");
    EXPECT_EQ(formatDecimal(check->range.highest), "4,2");

    // ± % 20 after the value: E6, whose neighbours are 3,3 and 4,7.
    form.fourBand.tolerance.setText("M = ± % 20 Tolerans");
    check = fourBandReadBackCheck(form.form());
    ASSERT_TRUE(check);
    EXPECT_EQ(check->series, Series::E6);
    EXPECT_EQ(check->below, (Decimal{33, -1}));
    EXPECT_EQ(check->above, (Decimal{47, -1}));
    EXPECT_EQ(formatDecimal(check->range.lowest), "3,2");
    EXPECT_EQ(formatDecimal(check->range.highest), "4,8");
}

TEST(SeriesOfShownValues, AChecksEqualityIsByValue)
{
    const SeriesCheck check = checkSeries({47, 2}, Series::E24, 500);
    EXPECT_TRUE(check == checkSeries({4700, 0}, Series::E24, 500)); // the same value written otherwise
    EXPECT_FALSE(check == checkSeries({4700, 0}, Series::E24, 1000));
    EXPECT_FALSE(check == checkSeries({4700, 0}, Series::E12, 500));
    EXPECT_FALSE(check == checkSeries({4701, 0}, Series::E24, 500));
}

TEST(SeriesOfShownValues, ASelectorTextOfNoItemHasNoSeries)
{
    ModelEdit d1, d2, multiplier;
    d1.setText("4");
    d2.setText("7");
    multiplier.setText("100");
    const std::array<Edit*, 3> fields{&d1, &d2, &multiplier};
    ModelSelector nearMiss({"J = ± % 5 Tolerans"}, 0);
    EXPECT_EQ(readBackCheck(fields, nearMiss), std::nullopt);
    ModelSelector item({"J = ± % 5  Tolerans"}, 0);
    const std::optional<SeriesCheck> check = readBackCheck(fields, item);
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->standard);
    EXPECT_EQ(check->value, (Decimal{4700, 0}));
}

struct ValueCase {
    std::vector<std::string_view> digits;
    std::string_view multiplier;
    std::optional<Decimal> value;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    for (auto d : c.digits)
        *os << '"' << d << "\" ";
    *os << "x \"" << c.multiplier << '"';
}

class ReadBackValue : public testing::TestWithParam<ValueCase> {};

TEST_P(ReadBackValue, ExactlyWhatTheReadBackWrites)
{
    const ValueCase& c = GetParam();
    const std::optional<Decimal> value = readBackValue(c.digits, c.multiplier);
    EXPECT_EQ(value, c.value);
    const std::optional<std::string> text = readBackText(c.digits, c.multiplier);
    ASSERT_EQ(text.has_value(), value.has_value());
    if (value) {
        EXPECT_EQ(*text, formatDecimal(*value) + " ohm");
    }
}

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(
    Values, ReadBackValue,
    testing::Values(ValueCase{{"4", "7"}, "100", Decimal{47, 2}}, ValueCase{{"0", "0"}, "0,1", Decimal{0, 0}},
                    ValueCase{{"4", "7"}, "0,1", Decimal{47, -1}},
                    ValueCase{{"5", "0", "0"}, "0,01", Decimal{5, 0}},
                    ValueCase{{"0", "0", "7"}, "1", Decimal{7, 0}},
                    ValueCase{{"9", "9"}, "1000000", Decimal{99, 6}}, ValueCase{{"4", ""}, "1", nullopt},
                    ValueCase{{"4", "7"}, "", nullopt}, ValueCase{{"4", "7"}, "0,001", nullopt},
                    ValueCase{{"4", "77"}, "1", nullopt}, ValueCase{{"4", "7"}, "10000000", nullopt}));
// clang-format on

} // namespace
} // namespace band
