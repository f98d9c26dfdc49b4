#include "form/value_field_control.h"

namespace form {

void ValueFieldControl::setText(std::string_view text)
{
    if (text == this->text())
        return;
    // A write by the program leaves nothing to undo.
    m_undo.reset();
    write(text);
}

void ValueFieldControl::enter(std::string_view text)
{
    if (text == this->text())
        return;
    const std::string before(this->text());
    write(text);
    m_undo.edited(before, this->text(), UndoStep::Edit::Whole);
}

bool ValueFieldControl::undo()
{
    const std::optional<std::string> previous = m_undo.undo(text());
    if (!previous)
        return false;
    // The step keeps the text it took away, for a second undo: this write is no edit of its own.
    write(*previous);
    return true;
}

void ValueFieldControl::write(std::string_view text)
{
    // A copy: text may be a view into the text held, which the write replaces.
    const std::string written(text);
    if (show)
        show(written);
    // Told here too, for an element that tells no change of its own; a second telling is none.
    textChanged(written);
}

} // namespace form
