#include "band/model_form.h"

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
    for (ModelSelector* selector : {&form.ComboBox1, &form.Combobox2}) {
        selector->setText(selector->item(selector->item(0) == c.text ? 1 : 0));
        selector->setText(c.text);
    }
    EXPECT_EQ(form.renk4.caption(), c.colourName);
    EXPECT_EQ(form.Panel4.colour(), expected->colour);
    EXPECT_EQ(form.label14.caption(), c.colourName);
    EXPECT_EQ(form.Panel9.colour(), expected->colour);
    // Visibility belongs to the encoders.
    EXPECT_FALSE(form.Panel4.visible());
    EXPECT_FALSE(form.Panel9.visible());
}

// The item texts as the selectors show them: "±" and the double blanks of D, F, G and J.
// clang-format off: one case a line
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
    form.ComboBox1.setText("A = ± % 0,05 Tolerans");
    const int writes = form.renk4.writes() + form.Panel4.writes();
    for (int i = 0; i < 100; ++i)
        form.tickTimer1();
    EXPECT_EQ(form.renk4.writes() + form.Panel4.writes(), writes);
    // Grey is the grey of digit 8, not the silver band.
    EXPECT_EQ(form.Panel4.colour(), digitEntry(8).colour);
}

TEST(Tolerance, Timer1ReappliesOnlyWhileEnabled)
{
    ModelForm form;
    form.Edit1.setText("4");
    form.Edit1.clear(); // stops Timer1 and empties renk4
    form.tickTimer1();
    EXPECT_EQ(form.renk4.caption(), "");
    form.Edit1.setText("4");
    form.tickTimer1();
    EXPECT_EQ(form.renk4.caption(), "Altın");
}

} // namespace
} // namespace band
