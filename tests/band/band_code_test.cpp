// From colours back to a value: for every code a page's bands can show, the text found is coded
// by that page's own encoder as exactly that code, and where no text is found, no digit text of
// at most eight characters is coded so.

#include "band/band_code.h"
#include "band/testing/model_form.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>

namespace band {
namespace {

constexpr std::size_t kLimit = 8; // the value fields' limit

template <std::size_t N>
using Key = std::tuple<std::array<int, N>, int>;

// The code the indicators of a page show, read off their colours as a user reads them.
template <std::size_t N, std::size_t I>
Code<N> shownCode(const std::array<ModelPanel, I>& indicators)
{
    Code<N> code;
    for (std::size_t i = 0; i < N; ++i) {
        const BandColour* entry = entryByColour(indicators[i].colour());
        code.digits[i] = entry && entry->digit ? *entry->digit : -1;
    }
    const BandColour* multiplier = entryByColour(indicators[N].colour());
    code.power = multiplier && powerOf(*multiplier) ? *powerOf(*multiplier) : -99;
    return code;
}

// Every digit text of one to eight characters as the encoders tell them apart: every choice of
// the first N digits, and for the rest, which are only counted, three fillings.
template <std::size_t N, typename Visit>
void forEachText(Visit visit)
{
    static const std::array<std::string, 3> kFills{"00000000", "99999999", "59731086"};
    for (std::size_t n = 1; n <= kLimit; ++n) {
        const std::size_t prefix = std::min(n, N);
        int combinations = 1;
        for (std::size_t i = 0; i < prefix; ++i)
            combinations *= 10;
        for (int p = 0; p < combinations; ++p) {
            std::string head = std::to_string(p);
            head.insert(0, prefix - head.size(), '0');
            for (const std::string& fill : kFills)
                visit(head + fill.substr(0, n - prefix));
        }
    }
}

template <std::size_t N, typename Page, typename Encode>
void checkPage(Page& page, Encode encode)
{
    std::set<Key<N>> reachable;
    forEachText<N>([&](const std::string& text) {
        encode(text);
        const Code<N> code = shownCode<N>(page.indicators);
        reachable.insert({code.digits, code.power});
    });

    int found = 0;
    Code<N> code;
    for (int power = kLowestPower<N>; power <= kHighestPower; ++power) {
        int combinations = 1;
        for (std::size_t i = 0; i < N; ++i)
            combinations *= 10;
        for (int p = 0; p < combinations; ++p) {
            code.power = power;
            for (std::size_t i = 0, rest = static_cast<std::size_t>(p); i < N; ++i, rest /= 10)
                code.digits[N - 1 - i] = static_cast<int>(rest % 10);
            const std::optional<std::string> text = valueText(code, kLimit);
            const bool encodable = reachable.count({code.digits, code.power}) > 0;
            ASSERT_EQ(text.has_value(), encodable) << "power " << power << ", digits " << p;
            if (!text)
                continue;
            ++found;
            encode(*text);
            ASSERT_EQ(shownCode<N>(page.indicators), code) << *text;
        }
    }
    EXPECT_EQ(found, static_cast<int>(reachable.size()));
}

TEST(BandCode, FourBandEveryCodeTheEncoderShowsHasItsTextAndNoOtherDoes)
{
    ModelForm form;
    checkPage<2>(form.fourBand, [&](const std::string& text) { form.fourBand.value.setText(text); });
}

TEST(BandCode, FiveBandEveryCodeTheEncoderShowsHasItsTextAndNoOtherDoes)
{
    ModelForm form;
    checkPage<3>(form.fiveBand, [&](const std::string& text) { form.fiveBand.value.setText(text); });
}

TEST(BandCode, TextsOfCodesAUserSets)
{
    struct FourCase {
        FourBandCode code;
        std::optional<std::string> text;
    };
    const FourCase four[] = {
        {{{1, 0}, 2}, "1000"},        // brown, black, red
        {{{5, 0}, -1}, "5"},          // green, black, gold
        {{{0, 0}, 0}, "00"},          // black at start
        {{{4, 7}, -1}, std::nullopt}, // gold needs a black second band
        {{{9, 9}, 6}, "99000000"},    // blue: eight characters
    };
    for (const FourCase& c : four)
        EXPECT_EQ(valueText(c.code, kLimit), c.text);

    struct FiveCase {
        FiveBandCode code;
        std::optional<std::string> text;
    };
    const FiveCase five[] = {
        {{{1, 0, 0}, 1}, "1000"},        // brown, black, black, brown
        {{{4, 0, 0}, -2}, "4"},          // silver needs black second and third bands
        {{{4, 7, 0}, -2}, std::nullopt}, //
        {{{4, 0, 7}, -2}, std::nullopt}, //
        {{{4, 7, 0}, -1}, "47"},         // gold needs a black third band
        {{{4, 7, 1}, -1}, std::nullopt}, //
        {{{1, 2, 3}, 5}, "12300000"},    // green: eight characters
        {{{1, 2, 3}, 6}, std::nullopt},  // blue would need nine
    };
    for (const FiveCase& c : five)
        EXPECT_EQ(valueText(c.code, kLimit), c.text);
}

TEST(BandCode, PowerOfAMultiplierEntry)
{
    for (int k = -2; k <= 6; ++k)
        EXPECT_EQ(powerOf(multiplierEntry(k)), k);
    EXPECT_EQ(powerOf(digitEntry(7)), std::nullopt); // violet is no multiplier
    EXPECT_EQ(powerOf(*entryByName("- (Renksiz)")), std::nullopt);
}

} // namespace
} // namespace band
