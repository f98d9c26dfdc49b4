// The band side of the front ends' controls: the selector's list and writes, the label's
// caption, and the value field's writes and undo step, each as every front end shows it.

#include "band/tolerance.h"
#include "form/label_control.h"
#include "form/selector_control.h"
#include "form/value_field_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace form {
namespace {

// What a control did: each change event, each hook call and each change told to the monitor.
struct Record {
    ChangeMonitor monitor;
    std::vector<std::string> events;
    std::uint64_t told() const { return monitor.generation(); }
};

TEST(SelectorControl, HoldsTheToleranceListWithTheDefaultInFront)
{
    Record record;
    SelectorControl selector(record.monitor);
    const std::vector<std::string> items = band::toleranceItems();
    ASSERT_EQ(selector.items().size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(selector.items()[i], items[i]);
    EXPECT_EQ(selector.index(), band::kDefaultToleranceIndex);
    EXPECT_EQ(selector.text(), "J = ± % 5  Tolerans");
    struct Case {
        int index;
        std::string_view item;
    };
    for (const Case c : {Case{-1, ""}, Case{0, items[0]}, Case{8, items[8]}, Case{9, ""}, Case{1000, ""}})
        EXPECT_EQ(selector.item(c.index), c.item) << c.index;
}

TEST(SelectorControl, AWriteOfAnItemShowsItThenChangesAndAnyOtherTextChangesNothing)
{
    const std::vector<std::string> items = band::toleranceItems();
    struct Step {
        const char* what;
        bool byUser; // chosen in the list, else written by the program
        std::string text;
        int index;
        std::vector<std::string> events;
    };
    const Step steps[] = {
        {"the item in front again", false, items[6], 6, {}},
        {"another item", false, items[0], 0, {"show 0", "change"}},
        {"a text that is no item", false, "J = ± % 5 Tolerans", 0, {}},
        {"an empty text", false, "", 0, {}},
        {"the user's choice", true, items[8], 8, {"change"}},
        {"the user's choice of the item in front", true, items[8], 8, {}},
    };
    Record record;
    SelectorControl selector(record.monitor);
    selector.show = [&](int index) {
        record.events.push_back("show " + std::to_string(index));
        EXPECT_EQ(selector.index(), index) << "shown before it is the item in front";
    };
    selector.onChange = [&] { record.events.push_back("change"); };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        record.events.clear();
        const std::uint64_t before = record.told();
        if (step.byUser)
            selector.chosen(
                static_cast<int>(std::find(items.begin(), items.end(), step.text) - items.begin()));
        else
            selector.setText(step.text);
        EXPECT_EQ(selector.index(), step.index);
        EXPECT_EQ(selector.text(), items[static_cast<std::size_t>(step.index)]);
        EXPECT_EQ(record.events, step.events);
        EXPECT_EQ(record.told() - before, step.events.empty() ? 0u : 1u);
    }
    selector.chosen(-1);
    selector.chosen(9);
    EXPECT_EQ(selector.index(), 8) << "a choice outside the list";
}

TEST(LabelControl, AnEqualWriteIsNoChangeAndAChangeIsKeptToldAndShown)
{
    Record record;
    LabelControl label(record.monitor, "Altın");
    label.onChanged = [&] { record.events.push_back("shown " + std::string(label.caption())); };
    struct Step {
        std::string_view caption;
        std::vector<std::string> events;
    };
    const Step steps[] = {
        {"Altın", {}}, {"Gümüş", {"shown Gümüş"}}, {"Gümüş", {}}, {"", {"shown "}}, {"", {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.caption));
        record.events.clear();
        const std::uint64_t before = record.told();
        label.setCaption(step.caption);
        EXPECT_EQ(label.caption(), step.caption);
        EXPECT_EQ(record.events, step.events);
        EXPECT_EQ(record.told() - before, step.events.size());
    }
}

// A value field whose element is a plain string, as a front end's is.
struct Field {
    Field()
    {
        control.show = [this](std::string_view text) {
            shown = text;
            control.textChanged(shown); // the element tells its change, as a toolkit's does
        };
        control.onChange = [this] { changes.emplace_back(control.text()); };
    }
    // The user's edit in the element: the text becomes text.
    bool type(std::string_view text, UndoStep::Edit kind = UndoStep::Edit::Typing)
    {
        return control.edit(kind, [&] {
            shown = text;
            control.textChanged(shown);
        });
    }
    ChangeMonitor monitor;
    ValueFieldControl control{monitor};
    std::string shown;
    std::vector<std::string> changes;
};

TEST(ValueFieldControl, TheProgramsWriteLeavesNothingToUndoAndAnEqualOneChangesNothing)
{
    Field field;
    field.type("4");
    field.type("47");
    EXPECT_TRUE(field.control.canUndo());
    field.control.setText("47");
    EXPECT_TRUE(field.control.canUndo()) << "an equal write is no write";
    EXPECT_EQ(field.changes, (std::vector<std::string>{"4", "47"}));
    field.control.setText("");
    EXPECT_EQ(field.shown, "");
    EXPECT_FALSE(field.control.canUndo());
    EXPECT_FALSE(field.control.undo());
    EXPECT_EQ(field.changes, (std::vector<std::string>{"4", "47", ""}));
}

TEST(ValueFieldControl, AWholeValueEnteredIsAnUndoStepOfItsOwn)
{
    struct Step {
        const char* what;
        std::string shown;
        bool canUndo;
    };
    Field field;
    field.type("4");
    field.type("47"); // one run of typing
    field.control.enter("17");
    std::vector<Step> seen{{"entered", field.shown, field.control.canUndo()}};
    field.control.undo();
    seen.push_back({"undone", field.shown, field.control.canUndo()});
    field.control.undo();
    seen.push_back({"redone", field.shown, field.control.canUndo()});
    field.control.enter("17");
    seen.push_back({"the same value again", field.shown, field.control.canUndo()});
    field.control.undo();
    seen.push_back({"undone again", field.shown, field.control.canUndo()});
    const Step expected[] = {
        {"entered", "17", true},      {"undone", "47", true},
        {"redone", "17", true},       {"the same value again", "17", true},
        {"undone again", "47", true},
    };
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(seen[i].shown, expected[i].shown);
        EXPECT_EQ(seen[i].canUndo, expected[i].canUndo);
    }
    EXPECT_EQ(field.changes, (std::vector<std::string>{"4", "47", "17", "47", "17", "47"}));
}

TEST(ValueFieldControl, AnEditIsRecordedOnlyWhenItChangesTheText)
{
    Field field;
    EXPECT_FALSE(field.type(""));
    EXPECT_FALSE(field.control.canUndo());
    EXPECT_TRUE(field.type("12", UndoStep::Edit::Whole));
    EXPECT_TRUE(field.type("123"));
    field.control.endRun();
    EXPECT_TRUE(field.type("1234"));
    field.control.undo();
    EXPECT_EQ(field.shown, "123") << "the run ended before the last digit";
}

} // namespace
} // namespace form
