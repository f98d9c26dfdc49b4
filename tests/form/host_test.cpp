// The host of the window's behaviour on in-memory controls: the page show events, the guard
// around every handler with its one box at a time, the lookup that refuses a missing control,
// the key filter on the value fields' key presses and the focus order.

#include "band/testing/model_controls.h"
#include "band/tolerance.h"
#include "form/host.h"
#include "form/testing/model_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace form {
namespace {

class Traced : public ::testing::Test {
protected:
    Traced()
        : window(Services{[this]() -> std::optional<std::string> {
                              if (nameFails)
                                  throw std::runtime_error("no name service");
                              return "ATÖLYE";
                          },
                          [this](std::string_view url) { opened.emplace_back(url); }})
    {
        window.host().onHandlerRun = [this](std::string_view control, std::string_view handler) {
            runs.push_back(std::string(control) + " " + std::string(handler));
        };
    }

    std::vector<std::string> takeRuns() { return std::exchange(runs, {}); }

    bool nameFails = false;
    std::vector<std::string> opened;
    std::vector<std::string> runs;
    ModelWindow window;
};

TEST_F(Traced, APageShowsOnceWithTheWindowThenAtEachChangeOfPage)
{
    struct Step {
        const char* what;
        std::optional<int> select; // a page selected; nothing: the window is shown
        std::vector<std::string> runs;
    };
    const Step steps[] = {
        {"a page chosen before the window shows runs nothing", 1, {}},
        {"back to the first page before the window shows", 0, {}},
        {"the window shows with its page in front", std::nullopt, {"bsSkinTabSheet1 bsSkinTabSheet1Show"}},
        {"shown again (a restore) is no show of a page", std::nullopt, {}},
        {"the page in front chosen again", 0, {}},
        {"the five-band page", 1, {"bsSkinTabSheet2 bsSkinTabSheet2Show"}},
        {"the about page", 2, {"bsSkinTabSheet3 bsSkinTabSheet3Show"}},
        {"no such page", 3, {}},
        {"no such page either", -1, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.select)
            window.host().pageSelected(*step.select);
        else
            window.host().windowShown();
        EXPECT_EQ(takeRuns(), step.runs);
    }
    EXPECT_EQ(window.host().pageInFront(), 2);
}

TEST_F(Traced, EveryEventOfTheBindingTableRunsItsHandler)
{
    window.show("bsSkinTabSheet1");
    takeRuns();
    window.fields().at("Edit1").setText("47");
    EXPECT_EQ(takeRuns(), (std::vector<std::string>{"Edit1 Edit1Change"}));
    window.selectors().at("ComboBox1").setText(band::toleranceItems()[0]);
    EXPECT_EQ(takeRuns(), (std::vector<std::string>{"ComboBox1 ComboBox1Change"}));
    window.tickPolling();
    EXPECT_EQ(takeRuns(), (std::vector<std::string>{"Timer1 ComboBox1Change", "Timer2 Timer2Timer",
                                                    "Timer4 Timer4Timer"}));
    EXPECT_EQ(window.labels().at("ohhm").caption(), "47 ohm");
    EXPECT_EQ(window.keyPress("ohm2", U'x'), U'\0');
    EXPECT_EQ(window.keyPress("Edit1", U'7'), U'7');
    EXPECT_EQ(takeRuns(), (std::vector<std::string>{"ohm2 Edit1KeyPress", "Edit1 Edit1KeyPress"}));
}

TEST_F(Traced, AnErrorInAHandlerOpensOneBoxAndTheProgramGoesOn)
{
    nameFails = true;
    window.show("bsSkinTabSheet3");
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0], std::string(kErrorSentence) + "\n\nno name service");
    EXPECT_TRUE(window.host().errors().boxOpen());

    // While the box is open a further error is a line, the sentence in it too.
    window.show("bsSkinTabSheet1");
    window.show("bsSkinTabSheet3");
    EXPECT_EQ(window.boxes.size(), 1u);
    ASSERT_EQ(window.logged.size(), 1u);
    EXPECT_EQ(window.logged[0],
              std::string(kApplicationTitle) + ": " + std::string(kErrorSentence) + " (no name service)");

    // The handler that failed ended; the others go on.
    window.show("bsSkinTabSheet1");
    window.fields().at("Edit1").setText("5");
    EXPECT_EQ(window.labels().at("renk1").caption(), "Yeşil");

    window.host().errors().boxClosed();
    window.show("bsSkinTabSheet3");
    EXPECT_EQ(window.boxes.size(), 2u);
}

TEST_F(Traced, NothingRunsOnceTheWindowHasClosed)
{
    window.show("bsSkinTabSheet1");
    takeRuns();
    window.host().windowClosed();
    window.fields().at("Edit1").setText("47");
    window.tickPolling();
    window.show("bsSkinTabSheet2");
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(window.labels().at("renk1").caption(), "");
}

class NoWindow final : public Window, public ErrorOutput {
public:
    std::string caption() const override { return {}; }
    void setCaption(std::string_view) override {}
    void showPage(int) override {}
    void showBox(std::string_view, std::string_view) override {}
    void log(std::string_view) noexcept override {}
};

TEST(Host, RefusesToStartWithoutAControlTheHandlersNeed)
{
    NoWindow window;
    Host host(window, {}, window);
    band::ModelEdit edit;
    host.add("Edit1", edit, &edit.onChange);
    EXPECT_THROW(host.start(), std::logic_error);
}

TEST(Host, ControlsTakeTheFocusInTheOrderOfTheDescription)
{
    std::vector<std::string_view> names;
    for (const Entry* entry : focusOrder())
        names.push_back(entry->name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"bsSkinPageControl1", "Edit1", "ComboBox1", "ohm2",
                                                    "Combobox2", "Label16"}));
    EXPECT_EQ(tabOf("bsSkinTabSheet3"), 2);
    EXPECT_EQ(tabOf("Edit1"), std::nullopt);
}

// An output whose box cannot be opened.
class FailingBox final : public ErrorOutput {
public:
    void showBox(std::string_view, std::string_view) override { throw std::bad_alloc(); }
    void log(std::string_view line) noexcept override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

TEST(ErrorReporter, AnErrorWhoseBoxCannotOpenIsLoggedAndTheNextTriesABoxAgain)
{
    FailingBox output;
    ErrorReporter reporter(output);
    guarded([] { throw std::bad_alloc(); }, reporter);
    EXPECT_FALSE(reporter.boxOpen());
    ASSERT_EQ(output.lines.size(), 1u);
    EXPECT_EQ(
        output.lines[0].rfind(std::string(kApplicationTitle) + ": " + std::string(kOutOfMemorySentence), 0),
        0u);
    guarded([] { throw 42; }, reporter);
    ASSERT_EQ(output.lines.size(), 2u);
    EXPECT_EQ(output.lines[1], std::string(kApplicationTitle) + ": " + std::string(kErrorSentence));
}

TEST(ErrorReporter, ALongLineIsCutBetweenCharacters)
{
    ErrorReporter::Line buffer;
    for (std::size_t pad = 0; pad < 4; ++pad) {
        // "ş" (two bytes) across the end of the buffer at every offset.
        std::string text = std::string(pad, 'a');
        while (text.size() < 600)
            text += "ş";
        const std::string_view line = ErrorReporter::logLine(kErrorSentence, text, buffer);
        EXPECT_LE(line.size(), buffer.size());
        EXPECT_GE(line.size(), buffer.size() - 1);
        const auto last = static_cast<unsigned char>(line.back());
        EXPECT_TRUE(last < 0x80 || (last & 0xC0) == 0x80) << "ends in the lead byte of a character";
    }
}

} // namespace
} // namespace form
