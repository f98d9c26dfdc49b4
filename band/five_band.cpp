#include "band/five_band.h"

#include "band/characters.h"

#include <algorithm>

namespace band {

void encodeFiveBand(const FiveBandPage& page)
{
    std::array<std::string_view, 3> leading;
    const std::size_t n = splitLeading(page.value.text(), leading);
    std::array<std::optional<int>, 3> digits;
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = digitOf(leading[i]);

    if (n == 0) {
        showBands(page.bands, false);
        emptyBands(page.bands, page.fields);
        return;
    }

    showBands(page.bands, true);

    const auto digit = [&](std::size_t band, int d) { showDigit(page.bands[band], *page.fields[band], d); };
    const auto multiplier = [&](int k) { showMultiplier(page.bands[3], *page.fields[3], k); };

    switch (n) {
    case 1: // d, 0, 0 x0,01 reads back as d
        if (digits[0]) {
            digit(0, *digits[0]);
            digit(1, 0);
            digit(2, 0);
            multiplier(-2);
        }
        return;
    case 2: // d1, d2, 0 x0,1
        if (digits[0])
            digit(0, *digits[0]);
        if (digits[1]) {
            digit(1, *digits[1]);
            digit(2, 0);
            multiplier(-1);
        }
        return;
    case 3:
        if (digits[0])
            digit(0, *digits[0]);
        if (digits[1])
            digit(1, *digits[1]);
        if (digits[2]) {
            digit(2, *digits[2]);
            multiplier(0);
        }
        return;
    default:
        for (std::size_t i = 0; i < digits.size(); ++i)
            if (digits[i])
                digit(i, *digits[i]);
        // Characters from the fourth on are counted, never read.
        multiplier(static_cast<int>(std::min<std::size_t>(n - 3, 6)));
        return;
    }
}

} // namespace band
