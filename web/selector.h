#pragma once
// A tolerance selector: the page's drop-down list of the tolerance items, its text always one of
// them.

#include "form/polling.h"
#include "form/text_control.h"
#include "web/element.h"

#include <functional>
#include <string>
#include <vector>

namespace web {

using form::ChangeMonitor;

class Selector final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::Selector;
    Selector(const form::Entry& entry, ChangeMonitor& monitor);
    band::Selector& control() { return m_control; }
    std::function<void()>& onChange() { return m_control.onChange; }
    // The user chose the item at index in the list.
    void chosen(int index);

private:
    class Choice final : public form::TextControl<band::Selector> {
    public:
        explicit Choice(web::Selector& selector)
            : m_selector(selector)
        {
        }
        void setText(std::string_view text) override;
        std::string_view item(int index) const override;

    private:
        web::Selector& m_selector;
    };
    ChangeMonitor& m_monitor;
    std::vector<std::string> m_items;
    Choice m_control;
};

} // namespace web
