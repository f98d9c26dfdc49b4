#include "band/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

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
                    FormatCase{1234567890123456.0, "1234567890123460"},
                    // Exact ties at the sixteenth digit go to the even fifteenth.
                    FormatCase{1000000000000005.0, "1000000000000000"},
                    FormatCase{1000000000000015.0, "1000000000000020"},
                    FormatCase{999999999999998.5, "999999999999998"},
                    FormatCase{999999999999999.5, "1000000000000000"}, // carried into a new digit
                    FormatCase{-999999999999999.5, "-1000000000000000"}));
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

// The plain text of printf's %.14e (the C locale's): every double's exact value rounded to 15
// significant digits, to nearest with ties to even.
std::string plainFromPrintf(double value)
{
    char raw[64];
    std::snprintf(raw, sizeof raw, "%.14e", value);
    std::string_view text(raw);
    std::string out;
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    digits.erase(digits.find_last_not_of('0') + 1);
    const int whole = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1; // digits before the comma
    if (whole <= 0)
        return out + "0," + std::string(static_cast<std::size_t>(-whole), '0') + digits;
    if (static_cast<std::size_t>(whole) >= digits.size())
        return out + digits + std::string(static_cast<std::size_t>(whole) - digits.size(), '0');
    return out + digits.substr(0, static_cast<std::size_t>(whole)) + "," +
           digits.substr(static_cast<std::size_t>(whole));
}

// Doubles of every size, from random bits: the whole range, subnormals and the largest, not
// only the read-back's values. (The fallback without to_chars computes each digit itself.)
TEST(NumberFormat, AgreesWithPrintfOverDoublesOfEverySize)
{
    std::setlocale(LC_ALL, "C");
    std::mt19937_64 bits(20270104);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t pattern = bits();
        double value = 0;
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value) || value == 0)
            continue;
        ASSERT_EQ(formatNumber(value), plainFromPrintf(value)) << std::hexfloat << value;
    }
    for (const double value : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(), 0.5, 1.5, 2.5, 1e15, 9.5e-5})
        EXPECT_EQ(formatNumber(value), plainFromPrintf(value)) << std::hexfloat << value;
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
