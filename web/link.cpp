#include "web/link.h"

#include "form/link.h"
#include "web/page.h"

namespace web {

Link::Link(const form::Entry& entry)
    : Element(entry)
{
    page::make(description().set("href", form::kWebPage));
}

void Link::clicked()
{
    if (onClick)
        onClick();
}

bool Link::keyDown(std::string_view key, Modifiers modifiers, bool repeat)
{
    const form::KeyPress press = keyPress(key, modifiers);
    if (press.key != form::Key::Enter && press.key != form::Key::Space)
        return false;
    // Once a press, as the key goes down: a key held repeats, and opens nothing more.
    if (form::opensLink(press) && !repeat)
        clicked();
    return true;
}

} // namespace web
