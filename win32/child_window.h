#pragma once
// A control of the window description (form/window.h) as a child window of the program, as a
// page element is one in web/element.h, and what the controls of one window share. Labels,
// pictures, band indicators and the link are drawn as part of their parent's picture, so that
// they lie transparent over the frame and over each other in the order of the description (a
// later control above an earlier one); each draws its own area by asking its parent for the
// picture there.

#include "form/host.h"
#include "form/polling.h"
#include "form/window.h"
#include "win32/menu.h"
#include "win32/picture_scaling.h"
#include "win32/skin.h"
#include "win32/window_object.h"

#include <oleacc.h>

#include <optional>

namespace win32 {

// What the controls of one window share: the resolution, the fonts, the monitor that hears
// every change of a control, the window's error reporter, its host (which has the menus and
// sets a band's colour) and the swatches of the band colours for those menus.
struct Context {
    HINSTANCE instance = nullptr;
    form::ErrorReporter* errors = nullptr;
    form::Host* host = nullptr;
    Scale scale;
    Fonts fonts;
    Swatches swatches;
    TextMeasure measure;
    form::ChangeMonitor monitor;

    HFONT font(const form::Font& font) { return fonts.font(font, scale.dpi); }
};

class ChildWindow : public WindowObject {
public:
    ChildWindow(const form::Entry& description, Context& context)
        : m_description(description)
        , m_context(context)
    {
    }

    const form::Entry& description() const { return m_description; }

    // Makes the window in parent at its place at the window's resolution, hidden or shown as
    // the control starts: a window made elsewhere and moved would cost a second round of
    // messages and round trips to the window server.
    virtual void create(HWND parent) = 0;
    // Puts the window at its place at the window's resolution, as after a change of it.
    virtual void place();
    // The rectangle the control takes in its parent at the window's resolution.
    RECT placeInParent() const;
    // The rectangle it is to take there: the description's, unless it sizes itself.
    virtual RECT intendedPlace() const { return m_context.scale.rect(m_description.rect); }

    // What a control's window tells its parent, handed back to the control.
    virtual void command(UINT /*code*/) {}
    virtual std::optional<LRESULT> notify(const NMHDR& /*header*/) { return std::nullopt; }

    // Drawn as part of the parent's picture; draw() paints the control into rect, its place in
    // the parent.
    virtual bool drawnByParent() const { return false; }
    virtual void draw(HDC /*dc*/, const RECT& /*rect*/) {}

    std::wstring accessibleDescription() const override;
    form::ErrorReporter* errorReporter() override { return m_context.errors; }
    // What a tooltip says when the pointer rests on a control drawn by its parent, which shows
    // it (a read-back's note); empty for none.
    virtual std::wstring toolTipText() const { return {}; }

protected:
    // A control drawn by its parent paints its area from its parent's picture and lets a click
    // through to what lies below; other messages, and every message of other controls, go to
    // the window class's own procedure.
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    Context& context() const { return m_context; }
    HFONT font() const;
    void paintFromParent();
    // Has the control's area, and whatever lies over it, drawn anew.
    void invalidateInParent();

private:
    const form::Entry& m_description;
    Context& m_context;
};

// A click of the left button on a part of a window (the whole window, a band's place): the
// part the button went down on, the mouse captured until it comes up, so that coming up
// elsewhere is seen; a click when it comes up on the same part. A Part{} is no part.
template <typename Part>
class Press {
public:
    void down(HWND window, Part part)
    {
        m_part = part;
        SetCapture(window);
    }
    // The part clicked, or none.
    Part up(HWND window, Part part)
    {
        const Part pressed = m_part;
        m_part = Part{};
        if (GetCapture() == window)
            ReleaseCapture();
        return pressed == part ? pressed : Part{};
    }
    // The capture went elsewhere: no click.
    void lost() { m_part = Part{}; }

private:
    Part m_part{};
};

// Whether the key was down as the message being handled was sent.
inline bool keyDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// A window that holds controls: a page or a frame. It hands its children's notifications back
// to them and draws the controls drawn by it over its own ground.
class Container : public ChildWindow {
public:
    using ChildWindow::ChildWindow;
    // Draws the part area (in this window's coordinates) of the ground and the controls on it.
    void compose(HDC dc, const RECT& area);

protected:
    // The messages children send their parent go back to the child; the ground and the controls
    // drawn by the container are painted in WM_PAINT.
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void drawGround(HDC dc, const RECT& area) = 0;
    void paint();
};

// Hands a child's message to its object: WM_COMMAND, WM_NOTIFY. For any parent.
std::optional<LRESULT> reflectToChild(UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win32
