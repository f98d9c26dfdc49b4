#include "form/selector_control.h"

#include "band/tolerance.h"

#include <algorithm>

namespace form {

SelectorControl::SelectorControl(ChangeMonitor& monitor)
    : m_monitor(monitor)
    , m_items(band::toleranceItems())
    , m_index(band::kDefaultToleranceIndex)
{
}

std::string_view SelectorControl::item(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_items.size())
        return {};
    return m_items[static_cast<std::size_t>(index)];
}

void SelectorControl::setText(std::string_view text)
{
    if (text == this->text())
        return;
    // A fixed list holds only its items: another text selects nothing.
    const auto found = std::find(m_items.begin(), m_items.end(), text);
    if (found == m_items.end())
        return;
    const int index = static_cast<int>(found - m_items.begin());
    m_index = index;
    // The element follows first, so that the change event meets it showing the item; an
    // element that tells its own change then tells one that is none any more.
    if (show)
        show(index);
    changed();
}

void SelectorControl::chosen(int index)
{
    if (index == m_index || item(index).empty())
        return;
    m_index = index;
    changed();
}

void SelectorControl::changed()
{
    m_monitor.changed();
    if (onChange)
        onChange();
}

} // namespace form
