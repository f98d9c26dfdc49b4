#pragma once
// The about page's link: the page's link element to the web page, which opens in a new tab on a
// click, Enter or Space.

#include "web/element.h"

#include <functional>

namespace web {

class Link final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::Link;
    explicit Link(const form::Entry& entry);
    std::function<void()> onClick;
    // A click, or a key that opens it.
    void clicked();
};

} // namespace web
