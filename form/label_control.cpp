#include "form/label_control.h"

namespace form {

void LabelControl::setCaption(std::string_view caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_monitor.changed();
    if (onChanged)
        onChanged();
}

} // namespace form
