#include "form/indicator_control.h"

namespace form {

void IndicatorControl::setColour(band::Colour colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    changed();
}

void IndicatorControl::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    changed();
}

std::string_view IndicatorControl::accessibleName() const
{
    const band::BandColour* entry = m_visible ? band::entryByColour(m_colour) : nullptr;
    return entry ? entry->name : std::string_view();
}

void IndicatorControl::changed()
{
    m_monitor.changed();
    if (onChanged)
        onChanged();
}

} // namespace form
