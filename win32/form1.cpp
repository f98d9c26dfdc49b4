#include "win32/form1.h"

#include "form/value_rules.h"
#include "form/window.h"
#include "win32/text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <stdexcept>

namespace win32 {
namespace {

// A fixed frame: minimise and close, no maximise, no resizing.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
constexpr UINT kShowErrorMessage = WM_APP + 1;

// The whole window's rectangle for the client area of the description at dpi.
SIZE frameSize(UINT dpi)
{
    const Scale scale{dpi};
    RECT frame{0, 0, scale(form::kClientWidth), scale(form::kClientHeight)};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace

void TForm1::registerClasses(HINSTANCE instance)
{
    const auto icon = [instance](int size) {
        return static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, size, size, 0));
    };
    registerClass(instance, kFormClass, 0, LoadCursorW(nullptr, IDC_ARROW), GetStockBrush(WHITE_BRUSH),
                  icon(GetSystemMetrics(SM_CXICON)), icon(GetSystemMetrics(SM_CXSMICON)));
    Page::registerClass(instance);
    Frame::registerClass(instance);
    Label::registerClass(instance);
    Link::registerClass(instance);
    Picture::registerClass(instance);
    Indicator::registerClass(instance);
}

TForm1::TForm1(HINSTANCE instance, form::Services services)
    : m_services(std::move(services))
{
    const INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&common);
    registerClasses(instance);
    m_context.instance = instance;

    createWindow(kExStyle, kFormClass, widen(form::kCaption).c_str(), kStyle,
                 {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT}, nullptr, instance);
    if (!window())
        throw std::runtime_error("the window could not be made");
    m_context.scale.dpi = GetDpiForWindow(window());
    m_errorBox.emplace(window(), kShowErrorMessage);

    createControls();
    m_handlers.emplace(static_cast<form::Controls&>(*this), static_cast<form::Window&>(*this), m_services);
    bindEvents();
    layout();
    // Errors that escape anywhere in the program's windows are shown in this window's box.
    setErrorReporter([this](std::string_view sentence, std::string_view technical) {
        m_errorBox->report(sentence, technical);
    });
}

TForm1::~TForm1()
{
    setErrorReporter({});
    // The windows go first, while the controls and the handlers they call are still there.
    if (window())
        DestroyWindow(window());
}

Control* TForm1::control(std::string_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

const form::ModelField* TForm1::modelField(std::string_view name) const
{
    const auto found = m_modelFields.find(name);
    return found == m_modelFields.end() ? nullptr : found->second.get();
}

band::Edit& TForm1::edit(std::string_view name)
{
    if (auto* field = find<ValueField>(name))
        return field->control();
    const auto model = m_modelFields.find(name);
    if (model == m_modelFields.end())
        throw std::logic_error("the window has no edit " + std::string(name));
    return *model->second;
}
band::Selector& TForm1::selector(std::string_view name) { return require<Selector>(name)->control(); }
band::Label& TForm1::label(std::string_view name) { return require<Label>(name)->control(); }
band::Panel& TForm1::panel(std::string_view name) { return require<Indicator>(name)->control(); }
band::Timer& TForm1::timer(std::string_view name)
{
    const auto found = m_timers.find(name);
    if (found == m_timers.end())
        throw std::logic_error("the window has no timer " + std::string(name));
    return *found->second;
}

std::string TForm1::caption() const { return narrow(windowText(window())); }

void TForm1::setCaption(std::string_view caption) { SetWindowTextW(window(), widen(caption).c_str()); }

std::optional<std::wstring> TForm1::accessibleName() const { return widen(form::kCaption); }

std::function<void()>& TForm1::eventOf(std::string_view control, form::Event event)
{
    switch (event) {
    case form::Event::Change:
        if (auto* field = find<ValueField>(control))
            return field->onChange();
        return require<Selector>(control)->onChange();
    case form::Event::Timer: {
        auto& timer = dynamic_cast<MessageTimer&>(this->timer(control));
        return timer.onTimer;
    }
    case form::Event::Show: {
        const auto& pages = bsSkinPageControl1->pages();
        for (std::size_t i = 0; i < pages.size() && i < m_pageShown.size(); ++i)
            if (pages[i]->description().name == control)
                return m_pageShown[i];
        throw std::logic_error("no page " + std::string(control));
    }
    case form::Event::Click:
        break;
    }
    return require<Link>(control)->onClick;
}

void TForm1::bindEvents()
{
    form::bindHandlers(
        *m_handlers,
        [this](std::string_view control, form::Event event) -> auto& { return eventOf(control, event); },
        [this](std::string_view control) -> auto& { return require<ValueField>(control)->onKeyPress; },
        [this](std::string_view control, std::string_view handler, const auto& work) {
            // Nothing runs at closing.
            if (!m_alive)
                return;
            if (onHandlerRun)
                onHandlerRun(control, handler);
            guardedWork(work);
        });
    // A page's show event: at every change of the page in front, by mouse or keyboard, for the
    // page that comes to the front. A click on the tab already in front changes nothing.
    bsSkinPageControl1->onSelected = [this] { pageSelected(); };
}

void TForm1::pageSelected()
{
    const int index = bsSkinPageControl1->current();
    const auto& pages = bsSkinPageControl1->pages();
    if (index == m_pageInFront || index < 0 || index >= static_cast<int>(pages.size()))
        return;
    const HWND leaving = pages[static_cast<std::size_t>(m_pageInFront)]->window();
    const bool focusLeaves = IsChild(leaving, GetFocus());
    ShowWindow(pages[static_cast<std::size_t>(index)]->window(), SW_SHOW);
    ShowWindow(leaving, SW_HIDE);
    m_pageInFront = index;
    if (focusLeaves)
        SetFocus(bsSkinPageControl1->window());
    if (m_firstShowDone && static_cast<std::size_t>(index) < m_pageShown.size())
        m_pageShown[static_cast<std::size_t>(index)]();
}

void TForm1::turnPage(int step)
{
    const int count = static_cast<int>(bsSkinPageControl1->pages().size());
    bsSkinPageControl1->select((bsSkinPageControl1->current() + step + count) % count);
}

std::vector<HWND> TForm1::focusOrder() const
{
    std::vector<HWND> order;
    for (const form::Control& c : form::controls()) {
        if (c.kind != form::Kind::PageControl && c.kind != form::Kind::ValueField &&
            c.kind != form::Kind::Selector && c.kind != form::Kind::Link)
            continue;
        const HWND candidate = control(c.name)->window();
        if (IsWindowVisible(candidate) && IsWindowEnabled(candidate))
            order.push_back(candidate);
    }
    return order;
}

void TForm1::moveFocus(int step)
{
    const std::vector<HWND> order = focusOrder();
    if (order.empty())
        return;
    const auto count = static_cast<int>(order.size());
    const HWND focus = GetFocus();
    int at = step > 0 ? -1 : count;
    for (int i = 0; i < count; ++i)
        if (order[static_cast<std::size_t>(i)] == focus || IsChild(order[static_cast<std::size_t>(i)], focus))
            at = i;
    const HWND next = order[static_cast<std::size_t>((at + step + count) % count)];
    SetFocus(next);
    // Tabbed into, a value field has its text selected, as in a dialog.
    if (dynamic_cast<ValueField*>(WindowObject::of(next)))
        Edit_SetSel(next, 0, -1);
    // From now on the focus shows.
    SendMessageW(window(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

bool TForm1::preTranslate(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    if (message.hwnd != window() && !IsChild(window(), message.hwnd))
        return false;
    form::KeyPress press;
    press.key = form::Key::Tab;
    press.ctrl = keyDown(VK_CONTROL);
    press.alt = keyDown(VK_MENU);
    press.meta = keyDown(VK_LWIN) || keyDown(VK_RWIN);
    if (press.alt || press.meta)
        return false; // the system's
    guardedWork([&] {
        if (form::turnsPage(press))
            turnPage(keyDown(VK_SHIFT) ? -1 : 1);
        else
            moveFocus(keyDown(VK_SHIFT) ? -1 : 1);
    });
    return true;
}

void TForm1::show(int command)
{
    // Centred on the work area of the monitor it opens on.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const SIZE size = frameSize(m_context.scale.dpi);
    SetWindowPos(window(), nullptr, work.left + (work.right - work.left - size.cx) / 2,
                 work.top + (work.bottom - work.top - size.cy) / 2, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window(), command);
    UpdateWindow(window());
}

void TForm1::onActivate(bool active, bool minimised)
{
    if (!active) {
        const HWND focus = GetFocus();
        if (IsChild(window(), focus))
            m_lastFocus = focus;
        return;
    }
    if (minimised)
        return;
    // Back to where the focus was; the first time, the tab strip, the first control that
    // takes it.
    if (m_lastFocus && IsWindow(m_lastFocus) && IsWindowVisible(m_lastFocus))
        SetFocus(m_lastFocus);
    else
        SetFocus(bsSkinPageControl1->window());
}

void TForm1::onDpiChanged(UINT dpi, const RECT& suggested)
{
    m_context.scale.dpi = dpi;
    SetWindowPos(window(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The client area exactly the description's at the new resolution, whatever frame the
    // proposal counted with.
    RECT client{};
    GetClientRect(window(), &client);
    const Scale& scale = m_context.scale;
    const int wider = scale(form::kClientWidth) - client.right;
    const int higher = scale(form::kClientHeight) - client.bottom;
    if (wider != 0 || higher != 0)
        SetWindowPos(window(), nullptr, 0, 0, suggested.right - suggested.left + wider,
                     suggested.bottom - suggested.top + higher, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    layout();
    RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const std::optional<LRESULT> reflected = reflectToChild(message, wParam, lParam))
        return *reflected;
    switch (message) {
    case WM_TIMER: {
        for (const auto& [name, timer] : m_timers)
            if (timer->id() == wParam) {
                timer->fired();
                return 0;
            }
        break;
    }
    case WM_SHOWWINDOW:
        // The page in front is shown with the window, once; a restore is no show of a page.
        if (wParam && !m_firstShowDone) {
            m_firstShowDone = true;
            m_pageShown[static_cast<std::size_t>(m_pageInFront)]();
        }
        break;
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
        return 0;
    case WM_SETFOCUS:
        onActivate(true, IsIconic(window()));
        return 0;
    case WM_SYSCOMMAND:
        // No maximising, whatever asks for it (a window manager's menu, a double click).
        if ((wParam & 0xFFF0) == SC_MAXIMIZE)
            return 0;
        break;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case kShowErrorMessage:
        m_errorBox->showPending();
        return 0;
    case WM_DESTROY:
        m_alive = false;
        if (onDestroyed)
            onDestroyed();
        return 0;
    default:
        break;
    }
    return defaultHandle(message, wParam, lParam);
}

} // namespace win32
