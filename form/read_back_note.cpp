#include "form/read_back_note.h"

#include "form/series_texts.h"

namespace form {

ReadBackNote::ReadBackNote()
    : m_description(readBackDescription(std::nullopt))
{
}

void ReadBackNote::setCheck(const std::optional<band::SeriesCheck>& check)
{
    if (check == m_check)
        return;
    m_check = check;
    m_toolTip = readBackToolTip(check);
    m_description = readBackDescription(check);
    if (onChanged)
        onChanged();
}

} // namespace form
