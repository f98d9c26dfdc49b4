#include "band/read_back.h"
#include "band/testing/model_form.h"

#include <gtest/gtest.h>

#include <vector>

namespace band {
namespace {

struct ReadBackCase {
    std::vector<std::string_view> digits;
    std::string_view multiplier;
    std::optional<std::string> expected;
};

void PrintTo(const ReadBackCase& c, std::ostream* os)
{
    for (auto d : c.digits)
        *os << '"' << d << "\" ";
    *os << "x \"" << c.multiplier << '"';
}

class ReadBackTable : public testing::TestWithParam<ReadBackCase> {};

TEST_P(ReadBackTable, Text)
{
    const ReadBackCase& c = GetParam();
    EXPECT_EQ(readBackText(c.digits, c.multiplier), c.expected);
}

using std::nullopt;

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(
    FourBand, ReadBackTable,
    testing::Values(ReadBackCase{{"", "7"}, "1", nullopt}, ReadBackCase{{"4", ""}, "1", nullopt},
                    ReadBackCase{{"4", "7"}, "", nullopt}, ReadBackCase{{"0", "0"}, "0,1", "0 ohm"},
                    ReadBackCase{{"5", "0"}, "0,1", "5 ohm"}, ReadBackCase{{"0", "5"}, "1", "5 ohm"},
                    ReadBackCase{{"4", "7"}, "1", "47 ohm"}, ReadBackCase{{"4", "7"}, "10", "470 ohm"},
                    ReadBackCase{{"4", "7"}, "100", "4700 ohm"}, ReadBackCase{{"9", "9"}, "10", "990 ohm"},
                    ReadBackCase{{"1", "2"}, "1000000", "12000000 ohm"},
                    ReadBackCase{{"9", "9"}, "1000000", "99000000 ohm"},
                    // A fraction, which the encoders never write: the comma works both ways.
                    ReadBackCase{{"4", "7"}, "0,1", "4,7 ohm"},
                    ReadBackCase{{"4", "7"}, "0,01", "0,47 ohm"}));
// clang-format on

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(FiveBand, ReadBackTable,
                         testing::Values(ReadBackCase{{"5", "0", "0"}, "0,01", "5 ohm"},
                                         ReadBackCase{{"4", "7", "0"}, "0,1", "47 ohm"},
                                         ReadBackCase{{"4", "7", "0"}, "1", "470 ohm"},
                                         ReadBackCase{{"1", "2", "3"}, "100000", "12300000 ohm"},
                                         ReadBackCase{{"0", "0", "7"}, "1", "7 ohm"},
                                         ReadBackCase{{"9", "9", "9"}, "1000000", "999000000 ohm"},
                                         ReadBackCase{{"9", "9", "0"}, "0,1", "99 ohm"}));
// clang-format on

// Texts of none of the valid forms: no value that the code does not vouch for.
// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(
    InvalidForms, ReadBackTable,
    testing::Values(ReadBackCase{{"47", "7"}, "1", nullopt}, ReadBackCase{{"a", "7"}, "1", nullopt},
                    ReadBackCase{{"4", "٧"}, "1", nullopt}, // an Arabic-Indic seven is no digit here
                    ReadBackCase{{"4", "7"}, "0.1", nullopt}, ReadBackCase{{"4", "7"}, "1,0", nullopt},
                    ReadBackCase{{"4", "7"}, "10000000", nullopt}, ReadBackCase{{"4", "7"}, " 1", nullopt},
                    ReadBackCase{{"4", "7"}, "-1", nullopt}));
// clang-format on

TEST(ReadBack, EmptiesTheLabelForAnInvalidFieldAndWritesAnUnchangedTextOnce)
{
    ModelForm form;
    form.fourBand.fields[0].setText("4");
    form.fourBand.fields[1].setText("7");
    form.fourBand.fields[2].setText("1");
    form.tickFourBandReadBack();
    form.tickFourBandReadBack();
    EXPECT_EQ(form.fourBand.readBack.caption(), "47 ohm");
    EXPECT_EQ(form.fourBand.readBack.writes(), 1);
    form.fourBand.fields[1].setText("x");
    form.tickFourBandReadBack();
    EXPECT_EQ(form.fourBand.readBack.caption(), "");
}

} // namespace
} // namespace band
