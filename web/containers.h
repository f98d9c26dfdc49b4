#pragma once
// The window's containers on the page: the page control (the WAI-ARIA tabs: a tab a page, the
// tab in front selected), its pages and the skin's frames.

#include "web/element.h"

namespace web {

class PageControl final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::PageControl;
    explicit PageControl(const form::Entry& entry);
    // Brings the page at index to the front: its tab selected, its page shown, the others hidden.
    void select(int index);
};

// A page: its tab's caption is its entry's text.
class Page final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::Page;
    explicit Page(const form::Entry& entry);
};

// A frame with its caption in the skin's strip across its top; a result frame holds the
// settable bands' places (web/band_menu.h).
class Frame final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::Frame;
    explicit Frame(const form::Entry& entry);
};

} // namespace web
