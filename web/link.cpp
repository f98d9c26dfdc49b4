#include "web/link.h"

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

} // namespace web
