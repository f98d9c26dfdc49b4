/*
 * Implements the controls that are painted as part of their parent's picture: text labels,
 * pictures and the coloured band indicators. Their draw() receives the control's place in the
 * parent's coordinates and paints only the control, since the ground is already laid. Labels and
 * indicators each hold a control object whose change callbacks are wired in the constructor. A
 * change updates the window, has the area redrawn through the parent and then raises an
 * accessibility event, so that a listener finds the new state in place.
 */
#include "win32/drawn_controls.h"

#include "band/colour_table.h"
#include "form/band_menu.h"
#include "win32/containers.h"
#include "win32/pictures.h"
#include "win32/text.h"

#include <windowsx.h>

namespace win32 {
namespace {

// Without WS_VISIBLE: labels and pictures add it, while an indicator starts hidden until changed()
// shows it.
constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPSIBLINGS;

void registerDrawn(HINSTANCE instance, const wchar_t* name)
{
    WindowObject::registerClass(instance, name, 0, LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace

Label::Label(const form::Entry& description, Context& context)
    : win32::ChildWindow(description, context)
    , m_control(context.monitor, description.text)
    , m_text(widen(description.text))
    // A label sized to its text fits itself to the text it starts with.
    , m_fitted(!description.fixedSize && !description.text.empty())
{
    // The callbacks hold this object's address, so it must stay where it was constructed.
    m_control.onChanged = [this] { captionChanged(); };
    m_control.note().onChanged = [this] { noteChanged(); };
}

void Label::registerClass(HINSTANCE instance) { registerDrawn(instance, kLabelClass); }

void Label::create(HWND parent)
{
    createWindow(0, kLabelClass, m_text.c_str(), kChildStyle | WS_VISIBLE, intendedPlace(), parent);
}

RECT Label::intendedPlace() const
{
    const RECT described = win32::ChildWindow::intendedPlace();
    if (!m_fitted)
        return described;
    // Its text's size, at the described corner.
    const SIZE size = context().measure.extent(m_text, font());
    // A described corner of (10, 20) and a text 45 by 13 pixels give {10, 20, 55, 33}; the
    // described width and height play no part.
    return {described.left, described.top, described.left + size.cx, described.top + size.cy};
}

// The order matters: the old area is invalidated while the window still covers it, the text is
// replaced before place() measures it, and the new area is invalidated last. Without the first
// step, a shorter text would leave the end of the longer one on the screen. A label that started
// empty without a fixed size becomes fitted here, at its first caption.
void Label::captionChanged()
{
    invalidateInParent(); // where the old text stood
    m_text = widen(m_control.caption());
    SetWindowTextW(window(), m_text.c_str());
    if (!description().fixedSize) {
        m_fitted = true;
        place();
    }
    invalidateInParent();
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window(), OBJID_CLIENT, CHILDID_SELF);
}

void Label::noteChanged()
{
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window(), OBJID_CLIENT, CHILDID_SELF);
    // Only a frame has a tooltip to bring up to date; under any other parent the event above is
    // all that happens.
    if (auto* frame = dynamic_cast<Frame*>(WindowObject::of(GetParent(window()))))
        frame->childToolTipChanged(*this);
}

std::wstring Label::accessibleDescription() const
{
    // Only a live label describes itself by its note, which can change; the others keep the fixed
    // description.
    return description().live ? widen(m_control.note().description()) : ChildWindow::accessibleDescription();
}

std::wstring Label::toolTipText() const { return widen(m_control.note().toolTip()); }

void Label::draw(HDC dc, const RECT& rect)
{
    drawLabelText(dc, rect, m_text, font(), textColour(), description().align, description().fixedSize);
}

void Picture::registerClass(HINSTANCE instance) { registerDrawn(instance, kPictureClass); }

Picture::~Picture()
{
    if (m_bitmap)
        DeleteObject(m_bitmap);
}

void Picture::create(HWND parent)
{
    createWindow(0, kPictureClass, L"", kChildStyle | WS_VISIBLE, intendedPlace(), parent);
}

void Picture::draw(HDC dc, const RECT& rect)
{
    const SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    // The bitmap is kept between paintings and made anew only when the control's size differs, as
    // after a change of resolution.
    if (!m_bitmap || size.cx != m_size.cx || size.cy != m_size.cy) {
        // The picture is read here, after the window is shown, and not kept: some 260 KB that
        // the window no longer needs once the bitmap is made.
        const Image picture = loadPicture(context().instance, description().picture);
        Image image;
        if (description().picture == form::Picture::Resistor) {
            image = scaledSmoothly(picture, size.cx, size.cy); // stretched to the control
        } else {
            // At its own size, times the screen's scale, cut to the control.
            const Scale& scale = context().scale;
            // A picture of 40 by 30 at 144 dpi is scaled to 60 by 45 and then cut to the control's
            // size, so its proportions do not depend on the control's.
            image =
                cut(scaledSmoothly(picture, scale(picture.width), scale(picture.height)), size.cx, size.cy);
        }
        // The control owns its bitmap: the old one is freed before its handle is overwritten, the
        // last one by the destructor.
        if (m_bitmap)
            DeleteObject(m_bitmap);
        m_bitmap = toBitmap(image);
        m_size = size;
    }
    drawBitmap(dc, m_bitmap, rect.left, rect.top);
}

std::optional<std::wstring> Picture::accessibleName() const { return widen(description().accessibleName); }

Indicator::Indicator(const form::Entry& description, Context& context)
    : win32::ChildWindow(description, context)
    , m_control(context.monitor)
{
    m_control.onChanged = [this] { changed(); };
}

void Indicator::registerClass(HINSTANCE instance) { registerDrawn(instance, kIndicatorClass); }

void Indicator::create(HWND parent)
{
    createWindow(0, kIndicatorClass, L"", kChildStyle, intendedPlace(), parent);
}

void Indicator::draw(HDC dc, const RECT& rect)
{
    // The stock brush takes its colour from the DC, so there is no brush to create or delete.
    SetDCBrushColor(dc, colourRef(colour()));
    FillRect(dc, &rect, GetStockBrush(DC_BRUSH));
}

std::optional<std::wstring> Indicator::accessibleName() const { return widen(m_control.accessibleName()); }

std::wstring Indicator::defaultAction() const { return widen(form::kBandAction); }

void Indicator::doDefaultAction()
{
    auto* frame = dynamic_cast<Frame*>(WindowObject::of(GetParent(window())));
    // Nothing happens unless the parent is a frame and the indicator belongs to a settable band.
    if (const form::SettableBand* band = form::settableBand(description().name); frame && band)
        frame->postBandMenu(*band);
}

void Indicator::changed()
{
    // The window's own style bit, since IsWindowVisible would also report false while the page
    // around it is hidden.
    const bool shown = (GetWindowStyle(window()) & WS_VISIBLE) != 0;
    if (shown != m_control.visible())
        ShowWindow(window(), m_control.visible() ? SW_SHOWNA : SW_HIDE);
    // Needed whether or not the visibility changed: a new colour must be painted, and a hidden
    // indicator's area must show what lies beneath. The request goes to the parent, so it works
    // when this window is already hidden.
    invalidateInParent();
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window(), OBJID_CLIENT, CHILDID_SELF);
}

} // namespace win32
