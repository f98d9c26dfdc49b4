#include "band/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

// Floating-point std::to_chars came late to some standard libraries: libc++ has it from 14 on,
// emscripten's is 13. Without it every number takes the 15-digit road, which gives the same
// text (formatNumber below), and the digits come from the C library. The tests build that road
// natively too (tests/band), by defining this as 0.
#ifndef ZERELVO_FLOAT_TO_CHARS
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define ZERELVO_FLOAT_TO_CHARS 1
#else
#define ZERELVO_FLOAT_TO_CHARS 0
#endif
#endif

namespace band {
namespace {

#if ZERELVO_FLOAT_TO_CHARS
// Significant digits of a plain decimal text such as "-0.0470" or "99000000": the digits
// between the first and the last that is not zero.
std::size_t significantDigits(std::string_view text)
{
    std::size_t first = text.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0;
    std::size_t count = 0;
    const std::size_t last = text.find_last_of("123456789");
    for (std::size_t i = first; i <= last; ++i)
        count += text[i] != '.';
    return count;
}
#endif

// Appends the significant digits (the first not zero) with wholeDigits of them before the
// separator, as plain text: zeros fill either side, trailing fraction zeros are dropped.
void appendPlain(std::string& out, std::string digits, int wholeDigits)
{
    digits.erase(digits.find_last_not_of('0') + 1);
    if (wholeDigits <= 0) {
        out += "0,";
        out.append(static_cast<std::size_t>(-wholeDigits), '0');
        out += digits;
    } else if (static_cast<std::size_t>(wholeDigits) >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(wholeDigits) - digits.size(), '0');
    } else {
        out += std::string_view(digits).substr(0, static_cast<std::size_t>(wholeDigits));
        out += ',';
        out += std::string_view(digits).substr(static_cast<std::size_t>(wholeDigits));
    }
}

// The exact value rounded to 15 significant digits, for the few values whose shortest form
// is longer. std::to_chars ignores the locale. Scientific form with 14 fraction digits is
// "d.dddddddddddddde+XX".
std::string formatRounded(double value)
{
#if ZERELVO_FLOAT_TO_CHARS
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
#else
    // printf rounds the exact value to nearest, ties to even, as to_chars does; only its
    // decimal point is the locale's, maybe more than one byte, and is put back as '.'.
    char raw[48];
    const int length = std::snprintf(raw, sizeof raw, "%.14e", value);
    const std::string_view rawText(raw, static_cast<std::size_t>(length));
    const std::size_t firstDigit = rawText.front() == '-' ? 1 : 0;
    std::string normal(rawText.substr(0, firstDigit + 1));
    normal += '.';
    normal += rawText.substr(rawText.find('e') - 14); // the fraction digits and the exponent
    std::string_view text(normal);
#endif

    std::string out;
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1); // from_chars takes a minus sign only
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    std::string digits;
    digits += text[0];
    digits += text.substr(2, e - 2);
    appendPlain(out, digits, exponent + 1);
    return out;
}

} // namespace

std::string formatNumber(double value)
{
    if (value == 0)
        return "0"; // also for -0
#if ZERELVO_FLOAT_TO_CHARS
    // The shortest text that reads back as the same double, in plain notation. When it has at
    // most 15 significant digits it is also the value rounded to 15 digits: every decimal of
    // 15 digits survives the trip to a double and back, unless it is subnormal, where fewer
    // digits survive. Nearly every value takes this road; the read-back's always do.
    if (std::fabs(value) < std::numeric_limits<double>::min())
        return formatRounded(value);
    char buffer[400]; // the longest plain form of a double has some 330 characters
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string shortest(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (significantDigits(shortest) > 15)
        return formatRounded(value);
    if (const std::size_t point = shortest.find('.'); point != std::string::npos)
        shortest[point] = ',';
    return shortest;
#else
    return formatRounded(value); // the same text for every value, as said above, only slower
#endif
}

std::string formatDecimal(Decimal value)
{
    if (value.significand == 0)
        return "0";
    const std::string digits = std::to_string(value.significand);
    std::string out;
    appendPlain(out, digits, static_cast<int>(digits.size()) + value.exponent);
    return out;
}

} // namespace band
