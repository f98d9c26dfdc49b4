#include "web/selector.h"

#include "band/tolerance.h"
#include "web/page.h"

#include <algorithm>

namespace web {

Selector::Selector(const form::Entry& entry, ChangeMonitor& monitor)
    : Element(entry)
    , m_monitor(monitor)
    , m_items(band::toleranceItems())
    , m_control(*this)
{
    Json items = Json::array();
    for (const std::string& item : m_items)
        items.push(item);
    page::make(description().set("items", items));
    m_control.setText(m_items.at(band::kDefaultToleranceIndex));
}

void Selector::chosen(int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_items.size())
        m_control.textChanged(m_items[static_cast<std::size_t>(index)], m_monitor);
}

void Selector::Choice::setText(std::string_view text)
{
    const auto& items = m_selector.m_items;
    const auto found = std::find(items.begin(), items.end(), text);
    if (found == items.end())
        return; // not an item: no change
    page::selected(m_selector.id(), static_cast<int>(found - items.begin()));
    textChanged(*found, m_selector.m_monitor);
}

std::string_view Selector::Choice::item(int index) const
{
    return m_selector.m_items.at(static_cast<std::size_t>(index));
}

} // namespace web
