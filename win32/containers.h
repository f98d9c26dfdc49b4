#pragma once
// The window's containers: the page control (the system's tab control, its tabs the pages'
// captions), its pages and the skin's frames.

#include "win32/child_window.h"

#include <functional>
#include <vector>

namespace win32 {

inline constexpr wchar_t kPageClass[] = L"Zerelvo.Page";
inline constexpr wchar_t kFrameClass[] = L"Zerelvo.Frame";

class Page;

class PageControl final : public ChildWindow {
public:
    using ChildWindow::ChildWindow;
    void create(HWND parent) override;
    void place() override;

    // The pages, in the order of their tabs; each is placed as its tab is added.
    void addPage(Page& page);
    const std::vector<Page*>& pages() const { return m_pages; }
    int current() const;
    // Brings the page at index to the front, as a click on its tab does.
    void select(int index);
    // Where the pages stand: the tab control's display area.
    RECT pageArea() const;

    // After the page in front changed: by a click, the arrow keys or select().
    std::function<void()> onSelected;

    long accessibleRole() const override { return ROLE_SYSTEM_PAGETABLIST; }

private:
    std::optional<LRESULT> notify(const NMHDR& header) override;
    // The tabs' font and height at the window's resolution.
    void fitTabs(HWND tabs) const;

    std::vector<Page*> m_pages;
};

class Page final : public Container {
public:
    using Container::Container;
    static void registerClass(HINSTANCE instance);
    void create(HWND parent) override;
    // The page control's display area.
    RECT intendedPlace() const override;

    long accessibleRole() const override { return ROLE_SYSTEM_PROPERTYPAGE; }
    std::optional<std::wstring> accessibleName() const override;

private:
    void drawGround(HDC dc, const RECT& area) override;
};

// A frame. The result frames hold the settable bands (form/band_menu.h): a click of the left
// button at a band's place on the picture, shown or hidden, opens that band's menu below the
// band and sets the colour chosen; the pointer is a hand over a band's place, and a tooltip
// there says what a click does. The band indicators let the clicks through to the frame. The
// same tooltip says, over a child drawn by the frame, what the child's toolTipText() says (the
// read-back's note), for the child lets the pointer through too. The tooltip, a window of its
// own, is made when the pointer first moves over the frame, not with the window.
class Frame final : public Container {
public:
    Frame(const form::Entry& description, Context& context);
    static void registerClass(HINSTANCE instance);
    void create(HWND parent) override;
    void place() override;

    // The band whose place holds this point of the client area, in pixels at the window's
    // resolution; nullptr elsewhere.
    const form::SettableBand* bandAt(POINT at) const;
    // Opens the band's menu below its place and sets the colour chosen, as a click does.
    void openBandMenu(const form::SettableBand& band);
    // The same, once the message being handled has been (an assistive technology's call
    // returns before the menu's loop runs).
    void postBandMenu(const form::SettableBand& band);
    // The tooltip over the bands' places, once the pointer has moved over the frame; none in
    // a frame without bands.
    HWND toolTip() const { return m_toolTip; }
    // What a child's toolTipText() says has changed.
    void childToolTipChanged(const ChildWindow& child);

    long accessibleRole() const override { return ROLE_SYSTEM_GROUPING; }
    std::optional<std::wstring> accessibleName() const override;

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void drawGround(HDC dc, const RECT& area) override;
    // A band's place in the client area at the window's resolution.
    RECT placeOf(const form::SettableBand& band) const;
    // The tooltip, made at the first move of the pointer over the frame, which it is handed.
    void makeToolTip(const MSG& move);
    // The tooltip's places: one a band and one a child that says something, or none.
    void setToolTip(bool shown);
    // The place of a child that says something, with what it says; none for a child that
    // says nothing.
    void setChildTool(const ChildWindow& child, bool shown);
    bool setCursor(LPARAM lParam);

    std::vector<const form::SettableBand*> m_bands; // those whose indicators lie in this frame
    Press<const form::SettableBand*> m_press;       // the band the left button went down on
    HWND m_toolTip = nullptr;
    bool m_toolsShown = true; // but while a band's menu is open
};

} // namespace win32
