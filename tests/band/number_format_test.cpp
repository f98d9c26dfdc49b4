#include "band/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>

namespace band {
namespace {

struct FormatCase {
    double value;
    const char* text;
};

class NumberFormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTable, Text) { EXPECT_EQ(formatNumber(GetParam().value), GetParam().text); }

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormatTable,
    testing::Values(FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}, FormatCase{5.0, "5"}, FormatCase{0.1, "0,1"},
                    FormatCase{0.01, "0,01"}, FormatCase{4.7, "4,7"},
                    FormatCase{47 * 0.1, "4,7"}, // 4.7000000000000002 in binary
                    FormatCase{990 * 0.1, "99"}, // 99.00000000000001 in binary
                    FormatCase{500 * 0.01, "5"}, FormatCase{99000000.0, "99000000"},
                    FormatCase{999000000.0, "999000000"},
                    FormatCase{1.0 / 3.0, "0,333333333333333"},             // 15 significant digits
                    FormatCase{2.0 / 3.0, "0,666666666666667"},             // the last one rounded to nearest
                    FormatCase{123456789012345678.0, "123456789012346000"}, // never an exponent
                    FormatCase{1e-7, "0,0000001"}, FormatCase{-2.5, "-2,5"},
                    FormatCase{0.1 + 0.2, "0,3"}, // 0.30000000000000004: 17 digits, rounded
                    FormatCase{1e21, "1000000000000000000000"},
                    FormatCase{123456789012345.0, "123456789012345"}, // exactly 15 digits
                    FormatCase{1234567890123456.0, "1234567890123460"}));
// clang-format on

TEST(NumberFormat, SubnormalsAreRoundedToFifteenDigitsToo)
{
    // The shortest form of the smallest double is "5e-324", one digit: too few for its value.
    EXPECT_EQ(formatNumber(5e-324), "0," + std::string(323, '0') + "494065645841247");
}

// Against an independent reference: printf's %.15g in the C locale, exponent expanded.
TEST(NumberFormat, AgreesWithFifteenDigitRoundingOverManyValues)
{
    std::setlocale(LC_ALL, "C");
    const double factors[] = {0.01, 0.1, 1, 10, 100, 1000, 1e4, 1e5, 1e6};
    for (int number = 0; number <= 999; ++number)
        for (double factor : factors) {
            const double value = number * factor;
            char reference[64];
            std::snprintf(reference, sizeof reference, "%.15g", value);
            std::string expected = reference;
            if (expected.find('e') != std::string::npos)
                continue; // not in the read-back's range
            for (char& c : expected)
                if (c == '.')
                    c = ',';
            ASSERT_EQ(formatNumber(value), expected) << number << " x " << factor;
        }
}

// Locales by the C runtime's own names: glibc's, and the Windows C runtime's (msvcrt knows
// language_country.codepage). Emscripten's C library takes any name and gives each the C
// locale's numbers: in WebAssembly the test shows only that the names change nothing.
#ifdef _WIN32
constexpr const char* kLocales[] = {"C", "Turkish_Turkey.1254", "German_Germany.1252",
                                    "English_United States.1252"};
#else
constexpr const char* kLocales[] = {"C", "C.UTF-8", "en_US.UTF-8", "tr_TR.UTF-8", "de_DE.UTF-8"};
#endif
#ifdef __EMSCRIPTEN__
constexpr bool kCommaLocales = false;
#else
constexpr bool kCommaLocales = true;
#endif

TEST(NumberFormat, IgnoresTheLocale)
{
    // Under a locale whose separator is the point, or the comma, the text is the same. Every
    // locale named is one the tests install; a missing one fails rather than passing unseen.
    int commaLocales = 0;
    for (const char* name : kLocales) {
        SCOPED_TRACE(name);
        if (!std::setlocale(LC_ALL, name)) {
            ADD_FAILURE() << "locale not installed (scripts/install-deps.sh test installs locales-all)";
            continue;
        }
        commaLocales += std::string(std::localeconv()->decimal_point) == ",";
        EXPECT_EQ(formatNumber(47 * 0.1), "4,7");
        EXPECT_EQ(formatNumber(0.01), "0,01");
    }
    std::setlocale(LC_ALL, "C");
    if (kCommaLocales) {
        EXPECT_GT(commaLocales, 0) << "no locale with the decimal comma was tried";
    }
}

} // namespace
} // namespace band
