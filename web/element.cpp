#include "web/element.h"

#include "form/arrangement.h"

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

Json rect(const form::Rect& r)
{
    return Json::object().set("left", r.left).set("top", r.top).set("width", r.width).set("height", r.height);
}

// The control's place in the column arrangement (form/arrangement.h), with its grid where it is
// a container.
Json column(const form::Entry& e)
{
    const form::Cell* cell = form::columnCell(e.name);
    if (!cell)
        return Json::object();
    Json json = Json::object()
                    .set("row", cell->row)
                    .set("column", cell->column)
                    .set("rows", cell->rows)
                    .set("columns", cell->columns)
                    .set("width", cell->width)
                    .set("height", cell->height)
                    .set("flows", cell->flows)
                    .set("over", rect(cell->over));
    if (cell->font)
        json.set("font", font(*cell->font));
    const form::Grid grid = form::columnGrid(e.name);
    return json.set("grid", Json::object()
                                .set("columns", grid.columns)
                                .set("padding", grid.padding)
                                .set("rowGap", grid.rowGap)
                                .set("columnGap", grid.columnGap));
}

} // namespace

Json font(const form::Font& font)
{
    return Json::object()
        .set("face", font.face)
        .set("size", form::characterPixels(font))
        .set("bold", font.bold)
        .set("underline", font.underline);
}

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
        .set("rect", rect(e.rect))
        .set("text", e.text)
        .set("align", alignName(e.align))
        .set("fixedSize", e.fixedSize)
        .set("labelFor", e.labelFor)
        .set("description", e.description)
        .set("accessibleName", e.accessibleName)
        .set("live", e.live)
        .set("column", column(e));
    if (e.font)
        json.set("font", font(*e.font));
    return json;
}

} // namespace web
