#include "band/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

// Floating-point std::to_chars came late to some standard libraries: libc++ has it from 14 on,
// emscripten's is 13. Without it every number is rounded to 15 digits from its exact decimal
// expansion (scientificText below), which gives the same text (formatNumber below) with no C
// library's printf, the largest piece of code a page would otherwise carry for it. The tests
// build that fallback natively too (tests/band), by defining this as 0.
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

#if !ZERELVO_FLOAT_TO_CHARS
// A whole number of any size, in base 10^9 limbs, least significant first.
class Whole {
public:
    explicit Whole(std::uint64_t value)
    {
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    // Times factor, which is at most kBase.
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        if (carry != 0)
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    // Times base to the power, with base^step at most kBase.
    void multiplyPower(std::uint32_t base, int power, int step)
    {
        std::uint32_t chunk = 1;
        for (int i = 0; i < step; ++i)
            chunk *= base;
        for (; power >= step; power -= step)
            multiply(chunk);
        for (; power > 0; --power)
            multiply(base);
    }

    std::string digits() const
    {
        std::string text = std::to_string(m_limbs.back());
        for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> m_limbs;
};

// The scientific form with 14 fraction digits, "d.dddddddddddddde+XX" (or e-XX), of a finite,
// non-zero value: its exact decimal digits, rounded to 15 to nearest, ties to even, as
// to_chars and a correct printf round.
std::string scientificText(double value)
{
    std::string text = value < 0 ? "-" : "";
    // |value| = significand x 2^power exactly: a double has 53 bits of significand.
    int power = 0;
    const double fraction = std::frexp(std::fabs(value), &power);
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    power -= 53;
    while ((significand & 1) == 0) {
        significand >>= 1;
        ++power;
    }
    // Then |value| = whole x 10^tens: x 2^power for a positive power, x 5^-power / 10^-power
    // for a negative one.
    Whole whole(significand);
    int tens = 0;
    if (power > 0) {
        whole.multiplyPower(2, power, 29);
    } else {
        whole.multiplyPower(5, -power, 12);
        tens = power;
    }
    std::string digits = whole.digits();
    int exponent = static_cast<int>(digits.size()) - 1 + tens; // of the first digit
    if (digits.size() > 15) {
        const char next = digits[15];
        const bool beyond = digits.find_first_not_of('0', 16) != std::string::npos;
        const bool odd = (digits[14] - '0') % 2 == 1;
        digits.resize(15);
        if (next > '5' || (next == '5' && (beyond || odd))) {
            std::size_t at = 15;
            while (at > 0 && digits[at - 1] == '9')
                digits[--at] = '0';
            if (at == 0) {
                digits.insert(digits.begin(), '1'); // 9.99... rounds up to 10.0...
                digits.pop_back();
                ++exponent;
            } else {
                ++digits[at - 1];
            }
        }
    }
    digits.append(15 - digits.size(), '0');
    text += digits.front();
    text += '.';
    text.append(digits, 1);
    text += exponent < 0 ? "e-" : "e+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}
#endif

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
    const std::string scientific = scientificText(value);
    std::string_view text(scientific);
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
    // digits survive. Nearly every value takes this way; the read-back's always do.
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
