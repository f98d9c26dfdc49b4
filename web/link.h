#pragma once
// The about page's link: the page's link element to the web page, which opens in a new tab on a
// click, or on the keys that open it (form/link.h).

#include "web/element.h"
#include "web/value_field.h"

#include <functional>
#include <string_view>

namespace web {

class Link final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::Link;
    explicit Link(const form::Entry& entry);
    std::function<void()> onClick;
    void clicked();
    // A key went down on it, or repeats (held); true: it is one of the link's keys, which the
    // page is not to act on itself.
    bool keyDown(std::string_view key, Modifiers modifiers, bool repeat);
};

} // namespace web
