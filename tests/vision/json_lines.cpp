/*
 * Assembles JSON by appending text: strings go through jsonString, while numbers are built from
 * integers, so the locale cannot change the decimal point. jsonLine calls toleranceText and
 * ohmText for each proposal. A reading without proposals still yields a complete object with an
 * empty array.
 */
#include "tests/vision/json_lines.h"

#include "band/characters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vision::testing {
using band::jsonString;

std::string toleranceText(const band::ToleranceItem& item)
{
    std::string_view text = item.text;
    // "J = ± % 5  Tolerans" has two spaces before the word: cutting at " Tolerans" leaves one,
    // which the loop trims.
    text.remove_prefix(text.find('=') + 2);
    text = text.substr(0, text.find(" Tolerans"));
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

std::string ohmText(band::Decimal value)
{
    value = band::normalised(value);
    std::string digits = std::to_string(value.significand);
    // Zero is written alone, since appended zeros would give 00, which JSON forbids.
    if (value.exponent >= 0)
        return value.significand == 0 ? "0"
                                      : digits + std::string(static_cast<std::size_t>(value.exponent), '0');
    const auto point = static_cast<std::size_t>(-value.exponent);
    // 47 with exponent -2 is padded to 047, so a digit stands before the point: 0.47.
    if (digits.size() <= point)
        digits.insert(0, point - digits.size() + 1, '0');
    digits.insert(digits.size() - point, ".");
    return digits;
}

std::string jsonLine(std::string_view file, const Reading& reading)
{
    std::string line = "{\"file\": " + jsonString(file) + ", \"proposals\": [";
    for (std::size_t i = 0; i < reading.proposals.size(); ++i) {
        const Proposal& p = reading.proposals[i];
        line += i ? ", {\"colours\": [" : "{\"colours\": [";
        for (std::size_t b = 0; b < p.bands.size(); ++b)
            line += (b ? ", " : "") + jsonString(p.bands[b].colour->name);
        // In thousandths, by hand: printf would write a decimal comma under a Turkish locale.
        const long thousandths = std::lround(std::clamp(p.score, 0.0, 1.0) * 1000);
        char score[48];
        // 0.0456 becomes 46 thousandths; the padding makes that 0.046, not 0.46.
        std::snprintf(score, sizeof score, "%ld.%03ld", thousandths / 1000, thousandths % 1000);
        line += "], \"ohm\": " + ohmText(p.value) +
                ", \"tolerance\": " + jsonString(toleranceText(*p.tolerance)) + ", \"score\": " + score + "}";
    }
    return line + "]}";
}

std::string jsonError(std::string_view file, std::string_view error)
{
    return "{\"file\": " + jsonString(file) + ", \"error\": " + jsonString(error) + "}";
}

} // namespace vision::testing
