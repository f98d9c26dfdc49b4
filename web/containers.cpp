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

const form::SettableBand* Frame::bandAt(double x, double y) const
{
    const form::Rect& rect = entry().rect;
    return form::bandAt(entry().name, static_cast<int>(x * rect.width), static_cast<int>(y * rect.height));
}

} // namespace web
