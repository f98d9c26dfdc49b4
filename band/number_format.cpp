#include "band/number_format.h"

#include <charconv>
#include <string_view>

namespace band {

std::string formatNumber(double value)
{
    if (value == 0)
        return "0"; // also for -0

    // std::to_chars ignores the locale. Scientific form with 14 fraction digits gives exactly
    // 15 significant digits, rounded to nearest: "d.dddddddddddddde+XX".
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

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
    digits.erase(digits.find_last_not_of('0') + 1); // the first digit is never zero

    const int wholeDigits = exponent + 1; // digits before the separator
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
    return out;
}

} // namespace band
