#include "band/read_back.h"

#include "band/characters.h"
#include "band/colour_table.h"
#include "band/number_format.h"

#include <array>
#include <cassert>

namespace band {

std::optional<std::string> readBackText(std::span<const std::string_view> digits, std::string_view multiplier)
{
    // The digit string as an integer; leading zeros are digits like any other ("007" is 7).
    long long number = 0;
    for (std::string_view text : digits) {
        const std::optional<int> d = digitOf(text);
        if (!d)
            return std::nullopt;
        number = number * 10 + *d;
    }
    const BandColour* entry = entryByMultiplierText(multiplier);
    if (!entry)
        return std::nullopt;
    // The exact integer times the nearest double to the multiplier, as the code stands for.
    std::string text = formatNumber(static_cast<double>(number) * entry->multiplier);
    text += " ohm";
    return text;
}

void readBack(std::span<Edit* const> fields, Label& label)
{
    assert(!fields.empty() && fields.size() <= 4);
    std::array<std::string_view, 4> texts;
    for (std::size_t i = 0; i < fields.size(); ++i)
        texts[i] = fields[i]->text();

    const std::span<const std::string_view> digits(texts.data(), fields.size() - 1);
    const std::optional<std::string> text = readBackText(digits, texts[fields.size() - 1]);
    label.setCaption(text ? std::string_view(*text) : std::string_view());
}

} // namespace band
