#pragma once
// The band side of a front end's value field (band/controls.h), the same for every front end:
// its text in UTF-8, which the band logic reads, and its one undo step (form/undo.h). The front
// end's element holds what the user sees and edits; this decides the writes:
// - the program's write (setText) shows the text, the caret at its end, and leaves nothing to
//   undo; a text equal to the one held changes nothing and raises nothing;
// - the user's write of a whole value (enter: a band choice writes the value its bands stand
//   for) shows it the same way, and is one undo step of its own, as a paste is;
// - undo() puts back the text before the last edit, the caret at its end; a second undo redoes.
// The front end tells it every change of its element's text, however it came (textChanged),
// and wraps each edit the user makes in its element in edit(), for the undo step.
//
// Every front end names its class for a kind after form::Kind (app::ValueField,
// win32::Selector ...) and holds the kind's band side as m_control, returned by control():
// ValueFieldControl, SelectorControl (form/selector_control.h), LabelControl
// (form/label_control.h), IndicatorControl (form/indicator_control.h).

#include "form/polling.h"
#include "form/text_control.h"
#include "form/undo.h"

#include <functional>
#include <string>
#include <string_view>

namespace form {

class ValueFieldControl final : public TextControl<band::Edit> {
public:
    explicit ValueFieldControl(ChangeMonitor& monitor)
        : m_monitor(monitor)
    {
    }

    void setText(std::string_view text) override;
    // The user's write of the whole text, as a band choice makes it: an edit of its own.
    void enter(std::string_view text);
    // Puts back the text before the last edit; false when there is nothing to undo.
    bool undo();
    bool canUndo() const { return m_undo.canUndo(); }

    // After the element's text changed, however: the change event runs, unless the text is
    // the one held.
    void textChanged(std::string_view text) { TextControl::textChanged(text, m_monitor); }
    // Runs work, by which the element makes an edit of that kind as the user asked it, and
    // records the edit for the undo step; true when the text changed.
    template <typename Work>
    bool edit(UndoStep::Edit kind, Work&& work)
    {
        const std::string before(text());
        work();
        if (text() == before)
            return false;
        m_undo.edited(before, text(), kind);
        return true;
    }
    // The run of typing ends (the caret moved, the field lost the focus): the next key starts
    // an edit of its own.
    void endRun() { m_undo.endRun(); }
    // Nothing is left to undo, as after the program's write: the platform's own request.
    void forgetUndo() { m_undo.reset(); }

    // The front end puts text into its element in place of all it holds, the caret at its end
    // and nothing selected, and tells the change as it tells any other (textChanged).
    std::function<void(std::string_view text)> show;

private:
    void write(std::string_view text);

    ChangeMonitor& m_monitor;
    UndoStep m_undo;
};

} // namespace form
