// The form's events as the window runs them: the pages' show events empty the value fields of
// the pages that are not in front and name the tolerance of the page that comes to the front.

#include "band/testing/model_form.h"

#include <gtest/gtest.h>

namespace band {
namespace {

struct PageShowCase {
    const char* name;
    const char* fourBandValue; // the four-band value before the switch
    const char* fiveBandValue; // the five-band value before the switch
    int page;                  // the page that comes to the front
    int fourBandRuns;          // runs of the four-band encoder that the switch causes
    int fiveBandRuns;
    // What the tolerance labels read afterwards. A selector's choice names its colour at once;
    // an emptied value empties its page's tolerance label until the page is shown again.
    const char* fourBandTolerance;
    const char* fiveBandTolerance;
};

void PrintTo(const PageShowCase& c, std::ostream* os) { *os << c.name; }

class PageShow : public testing::TestWithParam<PageShowCase> {};

TEST_P(PageShow, EmptiesTheOtherValuesAndNamesTheTolerance)
{
    const PageShowCase& c = GetParam();
    ModelForm form;
    form.fiveBand.tolerance.setText(form.fiveBand.tolerance.item(7)); // "Gümüş", so the pages differ
    form.fiveBand.value.setText(c.fiveBandValue);
    form.fourBand.value.setText(c.fourBandValue);
    form.tickAll();
    int fourBandRuns = 0;
    int fiveBandRuns = 0;
    form.fourBand.value.onChange = [&, wired = form.fourBand.value.onChange] { ++fourBandRuns, wired(); };
    form.fiveBand.value.onChange = [&, wired = form.fiveBand.value.onChange] { ++fiveBandRuns, wired(); };

    form.showPage(c.page);
    form.tickAll();

    EXPECT_EQ(fourBandRuns, c.fourBandRuns);
    EXPECT_EQ(fiveBandRuns, c.fiveBandRuns);
    EXPECT_EQ(form.fourBand.value.text(), c.page == 0 ? c.fourBandValue : "");
    EXPECT_EQ(form.fiveBand.value.text(), c.page == 1 ? c.fiveBandValue : "");
    EXPECT_EQ(form.fourBand.names[3].caption(), c.fourBandTolerance);
    EXPECT_EQ(form.fiveBand.names[4].caption(), c.fiveBandTolerance);
    if (c.fourBandRuns) {
        EXPECT_FALSE(form.fourBand.indicators[0].visible());
        EXPECT_FALSE(form.fourBand.tolerancePolling.enabled());
        EXPECT_EQ(form.fourBand.readBack.caption(), "");
    }
    if (c.fiveBandRuns) {
        EXPECT_FALSE(form.fiveBand.indicators[0].visible());
        EXPECT_EQ(form.fiveBand.readBack.caption(), "");
    }
}

// clang-format off: a table, read row by row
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
