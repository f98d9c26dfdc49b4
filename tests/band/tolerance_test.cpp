#include "band/testing/model_form.h"

#include <gtest/gtest.h>

namespace band {
namespace {

struct ToleranceCase {
    const char* text;
    const char* colourName;
};

void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ToleranceTable : public testing::TestWithParam<ToleranceCase> {};

TEST_P(ToleranceTable, EachItemPaintsItsColourOnBothPages)
{
    const ToleranceCase& c = GetParam();
    const BandColour* expected = entryByName(c.colourName);
    ASSERT_NE(expected, nullptr);

    ModelForm form;
    // Through another item first, so that every item is a real change.
    for (ModelSelector* selector : {&form.fourBand.tolerance, &form.fiveBand.tolerance}) {
        selector->setText(selector->item(selector->item(0) == c.text ? 1 : 0));
        selector->setText(c.text);
    }
    EXPECT_EQ(form.fourBand.names[3].caption(), c.colourName);
    EXPECT_EQ(form.fourBand.indicators[3].colour(), expected->colour);
    EXPECT_EQ(form.fiveBand.names[4].caption(), c.colourName);
    EXPECT_EQ(form.fiveBand.indicators[4].colour(), expected->colour);
    // Visibility belongs to the encoders.
    EXPECT_FALSE(form.fourBand.indicators[3].visible());
    EXPECT_FALSE(form.fiveBand.indicators[4].visible());
}

// The item texts as the selectors show them: "±" and the double blanks of D, F, G and J.
// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(Items, ToleranceTable,
                         testing::Values(ToleranceCase{"A = ± % 0,05 Tolerans", "Gri"},
                                         ToleranceCase{"B = ± % 0,1 Tolerans", "Mor"},
                                         ToleranceCase{"C = ± % 0,25 Tolerans", "Mavi"},
                                         ToleranceCase{"D = ± % 0,5  Tolerans", "Yeşil"},
                                         ToleranceCase{"F = ± % 1  Tolerans", "Kahverengi"},
                                         ToleranceCase{"G = ± % 2  Tolerans", "Kırmızı"},
                                         ToleranceCase{"J = ± % 5  Tolerans", "Altın"},
                                         ToleranceCase{"K = ± % 10 Tolerans", "Gümüş"},
                                         ToleranceCase{"M = ± % 20 Tolerans", "- (Renksiz)"}));
// clang-format on

TEST(Tolerance, ListIsTheSelectorsItemsInOrder)
{
    const auto items = toleranceItems();
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[6], "J = ± % 5  Tolerans");
    EXPECT_EQ(items[0].front(), 'A');
    EXPECT_EQ(items[8].front(), 'M');
}

TEST(Tolerance, ANearMissMatchesNothingAndWritesNothing)
{
    for (const char* text : {"D = ± % 0,5 Tolerans", "", "j = ± % 5  Tolerans", "J = ± % 5  Tolerans ",
                             "J = +- % 5  Tolerans", "J"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(toleranceColour(text), nullptr);
        // A selector whose item is the near miss: the mapping compares texts, never letters
        // or positions.
        ModelSelector selector({text}, 0);
        ModelLabel name;
        ModelPanel indicator;
        applyTolerance({selector, {name, indicator}});
        EXPECT_EQ(name.writes(), 0);
        EXPECT_EQ(indicator.writes(), 0);
    }
}

TEST(Tolerance, ReapplyingAnUnchangedChoiceWritesNothing)
{
    ModelForm form;
    form.fourBand.tolerance.setText("A = ± % 0,05 Tolerans");
    const int writes = form.fourBand.names[3].writes() + form.fourBand.indicators[3].writes();
    for (int i = 0; i < 100; ++i)
        form.tickTolerancePolling();
    EXPECT_EQ(form.fourBand.names[3].writes() + form.fourBand.indicators[3].writes(), writes);
    // Grey is the grey of digit 8, not the silver band.
    EXPECT_EQ(form.fourBand.indicators[3].colour(), digitEntry(8).colour);
}

TEST(Tolerance, PollingReappliesOnlyWhileEnabled)
{
    ModelForm form;
    form.fourBand.value.setText("4");
    form.fourBand.value.clear(); // stops the polling and empties the tolerance name
    form.tickTolerancePolling();
    EXPECT_EQ(form.fourBand.names[3].caption(), "");
    form.fourBand.value.setText("4");
    form.tickTolerancePolling();
    EXPECT_EQ(form.fourBand.names[3].caption(), "Altın");
}

} // namespace
} // namespace band
