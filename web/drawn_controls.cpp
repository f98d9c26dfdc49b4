#include "web/drawn_controls.h"

#include "form/arrangement.h"
#include "form/band_menu.h"
#include "web/page.h"
#include "web/skin.h"

namespace web {

Label::Label(const form::Entry& entry, ChangeMonitor& monitor)
    : Element(entry)
    , m_control(monitor, entry.text)
{
    page::make(description()); // showing the description's text
    m_control.onChanged = [this] { page::text(id(), m_control.caption()); };
    m_control.note().onChanged = [this] {
        const form::ReadBackNote& note = m_control.note();
        page::note(id(), note.toolTip(), note.description());
    };
}

Picture::Picture(const form::Entry& entry)
    : Element(entry)
{
    // Drawn for a screen of kPictureDevicePixels (resources/tools): the signature, unscaled, at
    // the window's most scale.
    const bool resistor = entry.picture == form::Picture::Resistor;
    page::make(description()
                   .set("file", resistor ? "pictures/resistor.png" : "pictures/signature.png")
                   .set("columnFile", resistor ? "pictures/resistor_column.png" : "pictures/signature.png")
                   .set("pixels", static_cast<int>(form::kWindowMostScale) * form::kPictureDevicePixels)
                   .set("stretch", resistor));
}

Indicator::Indicator(const form::Entry& entry, ChangeMonitor& monitor)
    : Element(entry)
    , m_control(monitor)
{
    page::make(description().set("toolTip", form::kBandToolTip));
    m_control.onChanged = [this] { changed(); };
    changed();
}

void Indicator::changed() const
{
    page::colour(id(), cssColour(m_control.colour()));
    page::shown(id(), m_control.visible());
    page::text(id(), m_control.accessibleName());
}

} // namespace web
