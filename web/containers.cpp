#include "web/containers.h"

#include "web/page.h"

namespace web {

PageControl::PageControl(const form::Entry& entry)
    : Element(entry)
{
    page::make(description());
}

void PageControl::select(int index) { page::selected(id(), index); }

Page::Page(const form::Entry& entry)
    : Element(entry)
{
    page::make(description());
}

Frame::Frame(const form::Entry& entry)
    : Element(entry)
{
    page::make(description());
}

} // namespace web
