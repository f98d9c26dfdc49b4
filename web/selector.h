#pragma once
// A tolerance selector: the page's drop-down list of the tolerance items, its band side form's
// (form/selector_control.h).

#include "form/selector_control.h"
#include "web/element.h"

namespace web {

class Selector final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::Selector;
    Selector(const form::Entry& entry, form::ChangeMonitor& monitor);
    form::SelectorControl& control() { return m_control; }
    // The user chose the item at index in the list.
    void chosen(int index) { m_control.chosen(index); }

private:
    form::SelectorControl m_control;
};

} // namespace web
