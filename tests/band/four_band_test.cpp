#include "band/model_form.h"

#include <gtest/gtest.h>

namespace band {
namespace {

struct FourBandCase {
    const char* value;
    const char* renk1;
    const char* renk2;
    const char* renk3;
    const char* bant1;
    const char* bant2;
    const char* bant3;
    const char* ohhm;
};

void PrintTo(const FourBandCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class FourBandTable : public testing::TestWithParam<FourBandCase> {};

TEST_P(FourBandTable, BandsFieldsAndReadBack)
{
    const FourBandCase& c = GetParam();
    ModelForm form;
    form.Edit1.setText(c.value);
    form.tickAll();

    EXPECT_EQ(form.renk1.caption(), c.renk1);
    EXPECT_EQ(form.renk2.caption(), c.renk2);
    EXPECT_EQ(form.renk3.caption(), c.renk3);
    EXPECT_EQ(form.renk4.caption(), "Altın");
    EXPECT_EQ(form.bant1.text(), c.bant1);
    EXPECT_EQ(form.bant2.text(), c.bant2);
    EXPECT_EQ(form.bant3.text(), c.bant3);
    EXPECT_EQ(form.ohhm.caption(), c.ohhm);
    // Each band's colour is its name's colour.
    EXPECT_EQ(form.Panel1.colour(), entryByName(c.renk1)->colour);
    EXPECT_EQ(form.Panel2.colour(), entryByName(c.renk2)->colour);
    EXPECT_EQ(form.Panel3.colour(), entryByName(c.renk3)->colour);
    for (const ModelPanel* panel : {&form.Panel1, &form.Panel2, &form.Panel3, &form.Panel4})
        EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(form.Timer1.enabled());
}

// clang-format off: one case a line
INSTANTIATE_TEST_SUITE_P(
    Values, FourBandTable,
    testing::Values(
        FourBandCase{"0", "Siyah", "Siyah", "Altın", "0", "0", "0,1", "0 ohm"},
        FourBandCase{"5", "Yeşil", "Siyah", "Altın", "5", "0", "0,1", "5 ohm"},
        FourBandCase{"05", "Siyah", "Yeşil", "Siyah", "0", "5", "1", "5 ohm"},
        FourBandCase{"47", "Sarı", "Mor", "Siyah", "4", "7", "1", "47 ohm"},
        FourBandCase{"470", "Sarı", "Mor", "Kahverengi", "4", "7", "10", "470 ohm"},
        FourBandCase{"4700", "Sarı", "Mor", "Kırmızı", "4", "7", "100", "4700 ohm"},
        FourBandCase{"999", "Beyaz", "Beyaz", "Kahverengi", "9", "9", "10", "990 ohm"},
        FourBandCase{"1234", "Kahverengi", "Kırmızı", "Kırmızı", "1", "2", "100", "1200 ohm"},
        FourBandCase{"007", "Siyah", "Siyah", "Kahverengi", "0", "0", "10", "0 ohm"},
        FourBandCase{"12345", "Kahverengi", "Kırmızı", "Turuncu", "1", "2", "1000", "12000 ohm"},
        FourBandCase{"123456", "Kahverengi", "Kırmızı", "Sarı", "1", "2", "10000", "120000 ohm"},
        FourBandCase{"1234567", "Kahverengi", "Kırmızı", "Yeşil", "1", "2", "100000", "1200000 ohm"},
        FourBandCase{"12345678", "Kahverengi", "Kırmızı", "Mavi", "1", "2", "1000000", "12000000 ohm"},
        FourBandCase{"99999999", "Beyaz", "Beyaz", "Mavi", "9", "9", "1000000", "99000000 ohm"}));
// clang-format on

class FourBand : public testing::Test {
protected:
    ModelForm form;
};

TEST_F(FourBand, DeletingTheLastDigitRewritesEveryBand)
{
    form.Edit1.setText("47");
    form.Edit1.setText("4");
    form.tickAll();
    EXPECT_EQ(form.renk1.caption(), "Sarı");
    EXPECT_EQ(form.renk2.caption(), "Siyah");
    EXPECT_EQ(form.renk3.caption(), "Altın");
    EXPECT_EQ(form.bant2.text(), "0");
    EXPECT_EQ(form.bant3.text(), "0,1");
    EXPECT_EQ(form.ohhm.caption(), "4 ohm");
}

TEST_F(FourBand, EmptyingTheValueHidesAndEmptiesButKeepsColoursAndSelector)
{
    form.ComboBox1.setText(form.ComboBox1.item(7));
    form.Edit1.setText("47");
    form.tickAll();
    form.ComboBox1.setText(form.ComboBox1.item(2));
    form.Edit1.clear();

    for (const ModelPanel* panel : {&form.Panel1, &form.Panel2, &form.Panel3, &form.Panel4})
        EXPECT_FALSE(panel->visible());
    for (const ModelLabel* label : {&form.renk1, &form.renk2, &form.renk3, &form.renk4})
        EXPECT_EQ(label->caption(), "");
    for (const ModelEdit* field : {&form.bant1, &form.bant2, &form.bant3})
        EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(form.Timer1.enabled());
    EXPECT_EQ(form.ComboBox1.index(), 2);
    // Hidden indicators keep their colours for the next value.
    EXPECT_EQ(form.Panel1.colour(), digitEntry(4).colour);
    EXPECT_EQ(form.Panel4.colour(), entryByName("Mavi")->colour);
    // The read-back follows on its next tick, not before.
    EXPECT_EQ(form.ohhm.caption(), "47 ohm");
    form.tickAll();
    EXPECT_EQ(form.ohhm.caption(), "");
}

TEST_F(FourBand, EveryNonEmptyChangePutsTheSelectorBackToFivePercentAtOnce)
{
    form.Edit1.setText("4");
    form.Edit1.clear();
    form.ComboBox1.setText("K = ± % 10 Tolerans");
    EXPECT_EQ(form.renk4.caption(), "Gümüş");

    form.Edit1.setText("4");
    EXPECT_EQ(form.ComboBox1.text(), "J = ± % 5  Tolerans");
    EXPECT_EQ(form.ComboBox1.index(), kDefaultToleranceIndex);
    EXPECT_EQ(form.renk4.caption(), "Altın");
    EXPECT_EQ(form.Panel4.colour(), entryByName("Altın")->colour);
    EXPECT_TRUE(form.Timer1.enabled());
}

TEST_F(FourBand, TypingMoreDigitsWritesOnlyWhatChanges)
{
    form.Edit1.setText("47");
    const int selectorWrites = form.ComboBox1.writes();
    const int timerWrites = form.Timer1.writes();
    const int band1Writes = form.renk1.writes() + form.Panel1.writes() + form.bant1.writes();
    form.Edit1.setText("470");
    EXPECT_EQ(form.ComboBox1.writes(), selectorWrites);
    EXPECT_EQ(form.Timer1.writes(), timerWrites);
    EXPECT_EQ(form.renk1.writes() + form.Panel1.writes() + form.bant1.writes(), band1Writes);
}

struct NonDigitCase {
    const char* before;
    const char* after;
    const char* renk1;
    const char* renk2;
    const char* renk3;
    const char* bant1;
    const char* bant2;
    const char* bant3;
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
    form.Edit1.setText(c.before);
    form.Edit1.setText(c.after);
    EXPECT_EQ(form.renk1.caption(), c.renk1);
    EXPECT_EQ(form.renk2.caption(), c.renk2);
    EXPECT_EQ(form.renk3.caption(), c.renk3);
    EXPECT_EQ(form.bant1.text(), c.bant1);
    EXPECT_EQ(form.bant2.text(), c.bant2);
    EXPECT_EQ(form.bant3.text(), c.bant3);
    EXPECT_TRUE(form.Panel1.visible());
    EXPECT_TRUE(form.Timer1.enabled());
}

// clang-format off: one case a line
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
