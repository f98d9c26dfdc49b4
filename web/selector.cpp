#include "web/selector.h"

#include "web/page.h"

#include <string>

namespace web {

Selector::Selector(const form::Entry& entry, form::ChangeMonitor& monitor)
    : Element(entry)
    , m_control(monitor)
{
    Json items = Json::array();
    for (const std::string& item : m_control.items())
        items.push(item);
    page::make(description().set("items", items));
    m_control.show = [this](int index) { page::selected(id(), index); };
    page::selected(id(), m_control.index());
}

} // namespace web
