#pragma once
// A control of the description as the page shows it: the element the page script made for its
// entry (web/page.h), known to the window and the page alike by the entry's number in the
// description. The classes of web/ are named after the kinds of form/window.h, and each is one
// of these.

#include "form/window.h"
#include "web/json.h"

namespace web {

class Element {
public:
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const form::Entry& entry() const { return m_entry; }
    // Its number in the description, form::controls().
    int id() const { return m_id; }

protected:
    explicit Element(const form::Entry& entry);
    // The entry as its maker reads it: its number and its parent's (-1 for the window), kind,
    // name, place, text, font and alignment, what assistive technology says of it, and its place
    // and font in the column arrangement (form/arrangement.h). A kind adds its own members and
    // hands it to page::make.
    Json description() const;

private:
    const form::Entry& m_entry;
    int m_id;
};

// A font as the page reads it: its face, the height of its characters, bold, underlined.
Json font(const form::Font& font);

// The number of the entry of that name; -1 for none (the window itself).
int idOf(std::string_view name);

// The element as the class of its kind (each names its kind as kKind); nullptr for none, or for
// one of another kind.
template <typename Kind>
Kind* as(Element* element)
{
    return element && element->entry().kind == Kind::kKind ? static_cast<Kind*>(element) : nullptr;
}

} // namespace web
