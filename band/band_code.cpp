#include "band/band_code.h"

#include <algorithm>

namespace band {
namespace {

template <std::size_t N>
std::optional<std::string> textOf(const Code<N>& code, std::size_t maxLength)
{
    const int n = static_cast<int>(N) + code.power;
    if (code.power < kLowestPower<N> || code.power > kHighestPower || n < 1 ||
        n > static_cast<int>(maxLength))
        return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        const int digit = code.digits[i];
        if (digit < 0 || digit > 9)
            return std::nullopt;
        if (i < static_cast<std::size_t>(n))
            text += static_cast<char>('0' + digit);
        else if (digit != 0) // a band past the value's last digit shows the encoder's filling 0
            return std::nullopt;
    }
    // Digits past the N-th count only by their number: zeros, so the value reads back as typed.
    text.append(static_cast<std::size_t>(std::max(0, code.power)), '0');
    return text;
}

} // namespace

std::optional<int> powerOf(const BandColour& entry)
{
    for (int k = kLowestPower<3>; k <= kHighestPower; ++k)
        if (&multiplierEntry(k) == &entry)
            return k;
    return std::nullopt;
}

std::optional<std::string> valueText(const FourBandCode& code, std::size_t maxLength)
{
    return textOf(code, maxLength);
}

std::optional<std::string> valueText(const FiveBandCode& code, std::size_t maxLength)
{
    return textOf(code, maxLength);
}

} // namespace band
