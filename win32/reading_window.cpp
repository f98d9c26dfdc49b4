/*
 * Runs a modal window that shows a photo, the proposals read from it, and two buttons that accept
 * or give up. The constructor reads the photo, turns the reading into a view, makes the controls
 * from a description and only then fills them through choose. From there each change of row goes
 * through choose, which updates the texts, the button, the accessibility events and the marks that
 * PhotoView paints. PhotoView and ProposalList hold no choice of their own: they read the window's
 * m_chosen, m_view and m_photo when asked. Whatever ends the dialog by the user's hand goes
 * through close, which hands the result to the callback.
 */
#include "win32/reading_window.h"

#include "form/reading_window.h"
#include "win32/text.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

namespace win32 {
namespace {

// The same styles go to AdjustWindowRectExForDpi and to createWindow; if they differed, the client
// area would not come out at the described size. WS_VISIBLE is left out because the constructor
// shows the window itself, once its controls are filled.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
// Must differ from IDOK, IDCANCEL and the 0 of the unnamed controls, since WM_COMMAND tells its
// senders apart by this number.
constexpr int kListId = 100;
// The focus has moved among the controls: the default look follows it once the dialog's own
// keys have done their work, which moves the look of the buttons as well.
constexpr UINT kShowDefault = WM_APP + 1;

// IsDialogMessage turns Enter and Escape into commands with IDOK and IDCANCEL, so giving the two
// buttons these ids sends keys and clicks down the same path in handle.
int idOf(std::string_view name)
{
    if (name == form::kUse)
        return IDOK;
    if (name == form::kCancel)
        return IDCANCEL;
    if (name == form::kProposals)
        return kListId;
    return 0;
}

// A 32-bit device-independent bitmap's header for rows top down.
BITMAPINFO topDown(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height tells GDI that the first row in memory is the top one; with a positive
    // height the photo would come out upside down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // At four bytes a pixel every row is already a multiple of four bytes, as GDI requires, so
    // rows follow each other without padding.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Uses the stock DC brush, whose colour belongs to the device context, so there is no brush to
// make or delete for each colour.
void fill(HDC dc, const RECT& rect, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    FillRect(dc, &rect, GetStockBrush(DC_BRUSH));
}

} // namespace

// The photo fitted whole into its place, drawn once at that size, and the marks over it
// (form::photoMarks): the body found and the bands of the proposal chosen.
class ReadingWindow::PhotoView final : public WindowObject {
public:
    // Both arguments are kept as references, so the window and the description's entry must
    // outlive the view.
    PhotoView(ReadingWindow& owner, const form::ReadingEntry& entry)
        : m_owner(owner)
        , m_entry(entry)
    {
    }
    ~PhotoView() override
    {
        if (m_fitted)
            DeleteObject(m_fitted);
    }

    void create(HWND parent)
    {
        const RECT rect = m_owner.m_context.scale.rect(m_entry.rect);
        createWindow(0, kReadingPhotoClass, L"", WS_CHILD | WS_VISIBLE, rect, parent);
    }
    // Asks for no erasing, since draw covers the whole client area anyway.
    void changed() { InvalidateRect(window(), nullptr, FALSE); }

    long accessibleRole() const override { return ROLE_SYSTEM_GRAPHIC; }
    std::optional<std::wstring> accessibleName() const override { return widen(m_entry.accessibleName); }
    std::wstring accessibleDescription() const override
    {
        return m_owner.m_reading.body ? widen(m_entry.description) : std::wstring();
    }

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        // Claims the erasing as done without painting; a fill here would show for a moment before
        // the finished picture is copied over it.
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window(), &paint);
            draw(dc);
            EndPaint(window(), &paint);
            return 0;
        }
        case WM_PRINTCLIENT: // drawn into another's picture
            draw(reinterpret_cast<HDC>(wParam));
            return 0;
        default:
            return defaultHandle(message, wParam, lParam);
        }
    }

    void draw(HDC target)
    {
        RECT client{};
        GetClientRect(window(), &client);
        // Drawn off the screen first, so that the marks never flicker over the photo.
        const HDC dc = CreateCompatibleDC(target);
        // Made compatible with the target rather than with dc: a new memory context holds a
        // one-pixel monochrome bitmap, and a canvas made from it would have no colours.
        const HBITMAP canvas = CreateCompatibleBitmap(target, client.right, client.bottom);
        const HGDIOBJ oldCanvas = SelectObject(dc, canvas);
        // Covers what the fitted photo leaves free at its sides, and the whole view when there is
        // no photo.
        fill(dc, client, colourRef(form::skin::kPage));
        const std::optional<Photo>& photo = m_owner.m_photo;
        if (photo) {
            const Scale& scale = m_owner.m_context.scale;
            const form::PhotoMarks marks = form::photoMarks(m_owner.m_reading, m_owner.m_chosen, photo->width,
                                                            photo->height, m_entry.rect);
            // The marks come in the description's units, 96 to the inch, and are brought to device
            // pixels here. At 144 dpi the factor is 1.5, so a photo 1000 pixels wide with a
            // photoScale of 0.3 is drawn 450 pixels wide.
            const double toDevice = static_cast<double>(scale.dpi) / USER_DEFAULT_SCREEN_DPI;
            const int left = static_cast<int>(std::lround(marks.photoTopLeft.x * toDevice));
            const int top = static_cast<int>(std::lround(marks.photoTopLeft.y * toDevice));
            // At least one pixel, because a very narrow photo could round to 0 and no bitmap of
            // that width could hold it.
            const int width =
                std::max(1, static_cast<int>(std::lround(photo->width * marks.photoScale * toDevice)));
            const int height =
                std::max(1, static_cast<int>(std::lround(photo->height * marks.photoScale * toDevice)));
            drawPhoto(dc, *photo, left, top, width, height);
            // Strokes the same outline twice, the shade first and the mark over it, so that a
            // wider shade shows along both sides of the mark. The null brush keeps Polygon from
            // filling the inside and hiding the photo.
            const auto drawQuad = [&](const form::Quad& quad) {
                POINT corners[4];
                for (std::size_t i = 0; i < quad.size(); ++i)
                    corners[i] = {static_cast<LONG>(std::lround(quad[i].x * toDevice)),
                                  static_cast<LONG>(std::lround(quad[i].y * toDevice))};
                const HGDIOBJ oldBrush = SelectObject(dc, GetStockBrush(NULL_BRUSH));
                for (const auto& [colour, lineWidth] :
                     {std::pair{form::skin::kPhotoMarkShade, form::skin::kPhotoMarkShadeWidth},
                      std::pair{form::skin::kPhotoMark, form::skin::kPhotoMarkWidth}}) {
                    const HPEN pen = CreatePen(PS_SOLID, scale(lineWidth), colourRef(colour));
                    const HGDIOBJ oldPen = SelectObject(dc, pen);
                    Polygon(dc, corners, 4);
                    // The pen is taken out of the context before it is deleted, as GDI objects
                    // must not be deleted while selected.
                    SelectObject(dc, oldPen);
                    DeleteObject(pen);
                }
                SelectObject(dc, oldBrush);
            };
            // The body goes first, so that the bands' outlines lie over its own where they cross.
            if (marks.body)
                drawQuad(*marks.body);
            for (const form::Quad& band : marks.bands)
                drawQuad(band);
        }
        BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
        // The canvas has to be deselected before it can be deleted, and the context goes last.
        SelectObject(dc, oldCanvas);
        DeleteObject(canvas);
        DeleteDC(dc);
    }

    // The photo at that size, scaled once, then copied.
    void drawPhoto(HDC dc, const Photo& photo, int left, int top, int width, int height)
    {
        // The size alone decides whether the scaled copy still holds, because the owner's photo is
        // set in its constructor and not changed afterwards. A new choice of row therefore
        // repaints the marks without scaling again.
        if (!m_fitted || m_fittedSize.cx != width || m_fittedSize.cy != height) {
            if (m_fitted)
                DeleteObject(m_fitted);
            std::vector<std::uint8_t> rows = photo.pixels; // blue first, as GDI takes them
            // Swaps the first and third byte of each four-byte pixel in the copy, leaving the
            // owner's photo as it was: 10, 20, 30, 255 becomes 30, 20, 10, 255. It relies on the
            // length being a multiple of four.
            for (std::size_t i = 0; i < rows.size(); i += 4)
                std::swap(rows[i], rows[i + 2]);
            const BITMAPINFO info = topDown(photo.width, photo.height);
            m_fitted = CreateCompatibleBitmap(dc, width, height);
            const HDC scaled = CreateCompatibleDC(dc);
            const HGDIOBJ old = SelectObject(scaled, m_fitted);
            // HALFTONE averages the source pixels when shrinking instead of dropping them; Windows
            // asks for the brush origin to be set again after choosing this mode.
            SetStretchBltMode(scaled, HALFTONE);
            SetBrushOrgEx(scaled, 0, 0, nullptr);
            StretchDIBits(scaled, 0, 0, width, height, 0, 0, photo.width, photo.height, rows.data(), &info,
                          DIB_RGB_COLORS, SRCCOPY);
            SelectObject(scaled, old);
            DeleteDC(scaled);
            m_fittedSize = {width, height};
        }
        const HDC source = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(source, m_fitted);
        BitBlt(dc, left, top, width, height, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }

    ReadingWindow& m_owner;
    const form::ReadingEntry& m_entry;
    HBITMAP m_fitted = nullptr;
    SIZE m_fittedSize{};
};

// The proposals' list box, named by its prompt, described by why the row chosen cannot be used.
class ReadingWindow::ProposalList final : public WindowObject {
public:
    ProposalList(ReadingWindow& owner, std::wstring prompt)
        : m_owner(owner)
        , m_prompt(std::move(prompt))
    {
    }
    void attachTo(HWND list) { subclass(list); }

    std::optional<std::wstring> accessibleName() const override { return m_prompt; }
    std::wstring accessibleDescription() const override
    {
        // Read from the owner at each call, so the description follows the choice without the list
        // being told.
        const std::optional<std::size_t> row = m_owner.m_chosen;
        return row ? widen(m_owner.m_view.proposals[*row].whyNot) : std::wstring();
    }
    form::ErrorReporter* errorReporter() override { return m_owner.m_context.errors; }
    // Each row heard as it shows: its bands, value and how sure.
    long accessibleItems() const override { return static_cast<long>(m_owner.m_view.proposals.size()); }
    std::wstring accessibleItemName(long item) const override { return widen(proposal(item).spoken); }
    std::wstring accessibleItemDescription(long item) const override { return widen(proposal(item).whyNot); }
    // Items count from 1, as accessibility child ids do, while m_chosen counts from 0; hence the
    // one added before comparing. A chosen row counts as focused only while the list itself has
    // the keyboard focus.
    long accessibleItemState(long item) const override
    {
        const bool chosen = m_owner.m_chosen && *m_owner.m_chosen + 1 == static_cast<std::size_t>(item);
        if (!chosen)
            return 0;
        return STATE_SYSTEM_SELECTED | (GetFocus() == window() ? STATE_SYSTEM_FOCUSED : 0);
    }

private:
    // Turns a 1-based item into a row: item 3 is proposals[2]. Item 0 wraps to a huge index, which
    // at() answers with an exception rather than a read outside the list.
    const form::ProposalView& proposal(long item) const
    {
        return m_owner.m_view.proposals.at(static_cast<std::size_t>(item - 1));
    }

    ReadingWindow& m_owner;
    std::wstring m_prompt;
};

// Called by the constructor for every window opened, before createWindow needs the first class and
// PhotoView::create the second.
void ReadingWindow::registerClasses(HINSTANCE instance)
{
    registerClass(instance, kReadingClass, 0, LoadCursorW(nullptr, IDC_ARROW));
    registerClass(instance, kReadingPhotoClass, 0, LoadCursorW(nullptr, IDC_ARROW));
}

// The order matters: the view must exist before createControls fills the list from it, and the
// controls before choose writes to them. The owner is disabled only near the end, so a failure to
// make the window leaves it usable.
ReadingWindow::ReadingWindow(HWND owner, Context& context, std::optional<Photo> photo, Closed closed)
    : m_context(context)
    , m_owner(owner)
    , m_photo(std::move(photo))
    , m_closed(std::move(closed))
{
    // Without a photo the reading stays as default-made, and the view is still built from it;
    // choose then puts the unreadable line in place of the view's own.
    if (m_photo)
        m_reading = vision::readResistor(m_photo->image());
    m_view = form::readingView(m_reading);
    // The first proposal is chosen from the start; with none, m_chosen stays empty and the code
    // below has to allow for that.
    if (!m_view.proposals.empty())
        m_chosen = 0;
    registerClasses(context.instance);
    m_ground = CreateSolidBrush(colourRef(form::skin::kPage));

    // Centred on its owner, its client area the description's at the owner's resolution.
    const UINT dpi = context.scale.dpi;
    RECT frame{0, 0, context.scale(form::kReadingWidth), context.scale(form::kReadingHeight)};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, dpi);
    RECT over{};
    GetWindowRect(owner, &over);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // An owner from 100 to 1100 and a width of 600 give a left edge of 300, with 200 free on
    // either side. The top is held at 0 or below it on the screen: for an owner from 0 to 400 and
    // a height of 500 the sum gives -50, which would hide the caption.
    const int left = (over.left + over.right - width) / 2;
    const int top = std::max(0L, (over.top + over.bottom - height) / 2);
    createWindow(kExStyle, kReadingClass, widen(form::kReadingTitle).c_str(), kStyle,
                 {left, top, left + width, top + height}, owner, context.instance);
    if (!window())
        throw std::runtime_error("the reading window could not be made");
    createControls();
    // The row is the one already held; the call is what first writes the line, the hint, the
    // list's selection and the button's state.
    choose(m_chosen);
    EnableWindow(owner, FALSE);
    ShowWindow(window(), SW_SHOW);
    SetFocus(control(form::kProposals));
}

// If the window is still open, the owner is enabled again before it goes, but the callback is not
// called: that belongs to close alone. The window is destroyed here, while the members its
// messages use still exist, and the brush only after the window that paints with it.
ReadingWindow::~ReadingWindow()
{
    if (window() && !m_closing) {
        m_closing = true;
        EnableWindow(m_owner, TRUE);
    }
    if (window())
        DestroyWindow(window());
    DeleteObject(m_ground);
}

std::optional<std::wstring> ReadingWindow::accessibleName() const { return widen(form::kReadingTitle); }

// Searches what createControls has recorded so far, so a name whose control has not been made yet
// also gives nullptr.
HWND ReadingWindow::control(std::string_view name) const
{
    const auto found = std::ranges::find(m_controls, name, &std::pair<std::string_view, HWND>::first);
    return found == m_controls.end() ? nullptr : found->second;
}

// Makes the controls in the description's order, which is also the order in which Tab visits those
// with WS_TABSTOP. The names are stored as views, so the description's text must outlive the
// window.
void ReadingWindow::createControls()
{
    const HFONT font = m_context.font(form::kWindowFont);
    for (const form::ReadingEntry& entry : form::readingControls()) {
        if (entry.browserOnly)
            continue;
        const RECT rect = m_context.scale.rect(entry.rect);
        const auto make = [&](const wchar_t* windowClass, std::string_view text, DWORD style,
                              DWORD exStyle = 0) {
            // For a child window the menu parameter carries the control's id, which comes back in
            // the low word of WM_COMMAND.
            return CreateWindowExW(exStyle, windowClass, widen(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                                   rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                   window(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(idOf(entry.name))),
                                   m_context.instance, nullptr);
        };
        HWND made = nullptr;
        switch (entry.kind) {
        case form::ReadingKind::Photo:
            m_photoView = std::make_unique<PhotoView>(*this, entry);
            m_photoView->create(window());
            made = m_photoView->window();
            break;
        case form::ReadingKind::Label:
            made = make(L"STATIC", entry.text, SS_LEFT | SS_NOPREFIX);
            break;
        // Owner-drawn, so drawRow paints the rows from m_view, while LBS_HASSTRINGS lets the list
        // keep each row's spoken text as well.
        case form::ReadingKind::List: {
            // A thin border, so that the five rows at most fill it without a scroll bar.
            made = make(L"LISTBOX", "",
                        WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                            LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
            // The list's name is the text of the entry whose labelFor points to it; without such
            // an entry the name is empty.
            const form::ReadingEntry* prompt = nullptr;
            for (const form::ReadingEntry& other : form::readingControls())
                if (other.labelFor == entry.name)
                    prompt = &other;
            m_list = std::make_unique<ProposalList>(*this, prompt ? widen(prompt->text) : std::wstring());
            // Added in the view's order to a list without LBS_SORT, so that a row's index in the
            // list is its index in m_view.proposals. choose, drawRow and the accessible items all
            // depend on that.
            for (const form::ProposalView& proposal : m_view.proposals)
                ListBox_AddString(made, widen(proposal.spoken).c_str());
            m_list->attachTo(made); // once filled (win32/window_object.h)
            break;
        }
        case form::ReadingKind::Button:
            // Telling its focus (BS_NOTIFY), so that the default look follows the focus.
            made =
                make(L"BUTTON", entry.text,
                     WS_TABSTOP | BS_NOTIFY | (entry.name == form::kUse ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
            break;
        }
        SetWindowFont(made, font, FALSE);
        m_controls.emplace_back(entry.name, made);
    }
}

// The one place where the choice changes after construction. m_chosen is set first because the
// events sent below make screen readers ask ProposalList, which answers from it.
void ReadingWindow::choose(std::optional<std::size_t> row)
{
    m_chosen = row;
    const form::ReadingState state = form::readingState(m_view, row);
    std::wstring line = widen(state.line);
    std::wstring hint = widen(state.hint);
    if (!m_photo) {
        line = widen(form::kUnreadableLine);
        hint.clear();
    }
    const HWND lineLabel = control(form::kReadingLine);
    // Written and announced only when the text differs, so that moving between rows with the same
    // line does not have it read out again.
    if (line != windowText(lineLabel)) {
        SetWindowTextW(lineLabel, line.c_str());
        // Told as it comes (the line is live).
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, lineLabel, OBJID_CLIENT, CHILDID_SELF);
    }
    SetWindowTextW(control(form::kReadingHint), hint.c_str());
    const HWND list = control(form::kProposals);
    // Needed for a row chosen by the program; after a click the list already has it. LB_SETCURSEL
    // sends no LBN_SELCHANGE, so this does not lead back into choose.
    if (row && ListBox_GetCurSel(list) != static_cast<int>(*row))
        ListBox_SetCurSel(list, static_cast<int>(*row));
    EnableWindow(control(form::kUse), state.canUse);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, list, OBJID_CLIENT, CHILDID_SELF);
    // Child ids start at 1, 0 being the list itself, so row 2 is told as child 3.
    if (row)
        NotifyWinEvent(EVENT_OBJECT_SELECTION, list, OBJID_CLIENT, static_cast<LONG>(*row + 1));
    tellChosenRow();
    if (m_photoView)
        m_photoView->changed();
}

void ReadingWindow::tellChosenRow()
{
    // The row chosen is the one a screen reader reads out, while the list has the focus.
    const HWND list = control(form::kProposals);
    if (m_chosen && GetFocus() == list)
        NotifyWinEvent(EVENT_OBJECT_FOCUS, list, OBJID_CLIENT, static_cast<LONG>(*m_chosen + 1));
}

// Serves Enter, Escape, the buttons, a double click and the close box. A row without a use leaves
// the window open and the callback uncalled.
void ReadingWindow::close(bool use)
{
    // Destroying the window can bring further messages; this guard keeps a second pass from
    // destroying it or calling the callback again.
    if (m_closing)
        return;
    std::optional<form::ProposalUse> chosen;
    if (use && m_chosen)
        chosen = m_view.proposals[*m_chosen].use;
    if (use && !chosen)
        return; // "Kullan" disabled
    m_closing = true;
    // The owner enabled first, so that Windows activates it as this window goes.
    EnableWindow(m_owner, TRUE);
    // The callback comes after this, so it runs with the window gone and the owner enabled, and
    // may use the owner at once.
    DestroyWindow(window());
    if (m_closed)
        m_closed(chosen);
}

void ReadingWindow::showDefault()
{
    const int id = defaultButton();
    for (const std::string_view name : {form::kUse, form::kCancel}) {
        const HWND button = control(name);
        const auto style = static_cast<WPARAM>(idOf(name) == id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        // Only a button whose look really changes is sent the style, which spares the other a
        // repaint.
        if ((GetWindowStyle(button) & BS_TYPEMASK) != style)
            SendMessageW(button, BM_SETSTYLE, style, TRUE);
    }
}

// Anything but the cancel button, the list included, gives IDOK, so Enter on a row means using it.
int ReadingWindow::defaultButton() const
{
    const HWND focus = GetFocus();
    if (focus == control(form::kCancel))
        return IDCANCEL;
    return IDOK;
}

// Has to be called from the message loop before a message is translated and dispatched; on true
// the loop must do neither. Once closing has begun, messages are left to the loop.
bool ReadingWindow::preTranslate(MSG& message)
{
    if (!window() || m_closing)
        return false;
    return IsDialogMessageW(window(), &message) != FALSE;
}

void ReadingWindow::drawRow(const DRAWITEMSTRUCT& item)
{
    // An item of -1 is how Windows asks for the focus to be drawn in an empty list; there is no
    // proposal to draw for it.
    if (item.itemID == static_cast<UINT>(-1) || item.itemID >= m_view.proposals.size())
        return;
    const form::ProposalView& proposal = m_view.proposals[item.itemID];
    const Scale& scale = m_context.scale;
    const HDC dc = item.hDC;
    const RECT& row = item.rcItem;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    fill(dc, row, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const form::ProposalRowLayout& layout = form::kProposalRow;
    // Moves right past each swatch and ends where the summary starts. With a scaled padding of 4,
    // swatch of 16 and gap of 3, three bands lie at 4, 23 and 42 from the row's left, and the
    // summary begins at 61.
    int x = row.left + scale(layout.padding);
    const int top = row.top + scale(layout.padding);
    const int side = scale(layout.swatch);
    // Kept to at least one pixel so that rounding cannot make the swatch's outline vanish.
    const int line = std::max(1, scale(form::skin::kLineWidth));
    for (const form::ProposalBand& band : proposal.bands) {
        const RECT swatch{x, top, x + side, top + side};
        // The whole square takes the outline's colour and a smaller one is filled over it, which
        // leaves the outline standing as a frame.
        fill(dc, swatch, colourRef(form::skin::kSwatchLine));
        RECT inside{x + line, top + line, x + side - line, top + side - line};
        fill(dc, inside, colourRef(band.colour->colour));
        if (band.runnerUp) {
            // Its lower half the runner-up's colour, as its name says both.
            inside.top = top + side / 2;
            fill(dc, inside, colourRef(band.runnerUp->colour));
        }
        x += side + scale(layout.swatchGap);
    }
    const HGDIOBJ oldFont = SelectObject(dc, m_context.font(form::kWindowFont));
    SetBkMode(dc, TRANSPARENT);
    // Selection is tested first: a selected row that cannot be used takes the highlight's text
    // colour, since grey could be unreadable on that ground.
    SetTextColor(dc, GetSysColor(selected       ? COLOR_HIGHLIGHTTEXT
                                 : proposal.use ? COLOR_WINDOWTEXT
                                                : COLOR_GRAYTEXT));
    const int right = row.right - scale(layout.padding);
    RECT first{x, top, right, row.top + scale(layout.secondLine)};
    const std::wstring summary = widen(proposal.summary);
    DrawTextW(dc, summary.c_str(), static_cast<int>(summary.size()), &first,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // Starts at the row's left padding, not at x, because this line runs beneath the swatches.
    RECT second{row.left + scale(layout.padding), row.top + scale(layout.secondLine), right, row.bottom};
    const std::wstring names = widen(proposal.names);
    DrawTextW(dc, names.c_str(), static_cast<int>(names.size()), &second,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, oldFont);
    // Drawn last, as DrawFocusRect inverts the pixels it finds and a later fill would cover it.
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &row);
}

LRESULT ReadingWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
            // BS_NOTIFY makes the buttons report focus under the same ids as clicks; without this
            // test, tabbing to a button would close the window. Enter and Escape come with a high
            // word of 0, like a click.
            if (HIWORD(wParam) == BN_SETFOCUS || HIWORD(wParam) == BN_KILLFOCUS)
                PostMessageW(window(), kShowDefault, 0, 0);
            else
                close(LOWORD(wParam) == IDOK);
            return 0;
        case kListId:
            if (HIWORD(wParam) == LBN_SETFOCUS) {
                PostMessageW(window(), kShowDefault, 0, 0);
                tellChosenRow();
            } else if (HIWORD(wParam) == LBN_SELCHANGE) {
                const int row = ListBox_GetCurSel(control(form::kProposals));
                // With nothing selected the list gives LB_ERR, which is -1, and that becomes no
                // choice.
                choose(row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row)));
            } else if (HIWORD(wParam) == LBN_DBLCLK) {
                close(true);
            }
            return 0;
        default:
            break;
        }
        break;
    case kShowDefault:
        showDefault();
        return 0;
    // IsDialogMessage asks this to learn which button Enter stands for; the high word must hold
    // DC_HASDEFID for the id to count.
    case DM_GETDEFID:
        return MAKELRESULT(defaultButton(), DC_HASDEFID);
    // A fixed-height list asks once, while CreateWindowExW is still making it, so the answer may
    // rest on m_context but not on the list's handle or m_list.
    case WM_MEASUREITEM: {
        auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        measure.itemHeight = static_cast<UINT>(m_context.scale(form::kProposalRow.height));
        return TRUE;
    }
    case WM_DRAWITEM:
        drawRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    // Asked by the labels before they paint. The brush returned stays the window's own, so the
    // same one serves every time and is deleted only in the destructor.
    case WM_CTLCOLORSTATIC:
        SetBkColor(reinterpret_cast<HDC>(wParam), colourRef(form::skin::kPage));
        SetTextColor(reinterpret_cast<HDC>(wParam), colourRef(form::skin::kText));
        return reinterpret_cast<LRESULT>(m_ground);
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(window(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, m_ground);
        return TRUE;
    }
    // Handled here because the default would destroy the window without enabling the owner first
    // or telling the callback.
    case WM_CLOSE:
        close(false);
        return 0;
    default:
        break;
    }
    return defaultHandle(message, wParam, lParam);
}

} // namespace win32
