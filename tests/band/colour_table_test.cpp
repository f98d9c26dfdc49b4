/*
 * Checks the table that ties each band colour to its name, digit and multiplier, and the lookups
 * that go back from a name, a colour or a multiplier text to an entry. A lookup returns a pointer
 * to the table's own entry, or null when nothing matches, so the tests compare addresses and not
 * just contents.
 */
#include "band/colour_table.h"

#include <gtest/gtest.h>

#include <set>

namespace band {
namespace {

TEST(ColourTable, DigitsInOrderWithTheirColours)
{
    // Colours are 0x00BBGGRR, red in the low byte: Kırmızı is 0x000000FF and Mavi 0x00FF0000.
    const struct {
        const char* name;
        Colour colour;
    } expected[] = {
        {"Siyah", 0x00000000}, {"Kahverengi", 0x00000080}, {"Kırmızı", 0x000000FF}, {"Turuncu", 0x000080FF},
        {"Sarı", 0x0000FFFF},  {"Yeşil", 0x0006C61A},      {"Mavi", 0x00FF0000},    {"Mor", 0x00971AA2},
        {"Gri", 0x00C0C0C0},   {"Beyaz", 0x00FFFFFF},
    };
    for (int d = 0; d <= 9; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(digitEntry(d).name, expected[d].name);
        EXPECT_EQ(digitEntry(d).colour, expected[d].colour);
        EXPECT_EQ(digitEntry(d).digit, d);
    }
}

TEST(ColourTable, MultipliersFromSilverToBlue)
{
    // k is the power of ten, so -2 stands for 0.01. The text uses a decimal comma, which is why
    // "0.1" finds nothing below.
    const struct {
        int k;
        const char* name;
        const char* text;
        double value;
    } expected[] = {
        {-2, "Gümüş", "0,01", 0.01}, {-1, "Altın", "0,1", 0.1},   {0, "Siyah", "1", 1},
        {1, "Kahverengi", "10", 10}, {2, "Kırmızı", "100", 100},  {3, "Turuncu", "1000", 1000},
        {4, "Sarı", "10000", 1e4},   {5, "Yeşil", "100000", 1e5}, {6, "Mavi", "1000000", 1e6},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.k);
        const BandColour& entry = multiplierEntry(e.k);
        EXPECT_EQ(entry.name, e.name);
        EXPECT_EQ(entry.multiplierText, e.text);
        // An exact comparison of doubles: the table has to hold the same value as the literal, not
        // a rounded neighbour.
        EXPECT_EQ(entry.multiplier, e.value);
        EXPECT_EQ(entryByMultiplierText(e.text), &entry);
    }
    EXPECT_EQ(entryByMultiplierText(""), nullptr);
    EXPECT_EQ(entryByMultiplierText("0.1"), nullptr);
}

TEST(ColourTable, TheColoursThatAreEasyToSwap)
{
    const Colour gri = entryByName("Gri")->colour;
    const Colour gumus = entryByName("Gümüş")->colour;
    const Colour renksiz = entryByName("- (Renksiz)")->colour;
    EXPECT_EQ(gri, 0x00C0C0C0u);
    EXPECT_EQ(gumus, 0x00DDDDDDu);
    EXPECT_EQ(renksiz, 0x00EAE3E7u);
    EXPECT_EQ(entryByName("Altın")->colour, 0x007AC1C7u);
    // The low byte of 0x007AC1C7 is C7, 199; the blue byte of 0x00EAE3E7 is EA, 234. Swapped
    // channels would fail here.
    EXPECT_EQ(redOf(entryByName("Altın")->colour), 199);
    EXPECT_EQ(blueOf(renksiz), 234);
    EXPECT_NE(renksiz, entryByName("Beyaz")->colour);
}

TEST(ColourTable, ThirteenDistinctNamesInUtf8)
{
    std::set<std::string_view> names;
    for (const BandColour& entry : colourTable()) {
        names.insert(entry.name);
        EXPECT_EQ(entryByName(entry.name), &entry);
    }
    // The ten digits plus Altın, Gümüş and "- (Renksiz)". Names are unique, so Siyah as digit 0
    // and as multiplier 1 is one shared entry.
    EXPECT_EQ(names.size(), 13u);
    // Dotless ı three times; ş at the end.
    EXPECT_EQ(digitEntry(2).name, "K\u0131rm\u0131z\u0131");
    EXPECT_EQ(multiplierEntry(-2).name, "G\u00fcm\u00fc\u015f");
    EXPECT_EQ(entryByName("kırmızı"), nullptr); // case-sensitive
    EXPECT_EQ(entryByName("Renksiz"), nullptr);
}

TEST(ColourTable, EachColourNamesOneEntry)
{
    // What a screen reader says of a band indicator comes from its colour alone.
    for (const BandColour& entry : colourTable())
        EXPECT_EQ(entryByColour(entry.colour), &entry) << entry.name;
    EXPECT_EQ(entryByColour(rgb(1, 2, 3)), nullptr);
}

} // namespace
} // namespace band
