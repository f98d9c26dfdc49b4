// Over the whole input space: whatever an encoder writes reads back as the typed value cut
// to its leading digits (two on the four-band page, three on the five-band page), worked out
// here with string arithmetic alone, without the encoders' tables or any floating point.

#include "band/testing/model_form.h"

#include <gtest/gtest.h>

#include <string>

namespace band {
namespace {

// The value with every digit after the first `kept` replaced by 0, without leading zeros.
std::string cutValue(const std::string& value, std::size_t kept)
{
    std::string cut = value.substr(0, kept) + std::string(value.size() - std::min(kept, value.size()), '0');
    const std::size_t first = cut.find_first_not_of('0');
    return first == std::string::npos ? "0" : cut.substr(first);
}

// Every digit string of length `length`, visited by its first `prefixLength` digits; the
// rest is filled from a fixed pattern so that what follows the prefix varies too.
template <typename Visit>
void forEachValue(std::size_t prefixLength, Visit visit)
{
    static const std::string kFill = "5973108642";
    for (std::size_t length = 1; length <= 8; ++length) {
        const std::size_t prefix = std::min(prefixLength, length);
        int combinations = 1;
        for (std::size_t i = 0; i < prefix; ++i)
            combinations *= 10;
        for (int p = 0; p < combinations; ++p) {
            std::string value = std::to_string(p);
            value.insert(0, prefix - value.size(), '0');
            value += kFill.substr(static_cast<std::size_t>(p % 10), length - prefix);
            visit(value);
        }
    }
}

TEST(RoundTrip, FourBandReadsBackTheValueCutToTwoDigits)
{
    ModelForm form;
    int checked = 0;
    forEachValue(2, [&](const std::string& value) {
        form.fourBand.value.setText(value);
        form.tickFourBandReadBack();
        ASSERT_EQ(form.fourBand.readBack.caption(), cutValue(value, 2) + " ohm") << value;
        ++checked;
    });
    EXPECT_EQ(checked, 10 + 7 * 100);
}

TEST(RoundTrip, FiveBandReadsBackTheValueCutToThreeDigits)
{
    ModelForm form;
    forEachValue(3, [&](const std::string& value) {
        form.fiveBand.value.setText(value);
        form.tickFiveBandReadBack();
        ASSERT_EQ(form.fiveBand.readBack.caption(), cutValue(value, 3) + " ohm") << value;
    });
}

TEST(RoundTrip, CutValueItself)
{
    EXPECT_EQ(cutValue("999", 2), "990");
    EXPECT_EQ(cutValue("007", 2), "0");
    EXPECT_EQ(cutValue("0047", 3), "40"); // 0,0,4 x10
    EXPECT_EQ(cutValue("5", 3), "5");
}

} // namespace
} // namespace band
