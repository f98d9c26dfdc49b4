// A value field's undo: one step that toggles, as a Windows edit field has it.

#include "form/undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace form {
namespace {

using Edit = UndoStep::Edit;

// One thing done to a field: an edit by the user, the end of a typing run, a write by the
// program, or an undo; the field's text afterwards.
struct Action {
    enum { Typed, Whole, EndRun, Program, Undo } what;
    std::string text; // the text after an edit or a write; what an undo must give
};

struct UndoCase {
    const char* name;
    std::string start;
    std::vector<Action> actions;
    bool canUndoAtEnd;
};

const UndoCase kCases[] = {
    {"nothing to undo at first", "", {{Action::Undo, ""}}, false},
    {"a run of typing is one step",
     "",
     {{Action::Typed, "4"}, {Action::Typed, "47"}, {Action::Undo, ""}},
     true},
    {"a second undo redoes",
     "",
     {{Action::Typed, "4"},
      {Action::Typed, "47"},
      {Action::Undo, ""},
      {Action::Undo, "47"},
      {Action::Undo, ""}},
     true},
    {"backspace runs on with the typing",
     "12",
     {{Action::Typed, "123"}, {Action::Typed, "12"}, {Action::Typed, "125"}, {Action::Undo, "12"}},
     true},
    {"a paste is a step of its own",
     "12",
     {{Action::Typed, "123"}, {Action::Whole, "1234"}, {Action::Undo, "123"}, {Action::Undo, "1234"}},
     true},
    {"an assistive write after a paste undoes to the paste",
     "",
     {{Action::Whole, "12"}, {Action::Whole, "1234"}, {Action::Undo, "12"}},
     true},
    {"typing after a paste starts a step",
     "",
     {{Action::Whole, "12"}, {Action::Typed, "123"}, {Action::Undo, "12"}},
     true},
    {"a moved cursor ends the run",
     "",
     {{Action::Typed, "1"},
      {Action::Typed, "12"},
      {Action::EndRun, "12"},
      {Action::Typed, "912"},
      {Action::Undo, "12"}},
     true},
    {"typing after an undo starts a step",
     "",
     {{Action::Typed, "1"},
      {Action::Undo, ""},
      {Action::Typed, "5"},
      {Action::Typed, "56"},
      {Action::Undo, ""}},
     true},
    {"a write by the program leaves nothing to undo",
     "",
     {{Action::Typed, "47"}, {Action::Program, ""}, {Action::Undo, ""}},
     false},
    {"an edit that changes nothing is no step", "5", {{Action::Whole, "5"}, {Action::Undo, "5"}}, false},
};

TEST(UndoStep, ToggleAsAWindowsEditField)
{
    for (const UndoCase& c : kCases) {
        SCOPED_TRACE(c.name);
        UndoStep undo;
        std::string text = c.start;
        for (const Action& a : c.actions) {
            switch (a.what) {
            case Action::Typed:
            case Action::Whole:
                undo.edited(text, a.text, a.what == Action::Typed ? Edit::Typing : Edit::Whole);
                text = a.text;
                break;
            case Action::EndRun:
                undo.endRun();
                break;
            case Action::Program:
                undo.reset();
                text = a.text;
                break;
            case Action::Undo:
                if (const auto back = undo.undo(text))
                    text = *back;
                EXPECT_EQ(text, a.text);
                break;
            }
        }
        EXPECT_EQ(undo.canUndo(), c.canUndoAtEnd);
    }
}

} // namespace
} // namespace form
