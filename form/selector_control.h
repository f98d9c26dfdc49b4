#pragma once
// The band side of a front end's tolerance selector (band/controls.h), the same for every front
// end: a fixed list of the tolerance items, the default tolerance (band/tolerance.h) in front at
// start, its text always one of its items. A write of the text it holds, or of a text that is no
// item, changes nothing; item(i) outside the list is empty. A real change, by the program's write
// or the user's choice in the list, is told to the monitor, which wakes the polling timers,
// before the change event runs. The front end shows the items in this order and the item in
// front, and tells the user's choice (chosen).

#include "band/controls.h"
#include "form/polling.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace form {

class SelectorControl final : public band::Selector {
public:
    explicit SelectorControl(ChangeMonitor& monitor);

    std::string_view text() const override { return item(m_index); }
    void setText(std::string_view text) override;
    std::string_view item(int index) const override;

    std::span<const std::string> items() const { return m_items; }
    // The item in front.
    int index() const { return m_index; }

    // The user chose the item at index in the list, which the element shows already.
    void chosen(int index);

    // The front end brings the item at index to the front of its element: the program chose it.
    // The change event follows.
    std::function<void(int index)> show;
    std::function<void()> onChange;

private:
    void changed();

    ChangeMonitor& m_monitor;
    const std::vector<std::string> m_items;
    int m_index;
};

} // namespace form
