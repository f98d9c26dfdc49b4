#include "band/testing/model_form.h"
#include "tests/band/encoder_tables.h"

#include <gtest/gtest.h>

namespace band {

// A row is named by its value; found beside its type, as GoogleTest looks for it.
void PrintTo(const FiveBandCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

namespace {

class FiveBandTable : public testing::TestWithParam<FiveBandCase> {};

TEST_P(FiveBandTable, BandsFieldsAndReadBack)
{
    const FiveBandCase& c = GetParam();
    ModelForm form;
    form.fiveBand.value.setText(c.value);
    form.tickAll();

    const ModelLabel* names[] = {&form.fiveBand.names[0], &form.fiveBand.names[1], &form.fiveBand.names[2],
                                 &form.fiveBand.names[3]};
    const ModelPanel* panels[] = {&form.fiveBand.indicators[0], &form.fiveBand.indicators[1],
                                  &form.fiveBand.indicators[2], &form.fiveBand.indicators[3]};
    const ModelEdit* fields[] = {&form.fiveBand.fields[0], &form.fiveBand.fields[1], &form.fiveBand.fields[2],
                                 &form.fiveBand.fields[3]};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(names[i]->caption(), c.names[i]);
        EXPECT_EQ(panels[i]->colour(), entryByName(c.names[i])->colour);
        EXPECT_EQ(fields[i]->text(), c.fields[i]);
        EXPECT_TRUE(panels[i]->visible());
    }
    EXPECT_TRUE(form.fiveBand.indicators[4].visible());
    EXPECT_EQ(form.fiveBand.names[4].caption(), ""); // only the tolerance band writes it
    EXPECT_EQ(form.fiveBand.readBack.caption(), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(Values, FiveBandTable, testing::ValuesIn(kFiveBandTable));

class FiveBand : public testing::Test {
protected:
    ModelForm form;
    const ModelPanel* panels[5] = {&form.fiveBand.indicators[0], &form.fiveBand.indicators[1],
                                   &form.fiveBand.indicators[2], &form.fiveBand.indicators[3],
                                   &form.fiveBand.indicators[4]};
};

TEST_F(FiveBand, EmptyingHidesAllFiveAndEmptiesLabelsFieldsAndReadBack)
{
    form.fiveBand.tolerance.setText("K = ± % 10 Tolerans");
    form.fiveBand.value.setText("470");
    form.tickAll();
    form.fiveBand.value.clear();
    form.tickAll();

    for (const ModelPanel* panel : panels)
        EXPECT_FALSE(panel->visible());
    for (const ModelLabel* label : {&form.fiveBand.names[0], &form.fiveBand.names[1], &form.fiveBand.names[2],
                                    &form.fiveBand.names[3], &form.fiveBand.names[4]})
        EXPECT_EQ(label->caption(), "");
    for (const ModelEdit* field : {&form.fiveBand.fields[0], &form.fiveBand.fields[1],
                                   &form.fiveBand.fields[2], &form.fiveBand.fields[3]})
        EXPECT_EQ(field->text(), "");
    // A stale value beside hidden bands would be a wrong result: the read-back empties too.
    EXPECT_EQ(form.fiveBand.readBack.caption(), "");
    EXPECT_EQ(form.fiveBand.indicators[0].colour(), digitEntry(4).colour);
    EXPECT_EQ(form.fiveBand.indicators[4].colour(), entryByName("Gümüş")->colour);
}

TEST_F(FiveBand, KeepsTheToleranceChoiceAndShowsItsColourAgainWithoutTheName)
{
    form.fiveBand.tolerance.setText("K = ± % 10 Tolerans");
    form.fiveBand.value.setText("47");
    form.fiveBand.value.clear();
    form.fiveBand.value.setText("5");

    EXPECT_EQ(form.fiveBand.tolerance.text(), "K = ± % 10 Tolerans");
    EXPECT_TRUE(form.fiveBand.indicators[4].visible());
    EXPECT_EQ(form.fiveBand.indicators[4].colour(), entryByName("Gümüş")->colour);
    EXPECT_EQ(form.fiveBand.names[4].caption(), "");
    EXPECT_TRUE(form.fourBand.tolerancePolling.enabled()); // never touched by the five-band page
    EXPECT_EQ(form.fourBand.tolerancePolling.writes(), 0);
}

TEST_F(FiveBand, DeletingTheLastDigitRewritesEveryBand)
{
    form.fiveBand.value.setText("47");
    form.fiveBand.value.setText("4");
    EXPECT_EQ(form.fiveBand.names[1].caption(), "Siyah");
    EXPECT_EQ(form.fiveBand.fields[1].text(), "0");
    EXPECT_EQ(form.fiveBand.names[3].caption(), "Gümüş");
    EXPECT_EQ(form.fiveBand.fields[3].text(), "0,01");
}

struct FiveBandNonDigitCase {
    const char* after;
    const char* names[4];
    const char* fields[4];
};

void PrintTo(const FiveBandNonDigitCase& c, std::ostream* os) { *os << "\"123\" then \"" << c.after << '"'; }

class FiveBandNonDigit : public testing::TestWithParam<FiveBandNonDigitCase> {};

// After "123", a text with non-digits leaves the bands those characters decide as they were.
TEST_P(FiveBandNonDigit, LeavesTheBandsItDecides)
{
    const FiveBandNonDigitCase& c = GetParam();
    ModelForm form;
    form.fiveBand.value.setText("123");
    form.fiveBand.value.setText(c.after);
    const ModelLabel* names[] = {&form.fiveBand.names[0], &form.fiveBand.names[1], &form.fiveBand.names[2],
                                 &form.fiveBand.names[3]};
    const ModelEdit* fields[] = {&form.fiveBand.fields[0], &form.fiveBand.fields[1], &form.fiveBand.fields[2],
                                 &form.fiveBand.fields[3]};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(names[i]->caption(), c.names[i]);
        EXPECT_EQ(fields[i]->text(), c.fields[i]);
    }
}

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(
    Texts, FiveBandNonDigit,
    testing::Values(
        FiveBandNonDigitCase{"x", {"Kahverengi", "Kırmızı", "Turuncu", "Siyah"}, {"1", "2", "3", "1"}},
        FiveBandNonDigitCase{"5ş", {"Yeşil", "Kırmızı", "Turuncu", "Siyah"}, {"5", "2", "3", "1"}},
        FiveBandNonDigitCase{"56-", {"Yeşil", "Mavi", "Turuncu", "Siyah"}, {"5", "6", "3", "1"}},
        FiveBandNonDigitCase{"a6b", {"Kahverengi", "Mavi", "Turuncu", "Siyah"}, {"1", "6", "3", "1"}},
        // From four characters on, band 4 counts the rest and is always written.
        FiveBandNonDigitCase{
            "a b c", {"Kahverengi", "Kırmızı", "Turuncu", "Kırmızı"}, {"1", "2", "3", "100"}},
        FiveBandNonDigitCase{"\xc3\xa7\xc3\xa7\xc3\xa7\xc3",
                             {"Kahverengi", "Kırmızı", "Turuncu", "Kahverengi"},
                             {"1", "2", "3", "10"}}));
// clang-format on

} // namespace
} // namespace band
