#include "band/testing/model_form.h"
#include "tests/band/encoder_tables.h"

#include <gtest/gtest.h>

namespace band {

// A row is named by its value; found beside its type, as GoogleTest looks for it.
void PrintTo(const FourBandCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

namespace {

class FourBandTable : public testing::TestWithParam<FourBandCase> {};

TEST_P(FourBandTable, BandsFieldsAndReadBack)
{
    const FourBandCase& c = GetParam();
    ModelForm form;
    form.fourBand.value.setText(c.value);
    form.tickAll();

    EXPECT_EQ(form.fourBand.names[0].caption(), c.name1);
    EXPECT_EQ(form.fourBand.names[1].caption(), c.name2);
    EXPECT_EQ(form.fourBand.names[2].caption(), c.name3);
    EXPECT_EQ(form.fourBand.names[3].caption(), "Altın");
    EXPECT_EQ(form.fourBand.fields[0].text(), c.field1);
    EXPECT_EQ(form.fourBand.fields[1].text(), c.field2);
    EXPECT_EQ(form.fourBand.fields[2].text(), c.field3);
    EXPECT_EQ(form.fourBand.readBack.caption(), c.readBack);
    // Each band's colour is its name's colour.
    EXPECT_EQ(form.fourBand.indicators[0].colour(), entryByName(c.name1)->colour);
    EXPECT_EQ(form.fourBand.indicators[1].colour(), entryByName(c.name2)->colour);
    EXPECT_EQ(form.fourBand.indicators[2].colour(), entryByName(c.name3)->colour);
    for (const ModelPanel* panel : {&form.fourBand.indicators[0], &form.fourBand.indicators[1],
                                    &form.fourBand.indicators[2], &form.fourBand.indicators[3]})
        EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(form.fourBand.tolerancePolling.enabled());
}

INSTANTIATE_TEST_SUITE_P(Values, FourBandTable, testing::ValuesIn(kFourBandTable));

class FourBand : public testing::Test {
protected:
    ModelForm form;
};

TEST_F(FourBand, DeletingTheLastDigitRewritesEveryBand)
{
    form.fourBand.value.setText("47");
    form.fourBand.value.setText("4");
    form.tickAll();
    EXPECT_EQ(form.fourBand.names[0].caption(), "Sarı");
    EXPECT_EQ(form.fourBand.names[1].caption(), "Siyah");
    EXPECT_EQ(form.fourBand.names[2].caption(), "Altın");
    EXPECT_EQ(form.fourBand.fields[1].text(), "0");
    EXPECT_EQ(form.fourBand.fields[2].text(), "0,1");
    EXPECT_EQ(form.fourBand.readBack.caption(), "4 ohm");
}

TEST_F(FourBand, EmptyingTheValueHidesAndEmptiesButKeepsColoursAndSelector)
{
    form.fourBand.tolerance.setText(form.fourBand.tolerance.item(7));
    form.fourBand.value.setText("47");
    form.tickAll();
    form.fourBand.tolerance.setText(form.fourBand.tolerance.item(2));
    form.fourBand.value.clear();

    for (const ModelPanel* panel : {&form.fourBand.indicators[0], &form.fourBand.indicators[1],
                                    &form.fourBand.indicators[2], &form.fourBand.indicators[3]})
        EXPECT_FALSE(panel->visible());
    for (const ModelLabel* label :
         {&form.fourBand.names[0], &form.fourBand.names[1], &form.fourBand.names[2], &form.fourBand.names[3]})
        EXPECT_EQ(label->caption(), "");
    for (const ModelEdit* field :
         {&form.fourBand.fields[0], &form.fourBand.fields[1], &form.fourBand.fields[2]})
        EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(form.fourBand.tolerancePolling.enabled());
    EXPECT_EQ(form.fourBand.tolerance.index(), 2);
    // Hidden indicators keep their colours for the next value.
    EXPECT_EQ(form.fourBand.indicators[0].colour(), digitEntry(4).colour);
    EXPECT_EQ(form.fourBand.indicators[3].colour(), entryByName("Mavi")->colour);
    // The read-back follows on its next tick, not before.
    EXPECT_EQ(form.fourBand.readBack.caption(), "47 ohm");
    form.tickAll();
    EXPECT_EQ(form.fourBand.readBack.caption(), "");
}

TEST_F(FourBand, EveryNonEmptyChangePutsTheSelectorBackToFivePercentAtOnce)
{
    form.fourBand.value.setText("4");
    form.fourBand.value.clear();
    form.fourBand.tolerance.setText("K = ± % 10 Tolerans");
    EXPECT_EQ(form.fourBand.names[3].caption(), "Gümüş");

    form.fourBand.value.setText("4");
    EXPECT_EQ(form.fourBand.tolerance.text(), "J = ± % 5  Tolerans");
    EXPECT_EQ(form.fourBand.tolerance.index(), kDefaultToleranceIndex);
    EXPECT_EQ(form.fourBand.names[3].caption(), "Altın");
    EXPECT_EQ(form.fourBand.indicators[3].colour(), entryByName("Altın")->colour);
    EXPECT_TRUE(form.fourBand.tolerancePolling.enabled());
}

TEST_F(FourBand, TypingMoreDigitsWritesOnlyWhatChanges)
{
    form.fourBand.value.setText("47");
    const int selectorWrites = form.fourBand.tolerance.writes();
    const int timerWrites = form.fourBand.tolerancePolling.writes();
    const int band1Writes = form.fourBand.names[0].writes() + form.fourBand.indicators[0].writes() +
                            form.fourBand.fields[0].writes();
    form.fourBand.value.setText("470");
    EXPECT_EQ(form.fourBand.tolerance.writes(), selectorWrites);
    EXPECT_EQ(form.fourBand.tolerancePolling.writes(), timerWrites);
    EXPECT_EQ(form.fourBand.names[0].writes() + form.fourBand.indicators[0].writes() +
                  form.fourBand.fields[0].writes(),
              band1Writes);
}

struct NonDigitCase {
    const char* before;
    const char* after;
    const char* name1;
    const char* name2;
    const char* name3;
    const char* field1;
    const char* field2;
    const char* field3;
};

void PrintTo(const NonDigitCase& c, std::ostream* os)
{
    *os << '"' << c.before << "\" then \"" << c.after << '"';
}

class FourBandNonDigit : public testing::TestWithParam<NonDigitCase> {};

// A character that is no digit leaves the bands it decides as they were.
TEST_P(FourBandNonDigit, LeavesTheBandsItDecides)
{
    const NonDigitCase& c = GetParam();
    ModelForm form;
    form.fourBand.value.setText(c.before);
    form.fourBand.value.setText(c.after);
    EXPECT_EQ(form.fourBand.names[0].caption(), c.name1);
    EXPECT_EQ(form.fourBand.names[1].caption(), c.name2);
    EXPECT_EQ(form.fourBand.names[2].caption(), c.name3);
    EXPECT_EQ(form.fourBand.fields[0].text(), c.field1);
    EXPECT_EQ(form.fourBand.fields[1].text(), c.field2);
    EXPECT_EQ(form.fourBand.fields[2].text(), c.field3);
    EXPECT_TRUE(form.fourBand.indicators[0].visible());
    EXPECT_TRUE(form.fourBand.tolerancePolling.enabled());
}

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(
    Texts, FourBandNonDigit,
    testing::Values(
        // One non-digit into an empty field: indicators show, nothing else is written.
        NonDigitCase{"", "a", "", "", "", "", "", ""}, NonDigitCase{"", "ç", "", "", "", "", "", ""},
        NonDigitCase{"47", "k", "Sarı", "Mor", "Siyah", "4", "7", "1"},
        // Second character no digit: band 1 only.
        NonDigitCase{"47", "5x", "Yeşil", "Mor", "Siyah", "5", "7", "1"},
        NonDigitCase{"47", "5€", "Yeşil", "Mor", "Siyah", "5", "7", "1"},
        // Three characters, second no digit: bands 1 and 3, band 2 kept.
        NonDigitCase{"47", "5,7", "Yeşil", "Mor", "Kahverengi", "5", "7", "10"},
        // Whatever follows the second character only counts.
        NonDigitCase{"", "47k€\xff", "Sarı", "Mor", "Turuncu", "4", "7", "1000"},
        // A multi-byte letter is one character, not two or three.
        NonDigitCase{"", "4ç", "Sarı", "", "", "4", "", ""},
        NonDigitCase{"", "4😀7", "Sarı", "", "Kahverengi", "4", "", "10"},
        // More characters than the field allows: the multiplier stops at blue.
        NonDigitCase{"", "123456789012", "Kahverengi", "Kırmızı", "Mavi", "1", "2", "1000000"}));
// clang-format on

} // namespace
} // namespace band
