// What the window says of the standard series: the read-back's note, tooltip and description
// for values on both pages, and the hints of the band menus' items.

#include "band/form.h"
#include "band/tolerance.h"
#include "form/read_back_note.h"
#include "form/series_texts.h"
#include "form/testing/model_window.h"
#include "form/window.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace form {
namespace {

// Written as the tolerance items write themselves, down to the two spaces after the 5 in kJ. The
// same strings go to band::toleranceItem for lookup and to the window's selectors as text, so keep
// the spacing.
constexpr std::string_view kA = "A = ± % 0,05 Tolerans";
constexpr std::string_view kJ = "J = ± % 5  Tolerans";
constexpr std::string_view kM = "M = ± % 20 Tolerans";

// The value is a mantissa and a power of ten: {47, -1} is 4,7 ohm. The tolerance decides both the
// series checked against and the width of the range in the note.
struct NoteCase {
    const char* name;
    band::Decimal value;
    std::string_view tolerance;
    const char* note;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes. It has to stay in NoteCase's namespace to be found.
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class SeriesNote : public testing::TestWithParam<NoteCase> {};

TEST_P(SeriesNote, Text)
{
    const NoteCase& c = GetParam();
    // One lookup gives both the series and the tolerance, so a row can't pair a series with a
    // width that doesn't belong to it.
    const band::ToleranceItem* item = band::toleranceItem(c.tolerance);
    // Fatal, because the next line dereferences the item; a tolerance text that matches no item
    // ends the row here.
    ASSERT_NE(item, nullptr);
    // The range is the value plus and minus its share. For 4700 at ± % 5 that is 235 either way,
    // hence 4465 – 4935; for 4,7 at ± % 0,05 it is 0,00235, hence 4,69765 – 4,70235.
    EXPECT_EQ(seriesNote(band::checkSeries(c.value, item->series, item->hundredthsOfPercent)), c.note);
}

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(
    Values, SeriesNote,
    testing::Values(
        NoteCase{
            "standard", {4700, 0}, kJ, "E24 serisinde standart değer. Tolerans aralığı: 4465 – 4935 ohm"},
        NoteCase{"not standard",
                 {5000, 0},
                 kJ,
                 "E24 serisinde standart değer değil. En yakın standart değerler: 4700 ve 5100 ohm. "
                 "Tolerans aralığı: 4750 – 5250 ohm"},
        NoteCase{"below 10 ohm",
                 {4, 0},
                 kJ,
                 "E24 serisinde standart değer değil. En yakın standart değerler: 3,9 ve 4,3 ohm. "
                 "Tolerans aralığı: 3,8 – 4,2 ohm"},
        NoteCase{"the finest tolerance",
                 {4, 0},
                 kA,
                 "E192 serisinde standart değer değil. En yakın standart değerler: 3,97 ve 4,02 ohm. "
                 "Tolerans aralığı: 3,998 – 4,002 ohm"},
        NoteCase{"the widest tolerance, the highest value",
                 {99000000, 0},
                 kM,
                 "E6 serisinde standart değer değil. En yakın standart değerler: 68000000 ve 100000000 ohm. "
                 "Tolerans aralığı: 79200000 – 118800000 ohm"},
        NoteCase{"standard under the widest tolerance",
                 {47, 0},
                 kM,
                 "E6 serisinde standart değer. Tolerans aralığı: 37,6 – 56,4 ohm"},
        NoteCase{"a fraction",
                 {47, -1},
                 kA,
                 "E192 serisinde standart değer. Tolerans aralığı: 4,69765 – 4,70235 ohm"},
        NoteCase{"zero", {0, 0}, kJ, "E24 serisinde standart değer değil. Tolerans aralığı: 0 – 0 ohm"}),
    [](const testing::TestParamInfo<NoteCase>& row) {
        std::string name = row.param.name;
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so "below
        // 10 ohm" becomes below_10_ohm. Two row names that differ only in punctuation would
        // collide. The cast in the test keeps a negative char from reaching std::isalnum, where it
        // is undefined.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });
// clang-format on

TEST(ReadBackTexts, NoValueSaysNothingOfASeries)
{
    // Without a check the tooltip is empty, but the description still says what the label is, so
    // the two can't be tested as one text.
    EXPECT_EQ(readBackToolTip(std::nullopt), "");
    EXPECT_EQ(readBackDescription(std::nullopt), "Renklerden okunan değer");
    // And the window's description of both read-backs is the same text.
    EXPECT_EQ(find("ohhm")->description, readBackDescription(std::nullopt));
    EXPECT_EQ(find("label13")->description, readBackDescription(std::nullopt));
}

// On the window, as a user sets it: the value typed, then the tolerance chosen.
TEST(ReadBackTexts, WhatEachPageSays)
{
    // One row sets a single page: the names pick the page, its value field, its tolerance selector
    // and its read-back label, and must all belong together.
    struct Case {
        const char* name;
        std::string_view page, field, selector, label;
        std::string value;
        std::string_view tolerance; // empty: as the page leaves it
        const char* caption;
        const char* toolTip; // empty: none
    };
    // Rows with an empty tolerance expect E24 and ± % 5, which is what each page starts with. The
    // caption shows what the bands can carry: 4711 on the four-band page keeps two digits and
    // reads 4700, while 4990 on the five-band page keeps all three of its digits.
    const Case cases[] = {
        {"four: standard",
         "bsSkinTabSheet1",
         "Edit1",
         "ComboBox1",
         "ohhm",
         "4700",
         {},
         "4700 ohm",
         "E24 serisinde standart değer. Tolerans aralığı: 4465 – 4935 ohm"},
        {"four: cut to a standard value",
         "bsSkinTabSheet1",
         "Edit1",
         "ComboBox1",
         "ohhm",
         "4711",
         {},
         "4700 ohm",
         "E24 serisinde standart değer. Tolerans aralığı: 4465 – 4935 ohm"},
        {"four: not standard",
         "bsSkinTabSheet1",
         "Edit1",
         "ComboBox1",
         "ohhm",
         "5000",
         {},
         "5000 ohm",
         "E24 serisinde standart değer değil. En yakın standart değerler: 4700 ve 5100 ohm. "
         "Tolerans aralığı: 4750 – 5250 ohm"},
        {"four: 4 ohm, yellow, black, gold",
         "bsSkinTabSheet1",
         "Edit1",
         "ComboBox1",
         "ohhm",
         "4",
         {},
         "4 ohm",
         "E24 serisinde standart değer değil. En yakın standart değerler: 3,9 ve 4,3 ohm. "
         "Tolerans aralığı: 3,8 – 4,2 ohm"},
        {"four: ± % 20", "bsSkinTabSheet1", "Edit1", "ComboBox1", "ohhm", "33", kM, "33 ohm",
         "E6 serisinde standart değer. Tolerans aralığı: 26,4 – 39,6 ohm"},
        {"four: zero",
         "bsSkinTabSheet1",
         "Edit1",
         "ComboBox1",
         "ohhm",
         "0",
         {},
         "0 ohm",
         "E24 serisinde standart değer değil. Tolerans aralığı: 0 – 0 ohm"},
        {"four: no value", "bsSkinTabSheet1", "Edit1", "ComboBox1", "ohhm", "", {}, "", ""},
        {"five: ± % 0,05", "bsSkinTabSheet2", "ohm2", "Combobox2", "label13", "4990", kA, "4990 ohm",
         "E192 serisinde standart değer. Tolerans aralığı: 4987,505 – 4992,495 ohm"},
        {"five: not in E192", "bsSkinTabSheet2", "ohm2", "Combobox2", "label13", "4", kA, "4 ohm",
         "E192 serisinde standart değer değil. En yakın standart değerler: 3,97 ve 4,02 ohm. "
         "Tolerans aralığı: 3,998 – 4,002 ohm"},
        {"five: 470 at ± % 5",
         "bsSkinTabSheet2",
         "ohm2",
         "Combobox2",
         "label13",
         "470",
         {},
         "470 ohm",
         "E24 serisinde standart değer. Tolerans aralığı: 446,5 – 493,5 ohm"},
        {"five: no value", "bsSkinTabSheet2", "ohm2", "Combobox2", "label13", "", kM, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each row, so that a tolerance chosen in one doesn't carry over into
        // the next, where an empty tolerance means the page's own.
        ModelWindow window;
        window.show(c.page);
        window.fields().at(std::string(c.field)).setText(c.value);
        if (!c.tolerance.empty())
            window.selectors().at(std::string(c.selector)).setText(c.tolerance);
        // The tick brings the read-back up to date with what was typed and chosen; the caption and
        // the note are read only after it.
        window.tickPolling();
        // Checked first and fatally: if the bands read back another value, the series texts below
        // would fail only as a consequence.
        ASSERT_EQ(window.labels().at(std::string(c.label)).caption(), c.caption);
        const band::Form& form = window.handlers().bandForm();
        // Worked out afresh from the form, apart from the note, so that the comparisons below can
        // show whether the note holds the same check. Any label other than ohhm is taken for the
        // five-band one.
        const std::optional<band::SeriesCheck> check =
            c.label == "ohhm" ? band::fourBandReadBackCheck(form) : band::fiveBandReadBackCheck(form);
        EXPECT_EQ(readBackToolTip(check), c.toolTip);
        // The description is the fixed opening, then a full stop and the tooltip's text. An empty
        // toolTip begins with the terminating null, so the condition is false and the opening
        // stands alone; a null pointer is not allowed here.
        EXPECT_EQ(readBackDescription(check), *c.toolTip
                                                  ? "Renklerden okunan değer. " + std::string(c.toolTip)
                                                  : "Renklerden okunan değer");
        // What the read-back's label is handed to show, by its handler's tick.
        const ReadBackNote& note = window.notes().at(std::string(c.label));
        EXPECT_EQ(note.check(), check);
        EXPECT_EQ(note.toolTip(), readBackToolTip(check));
        EXPECT_EQ(note.description(), readBackDescription(check));
    }
}

// A read-back's note changes when what its check says changes, and only then: a tick that finds
// the same value in the same series, or a new text coded as the same value, tells nothing; a
// page emptied or left takes the note away with the value.
TEST(ReadBackTexts, TheNoteChangesWithItsCheckAlone)
{
    // The change counts are for this step alone, not running totals; the tooltips are what both
    // notes hold once the step is over.
    struct Step {
        const char* what;
        std::string_view page;    // empty: the page in front stays
        std::string_view control; // a value field or a selector; empty: a tick alone
        std::string text;
        int fourChanges, fiveChanges;
        const char* fourToolTip;
        const char* fiveToolTip;
    };
    constexpr const char* k4700 = "E24 serisinde standart değer. Tolerans aralığı: 4465 – 4935 ohm";
    constexpr const char* k4700K = "E12 serisinde standart değer. Tolerans aralığı: 4230 – 5170 ohm";
    // 49 lies between 47 and 51 in E24, and ± % 5 of it is 2,45, hence 46,55 – 51,45.
    constexpr const char* k49 =
        "E24 serisinde standart değer değil. En yakın standart değerler: 47 ve 51 ohm. "
        "Tolerans aralığı: 46,55 – 51,45 ohm";
    // The order matters, as each step starts from what the one before left. 4799 keeps its first
    // two digits and is 4700 again, so nothing changes; ± % 10 keeps the value but moves it to E12
    // with a wider range, so the note changes. Leaving a page counts as one change for its note,
    // which is then empty.
    const Step steps[] = {
        {"the window shown", "bsSkinTabSheet1", {}, {}, 0, 0, "", ""},
        {"4700 typed", {}, "Edit1", "4700", 1, 0, k4700, ""},
        {"a tick", {}, {}, {}, 0, 0, k4700, ""},
        {"4799, coded as 4700", {}, "Edit1", "4799", 0, 0, k4700, ""},
        {"± % 10 chosen", {}, "ComboBox1", "K = ± % 10 Tolerans", 1, 0, k4700K, ""},
        {"the five-band page", "bsSkinTabSheet2", {}, {}, 1, 0, "", ""},
        {"49 typed there", {}, "ohm2", "49", 0, 1, "", k49},
        {"another tick", {}, {}, {}, 0, 0, "", k49},
        {"the about page", "bsSkinTabSheet3", {}, {}, 0, 1, "", ""},
    };
    // One window for the whole run, unlike the test above, since the changes between steps are
    // what is counted.
    ModelWindow window;
    int changes[2] = {0, 0};
    window.notes().at("ohhm").onChanged = [&] { ++changes[0]; };
    window.notes().at("label13").onChanged = [&] { ++changes[1]; };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Reset before the page, text or tolerance is set, so that a change told at once counts as
        // well as one told by a tick.
        changes[0] = changes[1] = 0;
        if (!step.page.empty())
            window.show(step.page);
        // ComboBox1 is the only selector among the steps; any other control named is looked up as
        // a value field.
        if (step.control == "ComboBox1")
            window.selectors().at("ComboBox1").setText(step.text);
        else if (!step.control.empty())
            window.fields().at(std::string(step.control)).setText(step.text);
        window.tickPolling();
        // The second tick finds nothing new. A note that told of a change at every tick would
        // count 2 where the step expects 1.
        window.tickPolling();
        EXPECT_EQ(changes[0], step.fourChanges);
        EXPECT_EQ(changes[1], step.fiveChanges);
        EXPECT_EQ(window.notes().at("ohhm").toolTip(), step.fourToolTip);
        EXPECT_EQ(window.notes().at("label13").toolTip(), step.fiveToolTip);
        EXPECT_EQ(window.notes().at("ohhm").description(),
                  readBackDescription(window.notes().at("ohhm").check()));
    }
}

TEST(SeriesHints, AValueMarkedWhereItIsStandard)
{
    struct Case {
        band::Decimal value;
        std::optional<band::Series> series;
        const char* hint;
    };
    // The series is named only when the value belongs to it: 4300 is marked in E24 but not in E6,
    // and 4 and zero are not marked in E24. Without a series the value stands alone. Large values
    // are written out in full, so {100, 6} gives 100000000.
    const Case cases[] = {
        {{4700, 0}, band::Series::E24, "4700 ohm E24"}, {{4300, 0}, band::Series::E24, "4300 ohm E24"},
        {{4300, 0}, band::Series::E6, "4300 ohm"},      {{4700, 0}, std::nullopt, "4700 ohm"},
        {{4, 0}, band::Series::E24, "4 ohm"},           {{47, -1}, band::Series::E3, "4,7 ohm E3"},
        {{0, 0}, band::Series::E24, "0 ohm"},           {{100, 6}, band::Series::E192, "100000000 ohm E192"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueHint(c.value, c.series), c.hint);
}

TEST(SeriesHints, EachToleranceAsItsItemWritesIt)
{
    // From the finest to the widest, in the order of band::toleranceList, because the two are
    // compared index by index.
    const char* expected[] = {"± % 0,05", "± % 0,1", "± % 0,25", "± % 0,5", "± % 1",
                              "± % 2",    "± % 5",   "± % 10",   "± % 20"};
    // Fatal, since the loop indexes the list by the length of the expected texts.
    ASSERT_EQ(band::toleranceList().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const band::ToleranceItem& item = band::toleranceList()[i];
        EXPECT_EQ(toleranceHint(item), expected[i]);
        // The space after the hint makes the match end with the number: without it "± % 2" would
        // also be found in the item for ± % 20.
        EXPECT_NE(std::string_view(item.text).find(toleranceHint(item) + " "), std::string_view::npos)
            << item.text;
    }
}

} // namespace
} // namespace form
