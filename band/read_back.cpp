#include "band/read_back.h"

#include "band/band_code.h"
#include "band/characters.h"
#include "band/colour_table.h"
#include "band/number_format.h"
#include "band/tolerance.h"

#include <array>
#include <cassert>

namespace band {
namespace {

// The texts of the digit fields and of the multiplier field, valid until the next write to them.
struct FieldTexts {
    std::array<std::string_view, 4> texts;
    std::size_t digitCount;

    std::span<const std::string_view> digits() const { return {texts.data(), digitCount}; }
    std::string_view multiplier() const { return texts[digitCount]; }
};

FieldTexts fieldTexts(std::span<Edit* const> fields)
{
    assert(!fields.empty() && fields.size() <= 4);
    FieldTexts out{{}, fields.size() - 1};
    for (std::size_t i = 0; i < fields.size(); ++i)
        out.texts[i] = fields[i]->text();
    return out;
}

} // namespace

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
    text += kOhm;
    return text;
}

void readBack(std::span<Edit* const> fields, Label& label)
{
    const FieldTexts texts = fieldTexts(fields);
    const std::optional<std::string> text = readBackText(texts.digits(), texts.multiplier());
    label.setCaption(text ? std::string_view(*text) : std::string_view());
}

std::optional<Decimal> readBackValue(std::span<const std::string_view> digits, std::string_view multiplier)
{
    Decimal value;
    for (std::string_view text : digits) {
        const std::optional<int> d = digitOf(text);
        if (!d)
            return std::nullopt;
        value.significand = value.significand * 10 + *d;
    }
    const BandColour* entry = entryByMultiplierText(multiplier);
    const std::optional<int> power = entry ? powerOf(*entry) : std::nullopt;
    if (!power)
        return std::nullopt;
    value.exponent = *power;
    return value;
}

std::optional<SeriesCheck> readBackCheck(std::span<Edit* const> fields, const Selector& tolerance)
{
    const FieldTexts texts = fieldTexts(fields);
    const std::optional<Decimal> value = readBackValue(texts.digits(), texts.multiplier());
    const ToleranceItem* item = toleranceItem(tolerance.text());
    if (!value || !item)
        return std::nullopt;
    return checkSeries(*value, item->series, item->hundredthsOfPercent);
}

} // namespace band
