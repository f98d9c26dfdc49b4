#include "band/testing/model_controls.h"

#include <gtest/gtest.h>

namespace band {
namespace {

TEST(ModelControls, UnchangedWritesChangeNothingAndRaiseNothing)
{
    ModelEdit edit;
    int changes = 0;
    edit.onChange = [&] { ++changes; };
    edit.clear(); // already empty
    EXPECT_EQ(changes, 0);
    edit.setText("47");
    edit.setText("47");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit.writes(), 1);

    ModelLabel label;
    label.setCaption("");
    label.setCaption("Sarı");
    label.setCaption("Sarı");
    EXPECT_EQ(label.writes(), 1);

    ModelPanel panel;
    panel.setColour(kBlack);
    panel.setVisible(false);
    EXPECT_EQ(panel.writes(), 0);
    panel.setVisible(true);
    panel.setColour(0xFF);
    EXPECT_EQ(panel.writes(), 2);

    ModelTimer timer(true);
    timer.setEnabled(true);
    EXPECT_EQ(timer.writes(), 0);
}

TEST(ModelControls, ClearRunsTheChangeHandlerBeforeItReturns)
{
    ModelEdit edit;
    edit.setText("47");
    std::string seen = "not run";
    edit.onChange = [&] { seen = std::string(edit.text()); };
    edit.clear();
    EXPECT_EQ(seen, "");
}

TEST(ModelControls, SelectorWritesSelectTheMatchingItem)
{
    ModelSelector selector({"a", "b", "c"}, 1);
    int changes = 0;
    selector.onChange = [&] { ++changes; };
    EXPECT_EQ(selector.text(), "b");
    selector.setText("b");
    EXPECT_EQ(changes, 0);
    selector.setText(selector.item(2));
    EXPECT_EQ(selector.index(), 2);
    EXPECT_EQ(changes, 1);
    // A fixed list holds only its items: another text changes nothing and raises nothing.
    for (const char* other : {"zzz", "", "B", "c "}) {
        selector.setText(other);
        EXPECT_EQ(selector.text(), "c");
        EXPECT_EQ(selector.index(), 2);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(selector.writes(), 1);
    }
    EXPECT_EQ(selector.item(3), "");
    EXPECT_EQ(selector.item(-1), "");
}

} // namespace
} // namespace band
