// The value fields: every way into them keeps the rules of form/value_rules.h. Typing through
// the key filter, however the characters come; pasting, in every way, cut to what fits; and
// the field's own Turkish menu.

#include "window_fixture.h"

#include "win32/menu.h"
#include "win32/text.h"
#include "win32/value_menu.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <ostream>
#include <thread>
#include <tuple>

namespace win32::testing {
namespace {

// What a person does in Edit1: digits typed first, then units sent as `message` with keys held;
// the text left and the number of changes (each a run of Edit1Change) they made.
struct Typing {
    // Also the test's suffix in the instantiation below, so it must be unique among the rows and
    // made of letters and digits; a blank or a hyphen would not do.
    const char* name;
    // Virtual key codes, held while the units are sent but not while `before` is typed.
    std::vector<int> held;
    std::wstring before;
    // Sent one UTF-16 unit a message, so an emoji takes two: U+1F600 goes as D83D, then DE00.
    std::wstring units;
    UINT message;
    std::wstring expected;
    // Counted from after `before` has been typed, so the changes that typing made are not in it.
    int changes;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Typing& row, std::ostream* out) { *out << row.name; }

// "4a7" gives two changes, one for the 4 and one for the 7, as the letter leaves the text alone. A
// letter typed with Ctrl comes as a control code: 0x03 for C, 0x16 for V, 0x18 for X, 0x1A for Z
// and 0x01 for A. Ctrl+H gives 0x08, the same code as Backspace, while Ctrl+Backspace gives 0x7F.
// AltGr is reported by Windows as Ctrl and Alt together, which is why that pair types a digit
// where Alt alone does not.
const Typing kTypings[] = {
    {"DigitsPassALetterDoesNot", {}, L"", L"4a7", WM_CHAR, L"47", 2},
    {"SignsBlankCommaPointAreSwallowed", {}, L"1", L",. -+", WM_CHAR, L"1", 0},
    {"BackspaceDeletes", {}, L"47", L"\b", WM_CHAR, L"4", 1},
    {"EnterAndEscapeDoNothing", {}, L"47", L"\r\x1b", WM_CHAR, L"47", 0},
    {"CtrlCVXZAndATypeAndDoNothing", {VK_CONTROL}, L"47", L"\x03\x16\x18\x1a\x01", WM_CHAR, L"47", 0},
    {"CtrlHIsABackspace", {VK_CONTROL}, L"47", L"\b", WM_CHAR, L"4", 1},
    {"CtrlBackspaceDeletesNothing", {VK_CONTROL}, L"47", L"\x7f", WM_CHAR, L"47", 0},
    {"AltDigitTypesNothing", {VK_MENU}, L"4", L"7", WM_CHAR, L"4", 0},
    {"AltDigitAsASystemCharacterTypesNothing", {VK_MENU}, L"4", L"7", WM_SYSCHAR, L"4", 0},
    {"WindowsKeyDigitTypesNothing", {VK_LWIN}, L"4", L"7", WM_CHAR, L"4", 0},
    {"AltGrDigitTypesTheDigit", {VK_CONTROL, VK_MENU}, L"4", L"7", WM_CHAR, L"47", 1},
    {"ANinthCharacterIsRefused", {}, L"12345678", L"9", WM_CHAR, L"12345678", 0},
    {"AnEmojiInTwoHalvesIsSwallowed", {}, L"4", L"\xD83D\xDE00", WM_CHAR, L"4", 0},
    {"AnInputMethodsCharactersPassTheFilter", {}, L"", L"7x8", WM_IME_CHAR, L"78", 2},
};

class TypingTest : public WindowTest, public ::testing::WithParamInterface<Typing> {};

TEST_P(TypingTest, LeavesTheTextTheKeyFilterLets)
{
    const Typing& row = GetParam();
    ValueField& field = *form->Edit1;
    SetFocus(field.window());
    // Digits, which the filter would let through: should the 0x16 of Ctrl+V paste after all, the
    // field would read 4799 instead of 47.
    setClipboard(L"99");
    type(field, row.before);
    // Both counts are taken after `before` is typed, so that what is subtracted later leaves just
    // the runs the units caused.
    const int changes = runsOf("Edit1Change");
    const int offered = runsOf("Edit1KeyPress");
    {
        // The inner block ends the life of the held keys before the text is read and the model
        // compared.
        HeldKeys keys(row.held);
        // The character messages are sent straight to the field, with no key-down before them, so
        // each row tests the handling of the character alone. The last argument is a repeat count
        // of one.
        for (wchar_t unit : row.units)
            SendMessageW(field.window(), row.message, unit, 1);
    }
    EXPECT_EQ(textOf(field.window()), row.expected);
    EXPECT_EQ(runsOf("Edit1Change") - changes, row.changes) << "one change event a change, none for none";
    // Only what a key press types meets the filter; Alt, the Windows key and Ctrl+Backspace
    // type nothing that it could see.
    EXPECT_LE(runsOf("Edit1KeyPress") - offered, static_cast<int>(row.units.size()));
    // The model is given the two texts whole, not key by key: the field's text before the units
    // and after them. What is compared is therefore what follows from the text, not the filter
    // itself.
    model->fields().at("Edit1").setText(narrow(row.before));
    model->fields().at("Edit1").setText(narrow(row.expected));
    expectMatchesModel();
}

INSTANTIATE_TEST_SUITE_P(Edit1, TypingTest, ::testing::ValuesIn(kTypings),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindowTest, WholeCharactersPassTheFilterOneByOne)
{
    ValueField& field = *form->ohm2;
    // Sent with UNICODE_NOCHAR, the message is a question: does this window take WM_UNICHAR? By
    // the Windows convention TRUE means yes, and a sender may then go on with real characters.
    EXPECT_EQ(SendMessageW(field.window(), WM_UNICHAR, UNICODE_NOCHAR, 0), TRUE);
    // Each message carries a whole code point, so the emoji comes in one piece here and not as two
    // surrogates. Of 8, x, the emoji and 9 the two digits stay, which makes 89.
    for (char32_t character : {U'8', U'x', U'\U0001F600', U'9'})
        SendMessageW(field.window(), WM_UNICHAR, character, 0);
    EXPECT_EQ(textOf(field.window()), L"89");
}

TEST_F(WindowTest, CtrlADoesNotSelectAll)
{
    ValueField& field = *form->Edit1;
    SetFocus(field.window());
    type(field, L"47");
    {
        HeldKeys keys{VK_CONTROL};
        // SendMessageW goes past TranslateMessage, so the key-down makes no character of its own.
        // Both are sent by hand, since select-all could hang on either the key or the code 0x01.
        SendMessageW(field.window(), WM_KEYDOWN, 'A', 1);
        SendMessageW(field.window(), WM_CHAR, 0x01, 1);
    }
    type(field, L"5");
    EXPECT_EQ(textOf(field.window()), L"475") << "the 5 lands at the cursor, no selection replaced";
}

// What the clipboard holds, what the field holds and its selection, and what a paste leaves.
struct Paste {
    const char* name;
    // No value stands for a clipboard without text, which is a different case from a text of
    // length zero; both have a row.
    std::optional<std::wstring> clipboard;
    std::wstring before;
    // Start and end count UTF-16 units, as EM_SETSEL does, not characters. Equal values are a bare
    // cursor.
    int start;
    int end;
    std::wstring expected;
};
void PrintTo(const Paste& row, std::ostream* out) { *out << row.name; }

// The limit of eight counts characters as a reader sees them. After 47 six of seven emoji fit,
// though they take twelve units; after 123456 two of three families fit, each being three emoji
// and two joiners, eight units in all. The text with a NUL is written as two literals because \0
// followed by 34 would be read as the single octal escape \034, and its length of 5 is given so
// that the constructor does not stop at the NUL.
const Paste kPastes[] = {
    {"LettersAndSignsGoInUnfiltered", L"4,7k", L"", 0, 0, L"4,7k"},
    {"TwelveCharactersArriveCutToEight", L"123456789012", L"", 0, 0, L"12345678"},
    {"EmojiAreCharactersNotUnits", L"😀😀😀😀😀😀😀", L"47", 2, 2, L"47😀😀😀😀😀😀"},
    {"AFamilyOfEmojiIsOneCharacter", L"👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧", L"123456", 6,
     6, L"123456👨‍👩‍👧👨‍👩‍👧"},
    {"TheTextEndsAtANul",
     std::wstring(L"12\0"
                  L"34",
                  5),
     L"", 0, 0, L"12"},
    {"AnEmptyClipboardChangesNothing", std::nullopt, L"47", 0, 1, L"47"},
    {"AnEmptyTextChangesNothing", L"", L"47", 0, 1, L"47"},
    {"ItReplacesTheSelection", L"ab", L"1234", 1, 3, L"1ab4"},
    {"NothingFitsAFullField", L"9", L"12345678", 8, 8, L"12345678"},
    {"ACrLfEndsThePaste", L"47\r\n11", L"", 0, 0, L"47"},
    {"ALfEndsThePaste", L"47\n11", L"", 0, 0, L"47"},
    {"ACrEndsThePaste", L"47\r11", L"", 0, 0, L"47"},
    {"ALeadingLineBreakPastesNothing", L"\r\n47", L"12", 2, 2, L"12"},
};

class PasteTest : public WindowTest, public ::testing::WithParamInterface<Paste> {};

TEST_P(PasteTest, PutsInWhatFits)
{
    const Paste& row = GetParam();
    ValueField& field = *form->Edit1;
    SetWindowTextW(field.window(), row.before.c_str());
    // The selection comes after the text, since writing an edit's text resets its selection.
    Edit_SetSel(field.window(), row.start, row.end);
    setClipboard(row.clipboard);
    SendMessageW(field.window(), WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(field.window()), row.expected);
    // Where the text stays the same, a paste could still have collapsed the selection unseen: with
    // 47 and the 4 selected, an empty clipboard must leave 0 to 1 selected.
    if (row.expected == row.before) {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(field.window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, static_cast<DWORD>(row.start)) << "the selection stays";
        EXPECT_EQ(end, static_cast<DWORD>(row.end));
    }
    model->fields().at("Edit1").setText(narrow(row.before));
    model->fields().at("Edit1").setText(narrow(row.expected));
    expectMatchesModel();
}

INSTANTIATE_TEST_SUITE_P(Edit1, PasteTest, ::testing::ValuesIn(kPastes),
                         [](const auto& test) { return std::string(test.param.name); });

// Every way a paste can take into a field, and the writes of a whole text from outside.
enum class Way {
    PasteMessage,
    ShiftInsert,
    MenuItem,
    MiddleButton,
    AssistiveTechnology, // a screen reader's write through MSAA
    OutsideWrite,        // WM_SETTEXT from another thread, as UI Automation writes a field's value
};

// Holds the ways to paste apart from any parameter, so that two suites can run the same ways with
// different tests.
class PasteWays : public WindowTest {
protected:
    // Pastes the clipboard into field in that way; a write from outside writes whole instead.
    void pasteBy(Way way, ValueField& field, const std::wstring& whole)
    {
        // The first four ways take their text from the clipboard and ignore `whole`; the last two
        // write `whole` and ignore the clipboard. A test therefore has to supply both, and they
        // must describe the same result.
        switch (way) {
        case Way::PasteMessage:
            SendMessageW(field.window(), WM_PASTE, 0, 0);
            break;
        case Way::ShiftInsert: {
            // The case needs its braces: the keys are an object with an initialiser, and a jump to
            // a later case must not cross it.
            HeldKeys keys{VK_SHIFT};
            SendMessageW(field.window(), WM_KEYDOWN, VK_INSERT, 1);
            break;
        }
        case Way::MenuItem:
            // The lambda opens the menu, and y is the access key of &Yapıştır. If the item's
            // access key changes, this letter has to change too.
            chooseFromMenu(field, L'y', [&] {
                SendMessageW(field.window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
                SendMessageW(field.window(), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
            });
            break;
        case Way::MiddleButton:
            SendMessageW(field.window(), WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(5, 5));
            SendMessageW(field.window(), WM_MBUTTONUP, 0, MAKELPARAM(5, 5));
            break;
        case Way::AssistiveTechnology:
            // The text left is checked by the caller; here just the call's success is.
            EXPECT_EQ(putAccessibleValue(field.window(), whole), S_OK);
            break;
        case Way::OutsideWrite: {
            // Set by the writer and read by the window's thread, hence atomic.
            std::atomic<bool> written = false;
            std::thread writer([&] {
                SendMessageW(field.window(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(whole.c_str()));
                written = true;
            });
            // A message sent from another thread waits until the window's own thread handles it.
            // This thread must therefore keep its loop running until the write is done; joining
            // first would leave each thread waiting for the other.
            EXPECT_TRUE(runUntil([&] { return written.load(); }));
            writer.join();
            break;
        }
        }
    }
};

std::string wayName(const ::testing::TestParamInfo<Way>& test)
{
    // Indexed by the enumerator's value, so the names have to stand in the order of Way, and a new
    // way needs a name here and a larger array.
    constexpr std::array<const char*, 6> kCaseNames{"PasteMessage", "ShiftInsert",         "MenuItem",
                                                    "MiddleButton", "AssistiveTechnology", "OutsideWrite"};
    return kCaseNames[static_cast<std::size_t>(test.param)];
}

// Shared by both suites below, so that a way added here is tested for cutting and for line breaks
// alike.
const auto kWays = ::testing::Values(Way::PasteMessage, Way::ShiftInsert, Way::MenuItem, Way::MiddleButton,
                                     Way::AssistiveTechnology, Way::OutsideWrite);

// One of two classes over the same ways: GoogleTest instantiates a suite by its class, and a
// single class would run each test in both instantiations.
class PasteWayTest : public PasteWays, public ::testing::WithParamInterface<Way> {};

TEST_P(PasteWayTest, CutsThePasteToWhatFits)
{
    ValueField& field = *form->ohm2;
    clickTab(1);
    SetFocus(field.window());
    type(field, L"47");
    // Eight emoji against six free places: two of them must go. The whole text given to the
    // outside writes is ten characters long and has to end up the same.
    setClipboard(L"😀😀😀😀😀😀😀😀");
    pasteBy(GetParam(), field, L"47😀😀😀😀😀😀😀😀");
    EXPECT_EQ(textOf(field.window()), L"47😀😀😀😀😀😀");
    // Two runs for the digits and one for the paste. Were the six emoji put in one after another,
    // it would be eight.
    EXPECT_EQ(runsOf("Ohm2Change"), 3) << "47 typed, then the paste at once";
}

INSTANTIATE_TEST_SUITE_P(ohm2, PasteWayTest, kWays, wayName);

// Two lines on the clipboard: the first goes in, as in any single-line edit, never both run
// together ("4711", which stands for 470000).
class LinesPasteTest : public PasteWays, public ::testing::WithParamInterface<Way> {};

TEST_P(LinesPasteTest, PutsInTheFirstLine)
{
    ValueField& field = *form->Edit1;
    SetFocus(field.window());
    setClipboard(L"47\r\n11");
    // The writes from outside get both lines as well, so they too must stop at the line break.
    pasteBy(GetParam(), field, L"47\r\n11");
    EXPECT_EQ(textOf(field.window()), L"47");
    // The label is waited for, not read at once, because it need not have followed yet when the
    // paste returns.
    EXPECT_TRUE(runUntil([&] { return labelText(*form->ohhm) == "47 ohm"; })) << labelText(*form->ohhm);
    model->fields().at("Edit1").setText("47");
    // The model's polling is moved on by hand, so that its label has caught up with 47 before the
    // two are compared.
    model->tickPolling();
    expectMatchesModel();
}

INSTANTIATE_TEST_SUITE_P(Edit1, LinesPasteTest, kWays, wayName);

TEST_F(WindowTest, APasteIsOneUndoStep)
{
    ValueField& field = *form->Edit1;
    SetFocus(field.window());
    type(field, L"12");
    setClipboard(L"34");
    SendMessageW(field.window(), WM_PASTE, 0, 0);
    // An assertion that ends the test, since an undo proves nothing unless the paste went in
    // first.
    ASSERT_EQ(textOf(field.window()), L"1234");
    // If the paste had joined the run of typing before it, this would empty the field instead of
    // leaving 12.
    SendMessageW(field.window(), EM_UNDO, 0, 0);
    EXPECT_EQ(textOf(field.window()), L"12");
}

// The field's undo, as a Windows edit's: one step that toggles. What a person does in Edit1,
// what the field holds then, whether it can be undone (and the menu's Geri Al is enabled), and
// what an undo leaves; a second undo brings the text back.
enum class Act { Type, Left, SelectAll, Paste, Cut, Clear, Assistive, ProgramWrite };
struct Step {
    Act act;
    // Empty for the acts that need no text, such as Left or Cut; the default lets their steps be
    // written with the act alone.
    std::wstring text = {}; // typed, pasted or written
};
struct UndoCase {
    const char* name;
    std::vector<Step> steps;
    std::wstring after;
    // Expected before the first undo and again after it, because a step that toggles can still be
    // undone.
    bool canUndo;
    // The same as `after` where there is nothing to undo; the test reads that as no change event
    // expected.
    std::wstring undone; // after one undo; a second gives after again
};
void PrintTo(const UndoCase& row, std::ostream* out) { *out << row.name; }

// A run of typing is one step however it was sent: 12 and then 34 undo to an empty field.
// Backspace belongs to the run, so 123 with one erased undoes to nothing, not to 123. Moving the
// cursor starts a new step: 12, left, 3 gives 132 and undoes to 12. The paste of two lines over a
// selected 9 has to come back to 9 in one undo, with no half-way state left from cutting the text.
const UndoCase kUndos[] = {
    {"TypingIsOneStep", {{Act::Type, L"12"}, {Act::Type, L"34"}}, L"1234", true, L""},
    {"ErasingRunsOnWithTyping", {{Act::Type, L"123"}, {Act::Type, L"\b"}}, L"12", true, L""},
    {"MovingTheCursorEndsTheRun", {{Act::Type, L"12"}, {Act::Left}, {Act::Type, L"3"}}, L"132", true, L"12"},
    {"APasteIsAStepOfItsOwn", {{Act::Type, L"12"}, {Act::Paste, L"34"}}, L"1234", true, L"12"},
    {"ALinesPasteUndoesWhole",
     {{Act::Type, L"9"}, {Act::SelectAll}, {Act::Paste, L"47\r\n11"}},
     L"47",
     true,
     L"9"},
    {"ACutIsAStepOfItsOwn", {{Act::Type, L"1234"}, {Act::SelectAll}, {Act::Cut}}, L"", true, L"1234"},
    {"TheMenusDeleteIsAStepOfItsOwn",
     {{Act::Type, L"1234"}, {Act::SelectAll}, {Act::Clear}},
     L"",
     true,
     L"1234"},
    {"AnAssistiveWriteUndoesToTheTextBeforeIt",
     {{Act::Type, L"12"}, {Act::Assistive, L"4711"}},
     L"4711",
     true,
     L"12"},
    {"AProgramsWriteLeavesNothingToUndo", {{Act::Type, L"12"}, {Act::ProgramWrite, L"5"}}, L"5", false, L"5"},
    {"NothingDoneNothingToUndo", {}, L"", false, L""},
};

// The ways to undo: the messages, the edit's own key and the menu's Geri Al.
enum class UndoBy { UndoMessage, EditUndo, AltBackspace, MenuItem };

class UndoTest : public WindowTest, public ::testing::WithParamInterface<std::tuple<UndoCase, UndoBy>> {
protected:
    // Does one step the way its source would: keys and commands as messages to the window, an
    // assistive write through the accessibility call, the program's own write through the control.
    void act(ValueField& field, const Step& step)
    {
        switch (step.act) {
        case Act::Type:
            type(field, step.text);
            break;
        case Act::Left:
            SendMessageW(field.window(), WM_KEYDOWN, VK_LEFT, 1);
            SendMessageW(field.window(), WM_KEYUP, VK_LEFT, 1);
            break;
        case Act::SelectAll:
            // From 0 to -1 is the edit's way of selecting the whole text.
            Edit_SetSel(field.window(), 0, -1);
            break;
        case Act::Paste:
            setClipboard(step.text);
            SendMessageW(field.window(), WM_PASTE, 0, 0);
            break;
        case Act::Cut:
            SendMessageW(field.window(), WM_CUT, 0, 0);
            break;
        case Act::Clear:
            SendMessageW(field.window(), WM_CLEAR, 0, 0);
            break;
        case Act::Assistive:
            EXPECT_EQ(putAccessibleValue(field.window(), step.text), S_OK);
            break;
        case Act::ProgramWrite:
            // This goes through the control, unlike a WM_SETTEXT sent from outside, and is the one
            // act in the table that leaves no step to undo.
            field.control().setText(narrow(step.text));
            break;
        }
    }
    void undo(ValueField& field, UndoBy by)
    {
        switch (by) {
        case UndoBy::UndoMessage:
            SendMessageW(field.window(), WM_UNDO, 0, 0);
            break;
        case UndoBy::EditUndo:
            SendMessageW(field.window(), EM_UNDO, 0, 0);
            break;
        case UndoBy::AltBackspace: {
            // The Alt state is held and also stated in each message: bit 29 of the last argument
            // is the flag for Alt being down, and the 1 is the repeat count. The character is sent
            // by hand because nothing translates the key.
            HeldKeys keys{VK_MENU};
            SendMessageW(field.window(), WM_SYSKEYDOWN, VK_BACK, 1 | (1 << 29));
            SendMessageW(field.window(), WM_SYSCHAR, L'\b', 1 | (1 << 29));
            SendMessageW(field.window(), WM_SYSKEYUP, VK_BACK, 1 | (1 << 29));
            break;
        }
        case UndoBy::MenuItem:
            // This check also compares the menu with the field, through the expectation inside
            // canUndo.
            if (!canUndo(field))
                break; // Geri Al is disabled: nothing to choose
            // F10 is a system key, so with Shift it comes as WM_SYSKEYDOWN, not WM_KEYDOWN. The g
            // is the access key of &Geri Al.
            chooseFromMenu(field, L'g', [&] {
                HeldKeys keys{VK_SHIFT};
                SendMessageW(field.window(), WM_SYSKEYDOWN, VK_F10, 1);
            });
            break;
        }
        // Lets messages still waiting in the queue be handled before the caller reads the text and
        // counts the changes.
        runPending();
    }
    // Whether the field says it can undo, and the menu's Geri Al is enabled, alike.
    static bool canUndo(ValueField& field)
    {
        // The field is asked first, then a menu is built from its present state and read without
        // being shown, so no menu loop starts. Both answers are compared on each call, and the
        // field's own is returned.
        const bool can = SendMessageW(field.window(), EM_CANUNDO, 0, 0) != 0;
        Swatches swatches;
        const HMENU menu =
            createMenu(form::editMenu(editState(field.window())), swatches, USER_DEFAULT_SCREEN_DPI);
        // For a command the menu lacks, GetMenuState returns all bits set, which includes
        // MF_GRAYED; a missing item thus counts as disabled.
        const bool enabled =
            !(GetMenuState(menu, static_cast<UINT>(form::EditCommand::Undo), MF_BYCOMMAND) & MF_GRAYED);
        DestroyMenu(menu);
        EXPECT_EQ(enabled, can) << "Geri Al enabled exactly when the field can undo";
        return can;
    }
};

TEST_P(UndoTest, TogglesOneStep)
{
    const auto& [row, by] = GetParam();
    ValueField& field = *form->Edit1;
    SetFocus(field.window());
    for (const Step& step : row.steps)
        act(field, step);
    // Ends the test if the steps did not build the expected text, as the undos would then be
    // judged from a wrong start.
    ASSERT_EQ(textOf(field.window()), row.after);
    EXPECT_EQ(canUndo(field), row.canUndo);
    // Counted after the steps, so that just the two undos are measured.
    const int changes = runsOf("Edit1Change");
    undo(field, by);
    EXPECT_EQ(textOf(field.window()), row.undone);
    EXPECT_EQ(canUndo(field), row.canUndo) << "the step toggles, it is not used up";
    undo(field, by);
    EXPECT_EQ(textOf(field.window()), row.after) << "a second undo redoes";
    // Two events when the undo changes the text, one there and one back. Where `undone` equals
    // `after` neither undo may raise one.
    EXPECT_EQ(runsOf("Edit1Change") - changes, row.undone == row.after ? 0 : 2) << "each undo a change event";
}

std::string undoName(const ::testing::TestParamInfo<std::tuple<UndoCase, UndoBy>>& test)
{
    // In the order of UndoBy, whose value is the index. Joined to the row's name it gives, for
    // example, TypingIsOneStep_AltBackspace, which keeps the names unique over the combinations.
    constexpr std::array<const char*, 4> kBy{"UndoMessage", "EditUndo", "AltBackspace", "MenuItem"};
    return std::string(std::get<0>(test.param).name) + "_" +
           kBy[static_cast<std::size_t>(std::get<1>(test.param))];
}

// Each of the ten rows runs with each of the four ways to undo, forty tests in all.
INSTANTIATE_TEST_SUITE_P(Edit1, UndoTest,
                         ::testing::Combine(::testing::ValuesIn(kUndos),
                                            ::testing::Values(UndoBy::UndoMessage, UndoBy::EditUndo,
                                                              UndoBy::AltBackspace, UndoBy::MenuItem)),
                         undoName);

TEST_F(WindowTest, AFieldTakesNoDrop)
{
    // Covers the older kind of drop, files sent as WM_DROPFILES.
    EXPECT_FALSE(GetWindowLongPtrW(form->Edit1->window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    // Covers OLE drag and drop: RegisterDragDrop keeps the window's drop target in a property of
    // this name, so null means that none is registered.
    EXPECT_EQ(GetPropW(form->Edit1->window(), L"OleDropTargetInterface"), nullptr);
}

enum class MenuKey { RightButton, ShiftF10, MenuKey };

class MenuOpeningTest : public WindowTest, public ::testing::WithParamInterface<MenuKey> {};

TEST_P(MenuOpeningTest, OpensTheTurkishMenuOnce)
{
    ValueField& field = *form->Edit1;
    SetFocus(field.window());
    type(field, L"47");
    // This state is chosen so that no item is grey: typed text can be undone, one character of two
    // is selected, so that Cut, Copy, Delete and Select All have work, and the clipboard holds
    // text to paste.
    Edit_SetSel(field.window(), 0, 1);
    setClipboard(L"5");
    // Read and closed; a second menu would be read too.
    std::vector<OpenMenu> read;
    const std::vector<MenuStep> steps{{MenuStep::Kind::Read}, {MenuStep::Kind::End}, {MenuStep::Kind::Read}};
    driveMenus(
        field.window(), steps,
        [&] {
            switch (GetParam()) {
            case MenuKey::RightButton:
                SendMessageW(field.window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
                SendMessageW(field.window(), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
                break;
            case MenuKey::ShiftF10: {
                HeldKeys keys{VK_SHIFT};
                SendMessageW(field.window(), WM_SYSKEYDOWN, VK_F10, 1);
                // The release is sent as well as the press, so that a field opening a menu on both
                // would show up as two.
                SendMessageW(field.window(), WM_SYSKEYUP, VK_F10, 1);
                break;
            }
            case MenuKey::MenuKey:
                SendMessageW(field.window(), WM_KEYDOWN, VK_APPS, 1);
                SendMessageW(field.window(), WM_KEYUP, VK_APPS, 1);
                break;
            }
            // Run while the menus are still being driven, so that a menu opened by a message left
            // in the queue is read too.
            runPending();
        },
        &read);
    // Must end the test on failure: the next lines take the first menu read, and there is none if
    // no menu opened.
    ASSERT_EQ(read.size(), 1u) << "opened once";
    std::vector<std::wstring> texts;
    std::vector<bool> enabled;
    for (const MenuRow& row : read.front().rows) {
        // Separators show as a dash in the texts but are left out of the enabled list: fifteen
        // rows less four separators make the eleven items expected below.
        texts.push_back(row.separator ? L"-" : row.text);
        if (!row.separator)
            enabled.push_back(row.enabled);
    }
    // The edit items with their keys' Turkish names, as on Linux, then the bands of the page,
    // then the photo's item.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"&Geri Al", L"-", L"&Kes\tShift+Sil", L"K&opyala\tCtrl+Ekle",
                                                L"&Yapıştır\tShift+Ekle", L"&Sil", L"-", L"&Tümünü Seç", L"-",
                                                L"&1.Renk", L"&2.Renk", L"&3.Renk", L"&4.Renk", L"-",
                                                L"&Fotoğraftan Oku…"}));
    EXPECT_EQ(enabled, std::vector<bool>(11, true));
    EXPECT_EQ(textOf(field.window()), L"47") << "opening the menu changes nothing";
}

std::string menuKeyName(const ::testing::TestParamInfo<MenuKey>& test)
{
    // In the order of the enumeration, whose value is the index.
    constexpr std::array<const char*, 3> kCaseNames{"RightButton", "ShiftF10", "MenuKey"};
    return kCaseNames[static_cast<std::size_t>(test.param)];
}

INSTANTIATE_TEST_SUITE_P(Edit1, MenuOpeningTest,
                         ::testing::Values(MenuKey::RightButton, MenuKey::ShiftF10, MenuKey::MenuKey),
                         menuKeyName);

// Which items the menu enables in a state of the field, as the edit's own menu would.
struct MenuState {
    const char* name;
    form::EditState state;
    // The order is that of the commands the test goes through; the two have to change together.
    std::array<bool, 6> enabled; // undo, cut, copy, paste, delete, select all
};
void PrintTo(const MenuState& row, std::ostream* out) { *out << row.name; }

// ReadOnly is the one row whose first flag is false. Its second and last flags are set, which
// enable Undo and Paste in other rows, yet both stay grey: whatever would change the text is off,
// and Copy and Select All remain. With all the text selected, Select All is grey too.
const MenuState kMenuStates[] = {
    {"EmptyField", {true, false, false, true, false}, {false, false, false, false, false, false}},
    {"TextNothingSelected", {true, true, false, false, false}, {true, false, false, false, false, true}},
    {"PartSelected", {true, false, true, false, true}, {false, true, true, true, true, true}},
    {"AllSelected", {true, false, true, true, false}, {false, true, true, false, true, false}},
    {"ReadOnly", {false, true, true, false, true}, {false, false, true, false, false, true}},
};

// Needs no window: the menu is built from the row's state alone, so states can be tested that
// would be awkward to bring about in a real field.
class MenuStateTest : public ::testing::TestWithParam<MenuState> {};

TEST_P(MenuStateTest, EnablesWhatTheEditWould)
{
    const MenuState& row = GetParam();
    Swatches swatches;
    const HMENU menu = createMenu(form::editMenu(row.state), swatches, USER_DEFAULT_SCREEN_DPI);
    std::vector<bool> enabled;
    for (form::EditCommand command :
         {form::EditCommand::Undo, form::EditCommand::Cut, form::EditCommand::Copy, form::EditCommand::Paste,
          form::EditCommand::Delete, form::EditCommand::SelectAll})
        enabled.push_back(!(GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) & MF_GRAYED));
    DestroyMenu(menu);
    EXPECT_EQ(enabled, std::vector<bool>(row.enabled.begin(), row.enabled.end()));
}

INSTANTIATE_TEST_SUITE_P(ValueMenu, MenuStateTest, ::testing::ValuesIn(kMenuStates),
                         [](const auto& test) { return std::string(test.param.name); });

// Each item does the edit's work, and its Paste goes the way of a paste.
TEST_F(WindowTest, MenuItemsDoTheirWork)
{
    ValueField& field = *form->Edit1;
    SetFocus(field.window());
    type(field, L"4712");
    // Opens the menu anew for each choice and handles what is pending afterwards, so that each
    // check below sees the finished work. The letters are the items' access keys.
    const auto choose = [&](wchar_t key) {
        chooseFromMenu(field, key, [&] {
            HeldKeys keys{VK_SHIFT};
            SendMessageW(field.window(), WM_SYSKEYDOWN, VK_F10, 1);
        });
        runPending();
    };
    // The steps build on one another: the cut takes what this selects, the undo brings 4712 back,
    // and deleting its first two characters leaves the 12 that the paste adds to. Moving one of
    // them changes what the later ones find.
    choose(L't'); // Tümünü Seç
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field.window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(end - start, 4u);
    choose(L'k'); // Kes
    EXPECT_EQ(textOf(field.window()), L"");
    choose(L'g'); // Geri Al
    EXPECT_EQ(textOf(field.window()), L"4712");
    Edit_SetSel(field.window(), 0, 2);
    choose(L's'); // Sil
    EXPECT_EQ(textOf(field.window()), L"12");
    // Puts the cursor at the end, so that the paste is added after the 12.
    Edit_SetSel(field.window(), 2, 2);
    // Seven characters for six free places: the 9 is dropped, which shows that the menu's Paste
    // keeps the same limit as the other ways.
    setClipboard(L"3456789");
    choose(L'y'); // Yapıştır: what fits of it
    EXPECT_EQ(textOf(field.window()), L"12345678");
}

} // namespace
} // namespace win32::testing
