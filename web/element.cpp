#include "web/element.h"

namespace web {
namespace {

std::string_view kindName(form::Kind kind)
{
    switch (kind) {
    case form::Kind::PageControl:
        return "PageControl";
    case form::Kind::Page:
        return "Page";
    case form::Kind::Frame:
        return "Frame";
    case form::Kind::Label:
        return "Label";
    case form::Kind::Link:
        return "Link";
    case form::Kind::ValueField:
        return "ValueField";
    case form::Kind::Selector:
        return "Selector";
    case form::Kind::Picture:
        return "Picture";
    case form::Kind::Indicator:
        return "Indicator";
    case form::Kind::ModelField:
        return "ModelField";
    }
    return {};
}

std::string_view alignName(form::Align align)
{
    switch (align) {
    case form::Align::TopLeft:
        return "TopLeft";
    case form::Align::TopCentre:
        return "TopCentre";
    case form::Align::Centre:
        return "Centre";
    }
    return {};
}

} // namespace

int idOf(std::string_view name)
{
    const form::Entry* entry = form::find(name);
    return entry ? static_cast<int>(entry - form::controls().data()) : -1;
}

Element::Element(const form::Entry& entry)
    : m_entry(entry)
    , m_id(static_cast<int>(&entry - form::controls().data()))
{
}

Json Element::description() const
{
    const form::Entry& e = m_entry;
    Json json = Json::object();
    json.set("id", m_id)
        .set("parent", idOf(e.parent))
        .set("kind", kindName(e.kind))
        .set("name", e.name)
        .set("rect", Json::object()
                         .set("left", e.rect.left)
                         .set("top", e.rect.top)
                         .set("width", e.rect.width)
                         .set("height", e.rect.height))
        .set("text", e.text)
        .set("align", alignName(e.align))
        .set("fixedSize", e.fixedSize)
        .set("labelFor", e.labelFor)
        .set("description", e.description)
        .set("accessibleName", e.accessibleName)
        .set("live", e.live);
    if (e.font)
        json.set("font", Json::object()
                             .set("face", e.font->face)
                             .set("size", form::characterPixels(*e.font))
                             .set("bold", e.font->bold)
                             .set("underline", e.font->underline));
    return json;
}

} // namespace web
