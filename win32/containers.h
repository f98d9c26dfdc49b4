#pragma once
// The window's containers: the page control (the system's tab control, its tabs the pages'
// captions), its pages and the skin's frames.

#include "win32/control.h"

#include <functional>
#include <vector>

namespace win32 {

inline constexpr wchar_t kPageClass[] = L"Zerelvo.Page";
inline constexpr wchar_t kFrameClass[] = L"Zerelvo.Frame";

class Page;

class PageControl final : public Control {
public:
    using Control::Control;
    void create(HWND parent) override;
    void place() override;

    // The pages, in the order of their tabs.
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

    std::vector<Page*> m_pages;
};

class Page final : public Container {
public:
    using Container::Container;
    static void registerClass(HINSTANCE instance);
    void create(HWND parent) override;
    void place() override;

    long accessibleRole() const override { return ROLE_SYSTEM_PROPERTYPAGE; }
    std::optional<std::wstring> accessibleName() const override;

private:
    void drawGround(HDC dc, const RECT& area) override;
};

class Frame final : public Container {
public:
    using Container::Container;
    static void registerClass(HINSTANCE instance);
    void create(HWND parent) override;

    long accessibleRole() const override { return ROLE_SYSTEM_GROUPING; }
    std::optional<std::wstring> accessibleName() const override;

private:
    void drawGround(HDC dc, const RECT& area) override;
};

} // namespace win32
