#include "form/undo.h"

#include <utility>

namespace form {

void UndoStep::edited(std::string_view before, std::string_view after, Edit kind)
{
    if (before == after)
        return;
    const bool runsOn = kind == Edit::Typing && m_typing && m_saved;
    if (!runsOn)
        m_saved = std::string(before);
    m_typing = kind == Edit::Typing;
}

void UndoStep::reset()
{
    m_saved.reset();
    m_typing = false;
}

std::optional<std::string> UndoStep::undo(std::string_view current)
{
    if (!m_saved)
        return std::nullopt;
    m_typing = false;
    return std::exchange(*m_saved, std::string(current));
}

} // namespace form
