#include "band/four_band.h"

#include "band/characters.h"

#include <algorithm>

namespace band {

void encodeFourBand(const FourBandPage& page)
{
    std::array<std::string_view, 2> leading;
    const std::size_t n = splitLeading(page.value.text(), leading);
    // Taken before any write: the writes below may run other handlers.
    const std::optional<int> d1 = digitOf(leading[0]);
    const std::optional<int> d2 = digitOf(leading[1]);
    Edit& bant1 = *page.fields[0];
    Edit& bant2 = *page.fields[1];
    Edit& bant3 = *page.fields[2];

    if (n == 0) {
        showBands(page.bands, false);
        page.tolerancePolling.setEnabled(false);
        emptyBands(page.bands, page.fields);
        return;
    }

    page.tolerancePolling.setEnabled(true);
    // Raises the selector's change event at once when it held another item.
    page.tolerance.setText(page.tolerance.item(kDefaultToleranceIndex));
    showBands(page.bands, true);

    if (n == 1) {
        // One digit d is coded d, 0, x0,1.
        if (d1) {
            showDigit(page.bands[0], bant1, *d1);
            showDigit(page.bands[1], bant2, 0);
            showMultiplier(page.bands[2], bant3, -1);
        }
        return;
    }

    if (d1)
        showDigit(page.bands[0], bant1, *d1);
    if (n == 2) {
        if (d2) {
            showDigit(page.bands[1], bant2, *d2);
            showMultiplier(page.bands[2], bant3, 0);
        }
        return;
    }
    if (d2)
        showDigit(page.bands[1], bant2, *d2);
    // The characters after the second count only by their number, whatever they are.
    const int k = static_cast<int>(std::min<std::size_t>(n - 2, 6));
    showMultiplier(page.bands[2], bant3, k);
}

} // namespace band
