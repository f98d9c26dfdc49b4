// The window description against the window as it was designed: every control's kind,
// parent, place, size and text, written out here once more by hand, and the description's own
// consistency (parents before children, names once, every control the handlers and the
// binding table name is there, of the kind they need).

#include "form/handlers.h"
#include "form/window.h"
#include "form/wiring.h"

#include "band/testing/model_controls.h"
#include "band/tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace form {
namespace {

struct Expected {
    const char* name;
    Kind kind;
    const char* parent;
    Rect rect;
    const char* text;
};

using enum Kind;
const char* const kNoticeMark = "<notice>";

// clang-format off: one control a line
const Expected kExpected[] = {
    {"bsSkinPageControl1", PageControl, "", {0, 0, 325, 226}, ""},
    {"bsSkinTabSheet1", Page, "bsSkinPageControl1", {}, "4 Renk"},
    {"bsSkinTabSheet2", Page, "bsSkinPageControl1", {}, "5 Renk"},
    {"bsSkinTabSheet3", Page, "bsSkinPageControl1", {}, "Hakkında"},
    {"bsSkinGroupBox1", Frame, "bsSkinTabSheet1", {6, 8, 310, 187}, "Değerler"},
    {"bsSkinStdLabel1", Label, "bsSkinGroupBox1", {8, 28, 131, 13}, "Ohm Cinsinden Değer :"},
    {"bsSkinStdLabel2", Label, "bsSkinGroupBox1", {8, 52, 111, 13}, "Tolerans (Seçiniz) :"},
    {"Edit1", ValueField, "bsSkinGroupBox1", {142, 27, 155, 18}, ""},
    {"ComboBox1", Selector, "bsSkinGroupBox1", {142, 50, 155, 20}, ""},
    {"bsSkinGroupBox2",
     Frame,
     "bsSkinGroupBox1",
     {5, 73, 300, 106},
     "Sonuç (Verilen Değere En Yakın Renkler)"},
    {"Image2", Picture, "bsSkinGroupBox2", {147, 27, 145, 73}, ""},
    {"ohhm", Label, "bsSkinGroupBox2", {159, 80, 123, 13}, ""},
    {"bsSkinStdLabel3", Label, "bsSkinGroupBox2", {7, 40, 50, 52}, "1.Renk :\n2.Renk :\n3.Renk :\n4.Renk :"},
    {"renk1", Label, "bsSkinGroupBox2", {60, 40, 5, 13}, ""},
    {"renk2", Label, "bsSkinGroupBox2", {60, 52, 5, 13}, ""},
    {"renk3", Label, "bsSkinGroupBox2", {60, 65, 5, 13}, ""},
    {"renk4", Label, "bsSkinGroupBox2", {60, 79, 5, 13}, ""},
    {"Panel4", Indicator, "bsSkinGroupBox2", {247, 45, 8, 32}, ""},
    {"Panel3", Indicator, "bsSkinGroupBox2", {216, 48, 7, 26}, ""},
    {"Panel2", Indicator, "bsSkinGroupBox2", {206, 48, 7, 26}, ""},
    {"Panel1", Indicator, "bsSkinGroupBox2", {188, 45, 7, 32}, ""},
    {"bsSkinGroupBox4", Frame, "bsSkinTabSheet2", {6, 8, 310, 187}, "Değerler"},
    {"bsSkinStdLabel4", Label, "bsSkinGroupBox4", {8, 28, 131, 13}, "Ohm Cinsinden Değer :"},
    {"bsSkinStdLabel5", Label, "bsSkinGroupBox4", {8, 52, 111, 13}, "Tolerans (Seçiniz) :"},
    {"ohm2", ValueField, "bsSkinGroupBox4", {142, 27, 155, 18}, ""},
    {"Combobox2", Selector, "bsSkinGroupBox4", {142, 50, 155, 20}, ""},
    {"bsSkinGroupBox5",
     Frame,
     "bsSkinGroupBox4",
     {5, 73, 300, 106},
     "Sonuç (Verilen Değere En Yakın Renkler)"},
    {"bsSkinStdLabel7",
     Label,
     "bsSkinGroupBox5",
     {6, 32, 50, 65},
     "1.Renk :\n2.Renk :\n3.Renk :\n4.Renk :\n5.Renk :"},
    {"label9", Label, "bsSkinGroupBox5", {59, 32, 5, 13}, ""},
    {"label10", Label, "bsSkinGroupBox5", {59, 44, 5, 13}, ""},
    {"label11", Label, "bsSkinGroupBox5", {59, 57, 5, 13}, ""},
    {"label12", Label, "bsSkinGroupBox5", {59, 71, 5, 13}, ""},
    {"label14", Label, "bsSkinGroupBox5", {59, 84, 5, 13}, ""},
    {"Image1", Picture, "bsSkinGroupBox5", {147, 27, 145, 73}, ""},
    {"label13", Label, "bsSkinGroupBox5", {161, 82, 121, 13}, ""},
    {"Panel9", Indicator, "bsSkinGroupBox5", {247, 45, 7, 32}, ""},
    {"Panel8", Indicator, "bsSkinGroupBox5", {227, 48, 7, 26}, ""},
    {"Panel7", Indicator, "bsSkinGroupBox5", {216, 48, 7, 26}, ""},
    {"Panel6", Indicator, "bsSkinGroupBox5", {206, 48, 7, 26}, ""},
    {"Panel5", Indicator, "bsSkinGroupBox5", {190, 45, 7, 32}, ""},
    {"Label15", Label, "bsSkinTabSheet3", {9, 16, 307, 65}, kNoticeMark},
    {"Label16", Link, "bsSkinTabSheet3", {81, 117, 157, 16}, "zerelvo.example"},
    {"Image3", Picture, "bsSkinTabSheet3", {130, 153, 185, 33}, ""},
    {"Label1", Label, "bsSkinTabSheet3", {9, 95, 302, 18}, "Label1"},
    {"bsSkinGroupBox3", Frame, "bsSkinTabSheet3", {7, 140, 118, 58}, "Bilgisayarın Adı"},
    {"Label17", Label, "bsSkinGroupBox3", {1, 23, 116, 34}, ""},
    {"bant1", ModelField, "", {384, 520, 25, 21}, ""},
    {"bant2", ModelField, "", {416, 520, 25, 21}, ""},
    {"bant3", ModelField, "", {464, 520, 145, 21}, ""},
    {"Edit3", ModelField, "", {488, 544, 25, 21}, ""},
    {"Edit4", ModelField, "", {520, 544, 25, 21}, ""},
    {"Edit5", ModelField, "", {552, 544, 25, 21}, ""},
    {"Edit6", ModelField, "", {584, 544, 137, 21}, ""},
};
// clang-format on

TEST(WindowDescription, HoldsEveryControlInCreationOrder)
{
    const auto described = controls();
    ASSERT_EQ(described.size(), std::size(kExpected));
    for (std::size_t i = 0; i < described.size(); ++i) {
        const Entry& c = described[i];
        const Expected& e = kExpected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(c.parent, e.parent);
        EXPECT_EQ(c.rect, e.rect);
        if (e.text == kNoticeMark) { // our own wording: five lines
            EXPECT_EQ(std::count(c.text.begin(), c.text.end(), '\n'), 4);
        } else {
            EXPECT_EQ(c.text, e.text);
        }
    }
}

TEST(WindowDescription, FontsAsDesigned)
{
    const std::map<std::string, const Font*> expected = {
        {"bsSkinPageControl1", &kTabFont},
        {"bsSkinStdLabel1", &kLabelFont},
        {"renk1", &kLabelFont},
        {"label13", &kLabelFont},
        {"Label17", &kLabelFont},
        {"Edit1", &kFieldFont},
        {"Combobox2", &kFieldFont},
        {"bsSkinGroupBox2", &kFrameFont},
        {"bsSkinGroupBox3", &kNameFrameFont},
        {"Label1", &kTabFont},
        {"Label15", &kNoticeFont},
        {"Label16", &kLinkFont},
    };
    for (const auto& [name, font] : expected)
        EXPECT_EQ(find(name)->font, font) << name;
    EXPECT_EQ(characterPixels(kLabelFont), 11);
    EXPECT_EQ(characterPixels(kFieldFont), 13); // a 14 px cell
    EXPECT_EQ(characterPixels(kTabFont), 15);
    EXPECT_EQ(characterPixels(kNoticeFont), 8);
    EXPECT_TRUE(kLinkFont.bold && kLinkFont.underline);
}

TEST(WindowDescription, ParentsComeFirstAndNamesOnce)
{
    std::set<std::string_view> seen;
    for (const Entry& c : controls()) {
        EXPECT_TRUE(c.parent.empty() || seen.contains(c.parent)) << c.name << " before its parent";
        EXPECT_TRUE(seen.insert(c.name).second) << c.name << " twice";
    }
    for (const Entry& c : controls()) {
        if (!c.labelFor.empty()) {
            EXPECT_TRUE(seen.contains(c.labelFor)) << c.name << " names " << c.labelFor;
        }
    }
}

TEST(WindowDescription, AControlsPromptNamesIt)
{
    const std::pair<std::string_view, const char*> cases[] = {
        {"Edit1", "bsSkinStdLabel1"}, {"ComboBox1", "bsSkinStdLabel2"},
        {"ohm2", "bsSkinStdLabel4"},  {"Combobox2", "bsSkinStdLabel5"},
        {"Panel1", nullptr},          {"", nullptr},
    };
    for (const auto& [control, prompt] : cases) {
        const Entry* found = promptOf(control);
        EXPECT_EQ(found ? found->name : std::string_view(), prompt ? prompt : "") << control;
    }
}

TEST(WindowDescription, IndicatorsStandOverThePictureAboveIt)
{
    // Later siblings lie above earlier ones: every indicator comes after its page's picture.
    for (const char* frame : {"bsSkinGroupBox2", "bsSkinGroupBox5"}) {
        bool pictureSeen = false;
        for (const Entry& c : controls()) {
            if (c.parent != frame)
                continue;
            pictureSeen |= c.kind == Kind::Picture;
            if (c.kind == Kind::Indicator) {
                EXPECT_TRUE(pictureSeen) << c.name;
            }
        }
    }
}

TEST(WindowDescription, FrontEndsMakeTheBandsInBandOrderStackedAsDescribed)
{
    const std::vector<const Entry*> made = creationOrder();
    ASSERT_EQ(made.size(), controls().size());
    std::set<std::string_view> seen;
    std::map<std::string_view, std::vector<std::string_view>> places; // indicators' places, by frame
    for (const Entry* c : made) {
        SCOPED_TRACE(c->name);
        EXPECT_TRUE(c->parent.empty() || seen.count(c->parent)) << "its parent comes first";
        EXPECT_TRUE(seen.insert(c->name).second) << "once";
        if (c->kind == Kind::Indicator)
            places[c->parent].push_back(c->description);
    }
    EXPECT_EQ(places["bsSkinGroupBox2"],
              (std::vector<std::string_view>{"1.Renk", "2.Renk", "3.Renk", "4.Renk"}));
    EXPECT_EQ(places["bsSkinGroupBox5"],
              (std::vector<std::string_view>{"1.Renk", "2.Renk", "3.Renk", "4.Renk", "5.Renk"}));
    // Only the indicators move, and none of them overlaps another, so every control stacks as the
    // description has it.
    std::size_t at = 0;
    for (const Entry& c : controls()) {
        if (c.kind != Kind::Indicator) {
            while (made[at]->kind == Kind::Indicator)
                ++at;
            EXPECT_EQ(made[at++], &c);
        }
        for (const Entry& other : controls()) {
            const Rect& a = c.rect;
            const Rect& b = other.rect;
            const bool overlap = a.left < b.left + b.width && b.left < a.left + a.width &&
                                 a.top < b.top + b.height && b.top < a.top + a.height;
            if (&c != &other && c.kind == Kind::Indicator && other.kind == Kind::Indicator &&
                c.parent == other.parent) {
                EXPECT_FALSE(overlap) << c.name << " " << other.name;
            }
        }
    }
}

// Hands out in-memory controls by name and notes of which kind each name was asked for.
class CheckedControls final : public Controls {
public:
    std::map<std::string, Kind, std::less<>> asked;
    std::map<std::string, std::string, std::less<>> timersAsked;
    band::Edit& edit(std::string_view name) override
    {
        asked[std::string(name)] =
            find(name) && find(name)->kind == Kind::ModelField ? Kind::ModelField : Kind::ValueField;
        return m_edit;
    }
    band::Selector& selector(std::string_view name) override
    {
        asked[std::string(name)] = Kind::Selector;
        return m_selector;
    }
    band::Label& label(std::string_view name) override
    {
        asked[std::string(name)] = Kind::Label;
        return m_label;
    }
    band::Panel& panel(std::string_view name) override
    {
        asked[std::string(name)] = Kind::Indicator;
        return m_panel;
    }
    band::Timer& timer(std::string_view name) override
    {
        timersAsked[std::string(name)];
        return m_timer;
    }
    ReadBackNote& readBackNote(std::string_view name) override
    {
        asked[std::string(name)] = Kind::Label;
        notesAsked.emplace_back(name);
        return m_note;
    }
    std::vector<std::string> notesAsked;

private:
    band::ModelEdit m_edit;
    band::ModelSelector m_selector{band::toleranceItems(), band::kDefaultToleranceIndex};
    band::ModelLabel m_label;
    band::ModelPanel m_panel;
    band::ModelTimer m_timer;
    ReadBackNote m_note;
};

class CaptionlessWindow final : public Window {
public:
    std::string caption() const override { return {}; }
    void setCaption(std::string_view) override {}
    void showPage(int) override {}
};

bool isTimer(std::string_view name)
{
    const auto all = timers();
    return std::any_of(all.begin(), all.end(), [&](const TimerSpec& t) { return t.name == name; });
}

TEST(WindowDescription, EveryControlTheHandlersNeedIsThereOfItsKind)
{
    CheckedControls controls;
    CaptionlessWindow window;
    Handlers handlers(controls, window, {});
    // 2 value fields, 2 selectors, 9 band names with their 9 indicators, 7 model fields, 2
    // read-backs, the credit line and the computer's name.
    EXPECT_EQ(controls.asked.size(), 33u);
    // The read-backs, which have notes of what they say besides.
    EXPECT_EQ(controls.notesAsked, (std::vector<std::string>{"ohhm", "label13"}));
    for (const std::string& name : controls.notesAsked)
        EXPECT_TRUE(find(name)->live) << name;
    for (const auto& [name, kind] : controls.asked) {
        const Entry* c = find(name);
        ASSERT_TRUE(c) << name;
        EXPECT_EQ(c->kind, kind) << name;
    }
    for (const auto& [name, unused] : controls.timersAsked)
        EXPECT_TRUE(isTimer(name)) << name;
}

TEST(WindowDescription, TheBindingTableNamesControlsOfTheRightKind)
{
    for (const Binding& b : bindings()) {
        SCOPED_TRACE(std::string(b.control) + " " + std::string(b.handlerName));
        if (b.event == Event::Timer) {
            EXPECT_TRUE(isTimer(b.control));
            continue;
        }
        const Entry* c = find(b.control);
        ASSERT_TRUE(c);
        switch (b.event) {
        case Event::Change:
            EXPECT_TRUE(c->kind == Kind::ValueField || c->kind == Kind::Selector);
            break;
        case Event::Show:
            EXPECT_EQ(c->kind, Kind::Page);
            break;
        case Event::Click:
            EXPECT_EQ(c->kind, Kind::Link);
            break;
        case Event::Timer:
            break;
        }
    }
    for (std::string_view field : kKeyPressFields)
        EXPECT_EQ(find(field)->kind, Kind::ValueField);
    // Every page, every timer and both value fields and selectors have their handler.
    std::size_t pages = 0;
    for (const Entry& c : controls())
        pages += c.kind == Kind::Page;
    const auto all = bindings();
    const auto count = [&](Event event) {
        return std::count_if(all.begin(), all.end(), [&](const Binding& b) { return b.event == event; });
    };
    EXPECT_EQ(count(Event::Show), static_cast<std::ptrdiff_t>(pages));
    EXPECT_EQ(count(Event::Timer), static_cast<std::ptrdiff_t>(timers().size()));
}

TEST(WindowDescription, TimersAndFixedTexts)
{
    const std::pair<const char*, int> expected[] = {
        {"Timer1", 1}, {"Timer2", 1}, {"Timer3", 500}, {"Timer4", 1}};
    ASSERT_EQ(timers().size(), std::size(expected));
    for (std::size_t i = 0; i < timers().size(); ++i) {
        EXPECT_EQ(timers()[i].name, expected[i].first);
        EXPECT_EQ(timers()[i].intervalMs, expected[i].second);
        EXPECT_EQ(timers()[i].polls, timers()[i].name != "Timer3");
    }
    EXPECT_EQ(kCaption, "Zerelvo 4 Bant ve 5 Bant için ( -- Kelmorantiso -- ) ");
    EXPECT_EQ(kApplicationTitle, "Zerelvo v1.1");
    EXPECT_EQ(kClientWidth, 325);
    EXPECT_EQ(kClientHeight, 226);
}

// The front ends declare and fill their fields from this list; a control or timer it misses, or
// a kind it gets wrong, would leave a field unset or of the wrong class in both.
TEST(WindowDescription, TheFieldListNamesEveryControlOfItsKindAndEveryTimer)
{
    using Listed = std::pair<std::string, std::optional<Kind>>;
    std::vector<Listed> listed;
#define FORM_CONTROL(kind, name) listed.push_back({#name, Kind::kind});
#define FORM_MODEL_FIELD(name) listed.push_back({#name, Kind::ModelField});
#define FORM_TIMER(name) listed.push_back({#name, std::nullopt});
#include "form/window_fields.inc"
    std::vector<Listed> described;
    for (const Entry& c : controls())
        described.push_back({std::string(c.name), c.kind});
    for (const TimerSpec& t : timers())
        described.push_back({std::string(t.name), std::nullopt});
    EXPECT_EQ(listed, described);
}

} // namespace
} // namespace form
