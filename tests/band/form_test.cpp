// The form's events as the window runs them: the pages' show events empty the value fields of
// the pages that are not in front and name the tolerance of the page that comes to the front.

#include "band/model_form.h"

#include <gtest/gtest.h>

namespace band {
namespace {

struct PageShowCase {
    const char* name;
    const char* edit1; // the four-band value before the switch
    const char* ohm2;  // the five-band value before the switch
    int page;          // the page that comes to the front
    int fourBandRuns;  // runs of the four-band encoder that the switch causes
    int fiveBandRuns;
    // What the tolerance labels read afterwards. A selector's choice names its colour at once;
    // an emptied value empties its page's tolerance label until the page is shown again.
    const char* renk4;
    const char* label14;
};

void PrintTo(const PageShowCase& c, std::ostream* os) { *os << c.name; }

class PageShow : public testing::TestWithParam<PageShowCase> {};

TEST_P(PageShow, EmptiesTheOtherValuesAndNamesTheTolerance)
{
    const PageShowCase& c = GetParam();
    ModelForm form;
    form.Combobox2.setText(form.Combobox2.item(7)); // "Gümüş", so the pages differ
    form.ohm2.setText(c.ohm2);
    form.Edit1.setText(c.edit1);
    form.tickAll();
    int fourBandRuns = 0;
    int fiveBandRuns = 0;
    form.Edit1.onChange = [&, wired = form.Edit1.onChange] { ++fourBandRuns, wired(); };
    form.ohm2.onChange = [&, wired = form.ohm2.onChange] { ++fiveBandRuns, wired(); };

    form.showPage(c.page);
    form.tickAll();

    EXPECT_EQ(fourBandRuns, c.fourBandRuns);
    EXPECT_EQ(fiveBandRuns, c.fiveBandRuns);
    EXPECT_EQ(form.Edit1.text(), c.page == 0 ? c.edit1 : "");
    EXPECT_EQ(form.ohm2.text(), c.page == 1 ? c.ohm2 : "");
    EXPECT_EQ(form.renk4.caption(), c.renk4);
    EXPECT_EQ(form.label14.caption(), c.label14);
    if (c.fourBandRuns) {
        EXPECT_FALSE(form.Panel1.visible());
        EXPECT_FALSE(form.Timer1.enabled());
        EXPECT_EQ(form.ohhm.caption(), "");
    }
    if (c.fiveBandRuns) {
        EXPECT_FALSE(form.Panel5.visible());
        EXPECT_EQ(form.label13.caption(), "");
    }
}

// clang-format off: one case a line
INSTANTIATE_TEST_SUITE_P(
    Switches, PageShow,
    testing::Values(PageShowCase{"FourBandValueToFiveBand", "47", "", 1, 1, 0, "", "Gümüş"},
                    PageShowCase{"EmptyToFiveBand", "", "", 1, 0, 0, "Altın", "Gümüş"},
                    PageShowCase{"FiveBandValueToFourBand", "", "470", 0, 0, 1, "Altın", ""},
                    PageShowCase{"EmptyToFourBand", "", "", 0, 0, 0, "Altın", "Gümüş"},
                    PageShowCase{"FourBandValueToAbout", "47", "", 2, 1, 0, "", "Gümüş"},
                    PageShowCase{"FiveBandValueToAbout", "", "470", 2, 0, 1, "Altın", ""},
                    PageShowCase{"EmptyToAbout", "", "", 2, 0, 0, "Altın", "Gümüş"}),
    [](const testing::TestParamInfo<PageShowCase>& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace band
