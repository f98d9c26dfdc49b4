#include "win32/form1.h"

#include "form/value_rules.h"
#include "form/window.h"
#include "win32/photo_dialog.h"
#include "win32/text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <stdexcept>

namespace win32 {
namespace {

// A fixed frame: minimise and close, no maximise, no resizing. A dialog's frame, whose title
// bar shows no icon: the program's icon is the application window's (its taskbar button). A
// popup, so that the application window that owns it is its root owner, the one window
// Alt+Tab lists for the program.
constexpr DWORD kFormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// A photo dropped on it is read (WM_DROPFILES), as DragAcceptFiles would have it, without
// loading the shell at start.
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_ACCEPTFILES;
constexpr UINT kShowErrorMessage = WM_APP + 1;
// The reading window has closed: it goes once its own message has been handled.
constexpr UINT kReadingClosed = WM_APP + 2;

// The whole window's rectangle for the client area of the description at dpi.
SIZE frameSize(UINT dpi)
{
    const Scale scale{dpi};
    RECT frame{0, 0, scale(form::kClientWidth), scale(form::kClientHeight)};
    AdjustWindowRectExForDpi(&frame, kFormStyle, FALSE, kExStyle, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// A minimising show command: the application window is minimised in its place.
bool minimises(int command)
{
    return command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE ||
           command == SW_FORCEMINIMIZE;
}

// The hourglass while a photo is decoded and read (a large one takes a good part of a second).
class WaitCursor {
public:
    WaitCursor()
        : m_before(SetCursor(LoadCursorW(nullptr, IDC_WAIT)))
    {
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { SetCursor(m_before); }

private:
    HCURSOR m_before;
};

} // namespace

void TForm1::registerClasses(HINSTANCE instance)
{
    registerClass(instance, kFormClass, 0, LoadCursorW(nullptr, IDC_ARROW), GetStockBrush(WHITE_BRUSH));
    Page::registerClass(instance);
    Frame::registerClass(instance);
    Label::registerClass(instance);
    Link::registerClass(instance);
    Picture::registerClass(instance);
    Indicator::registerClass(instance);
}

TForm1::TForm1(HINSTANCE instance, form::Services services)
    : m_host(*this, std::move(services), *this)
    , m_application(instance, m_host.errors())
{
    const INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&common);
    registerClasses(instance);
    m_context.instance = instance;
    m_context.errors = &m_host.errors();
    m_context.host = &m_host;
    m_context.pastePhoto = [this] {
        const WaitCursor waiting;
        readPhoto(clipboardPhoto(window()));
    };
    m_host.onReadPhoto = [this] {
        if (const std::optional<std::wstring> path = askForPhoto(window()))
            readPhotoFile(*path);
    };

    createWindow(kExStyle, kFormClass, widen(form::kCaption).c_str(), kFormStyle,
                 {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT}, m_application.window(),
                 instance);
    if (!window())
        throw std::runtime_error("the window could not be made");
    m_context.scale.dpi = GetDpiForWindow(window());
    m_application.standFor(window());
    m_application.setIcons(m_context.scale.dpi);
    m_errorBox.emplace(window(), kShowErrorMessage, [this] { m_host.errors().boxClosed(); });

    // Each control is made at its place; layout() places them anew at a change of resolution.
    createControls();
    m_host.start();
}

TForm1::~TForm1()
{
    m_reading.reset();
    // The windows go first, while the controls and the handlers they call are still there.
    if (window())
        DestroyWindow(window());
}

ChildWindow* TForm1::control(std::string_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

const form::ModelField* TForm1::modelField(std::string_view name) const
{
    const auto found = m_modelFields.find(name);
    return found == m_modelFields.end() ? nullptr : found->second.get();
}

std::string TForm1::caption() const { return narrow(windowText(window())); }

void TForm1::setCaption(std::string_view caption) { SetWindowTextW(window(), widen(caption).c_str()); }

void TForm1::showBox(std::string_view title, std::string_view text)
{
    if (!m_errorBox)
        throw std::logic_error("no window to show the box beside yet");
    m_errorBox->show(title, text);
}

std::optional<std::wstring> TForm1::accessibleName() const { return widen(form::kCaption); }

void TForm1::readPhotoFile(const std::wstring& path)
{
    const WaitCursor waiting;
    readPhoto(decodePhotoFile(path));
}

void TForm1::readPhoto(std::optional<Photo> photo)
{
    if (m_reading)
        return; // one at a time; the window is disabled meanwhile
    EndMenu();
    const WaitCursor waiting;
    m_reading = std::make_unique<ReadingWindow>(window(), m_context, std::move(photo),
                                                [this](std::optional<form::ProposalUse> chosen) {
                                                    PostMessageW(window(), kReadingClosed, 0, 0);
                                                    if (chosen)
                                                        m_host.use(*chosen);
                                                });
}

void TForm1::pageSelected()
{
    const auto& pages = bsSkinPageControl1->pages();
    const HWND leaving = pages.at(static_cast<std::size_t>(m_host.pageInFront()))->window();
    const int index = bsSkinPageControl1->current();
    const bool focusLeaves = IsChild(leaving, GetFocus());
    // A click on the tab already in front changes nothing.
    if (!m_host.pageSelected(index))
        return;
    // A menu of the page that goes, a band's or a value field's, closes with it.
    EndMenu();
    ShowWindow(pages[static_cast<std::size_t>(index)]->window(), SW_SHOW);
    ShowWindow(leaving, SW_HIDE);
    if (focusLeaves)
        SetFocus(bsSkinPageControl1->window());
}

void TForm1::turnPage(int step)
{
    const int count = static_cast<int>(bsSkinPageControl1->pages().size());
    bsSkinPageControl1->select((bsSkinPageControl1->current() + step + count) % count);
}

std::vector<HWND> TForm1::focusOrder() const
{
    std::vector<HWND> order;
    for (const form::Entry* entry : form::focusOrder()) {
        const HWND candidate = control(entry->name)->window();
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

bool TForm1::preTranslate(MSG& message)
{
    if (m_reading && m_reading->preTranslate(message))
        return true;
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
    guardedWork(
        [&] {
            if (form::turnsPage(press))
                turnPage(keyDown(VK_SHIFT) ? -1 : 1);
            else
                moveFocus(keyDown(VK_SHIFT) ? -1 : 1);
        },
        &m_host.errors());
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
    const POINT at{work.left + (work.right - work.left - size.cx) / 2,
                   work.top + (work.bottom - work.top - size.cy) / 2};
    SetWindowPos(window(), nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // The taskbar's button first, then the window; started minimised, the button alone.
    m_application.show(at);
    ShowWindow(window(), minimises(command) ? SW_SHOWNOACTIVATE : command);
    UpdateWindow(window());
    if (minimises(command))
        m_application.minimise();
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
    m_application.setIcons(dpi);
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
        if (wParam)
            m_host.windowShown();
        break;
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
        return 0;
    case WM_SETFOCUS:
        onActivate(true, IsIconic(window()));
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_MAXIMIZE:
            // No maximising, whatever asks for it (a window manager's menu, a double click).
            return 0;
        case SC_MINIMIZE:
            // The taskbar's button goes down, and the window with it.
            m_application.minimise();
            return 0;
        default:
            break;
        }
        break;
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DROPFILES: {
        const auto drop = reinterpret_cast<HDROP>(wParam);
        const std::wstring file = firstDroppedFile(drop);
        DragFinish(drop);
        if (!file.empty())
            readPhotoFile(file);
        return 0;
    }
    case kReadingClosed:
        if (m_reading && !IsWindow(m_reading->window()))
            m_reading.reset();
        return 0;
    case kShowErrorMessage:
        m_errorBox->showPending();
        return 0;
    case WM_DESTROY:
        m_host.windowClosed();
        if (onDestroyed)
            onDestroyed();
        return 0;
    default:
        break;
    }
    return defaultHandle(message, wParam, lParam);
}

} // namespace win32
