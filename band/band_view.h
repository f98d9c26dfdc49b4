#pragma once
// One band on the screen: its name label and its indicator over the resistor picture.

#include "band/colour_table.h"
#include "band/controls.h"

#include <array>
#include <cstddef>

namespace band {

struct BandView {
    Label& name;
    Panel& indicator;
};

// Shows an entry on a band: the name first, then the colour. Both always come from one entry.
inline void showEntry(const BandView& band, const BandColour& entry)
{
    band.name.setCaption(entry.name);
    band.indicator.setColour(entry.colour);
}

// Shows or hides every band of a page at once.
template <std::size_t N>
void showBands(const std::array<BandView, N>& bands, bool visible)
{
    for (const BandView& band : bands)
        band.indicator.setVisible(visible);
}

// What an empty value leaves of a page's bands: no names and empty model fields. The
// indicators keep their colours: a band shown again keeps its last colour until rewritten.
template <std::size_t N, std::size_t F>
void emptyBands(const std::array<BandView, N>& bands, const std::array<Edit*, F>& fields)
{
    for (const BandView& band : bands)
        band.name.setCaption({});
    for (Edit* field : fields)
        field->clear();
}

// The model-field text of digit d, "0" to "9".
inline std::string_view digitText(int d)
{
    static constexpr std::string_view kDigits = "0123456789";
    return kDigits.substr(static_cast<std::size_t>(d), 1);
}

// Shows digit d on a digit band and stores its digit text in the band's model field.
inline void showDigit(const BandView& band, Edit& field, int d)
{
    showEntry(band, digitEntry(d));
    field.setText(digitText(d));
}

// Shows the multiplier 10^k on the multiplier band and stores its text in the model field.
inline void showMultiplier(const BandView& band, Edit& field, int k)
{
    const BandColour& entry = multiplierEntry(k);
    showEntry(band, entry);
    field.setText(entry.multiplierText);
}

} // namespace band
