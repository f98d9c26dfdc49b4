// What a screen reader hears, read in this process through Windows' accessibility library as a
// reader reads it from another: every control of the description by name, role and
// description; the read-back's description of its value's series, each change told, and its
// tooltip; the window by its caption although the title bar turns; and the whole tree, in
// which no model field is found.

#include "window_fixture.h"

#include "form/band_menu.h"
#include "form/window.h"
#include "win32/containers.h"
#include "win32/text.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <functional>
#include <new>
#include <ostream>
#include <set>
#include <stdexcept>

namespace win32::testing {
namespace {

// Reads the running window from the client side of MSAA: accessibleOf turns a window into an
// IAccessible, hear copies what it answers into a Heard, and the tests compare that copy with the
// entries of form::controls() or with literal Turkish texts. The series tests type a value, pump
// messages until the description follows, and count the events that a hook gathers in
// descriptionsTold, a global that has to be emptied before it is counted. The last tests put an
// object whose answers throw behind the same interface, and check both the HRESULT a reader gets
// and the error box shown.
struct Heard {
    std::optional<std::wstring> name; // nothing: no name
    // Stays 0 when the role cannot be read as a number; the ROLE_SYSTEM constants start at 1, so
    // it matches none of them.
    long role = 0;
    std::wstring description;
    // Nothing and an empty string are kept apart: an empty value field must answer L"", and one
    // that gave no value at all would fail the test.
    std::optional<std::wstring> value;
    std::wstring defaultAction;
    long state = 0;
};

// MSAA's methods take a child id in a VARIANT; CHILDID_SELF asks about the object itself rather
// than a part of it. The VARIANT holds a plain number, so callers need not clear it.
VARIANT self()
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

// A text the object gives, or nothing when it gives none.
template <typename Get>
std::optional<std::wstring> textFrom(Get&& get)
{
    BSTR text = nullptr;
    const HRESULT result = get(&text);
    std::optional<std::wstring> out;
    // S_FALSE is MSAA's way to say there is no such text, and it is a success code, so SUCCEEDED
    // would not tell the two apart. The length comes from SysStringLen, so an empty but non-null
    // BSTR gives L"" and not nothing.
    if (result == S_OK && text)
        out = std::wstring(text, SysStringLen(text));
    // The string belongs to the caller. SysFreeString accepts null, so a call that gave no text
    // needs no branch.
    SysFreeString(text);
    return out;
}

// The caller owns the reference returned and must Release it; nullptr when Windows gives no
// object. The OBJID constants are negative LONGs and the function takes a DWORD, hence the cast.
IAccessible* accessibleOf(HWND window, LONG object = OBJID_CLIENT)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(object), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return nullptr;
    return accessible;
}

// Each property is asked for by itself, so one that fails leaves its default and the others are
// still read. A missing description or default action becomes an empty string; name and value keep
// the difference.
Heard hear(IAccessible& accessible)
{
    Heard heard;
    heard.name = textFrom([&](BSTR* text) { return accessible.get_accName(self(), text); });
    heard.description =
        textFrom([&](BSTR* text) { return accessible.get_accDescription(self(), text); }).value_or(L"");
    heard.value = textFrom([&](BSTR* text) { return accessible.get_accValue(self(), text); });
    heard.defaultAction =
        textFrom([&](BSTR* text) { return accessible.get_accDefaultAction(self(), text); }).value_or(L"");
    VARIANT role;
    VariantInit(&role);
    // MSAA also lets a role be a string; only a numeric one is taken here.
    if (SUCCEEDED(accessible.get_accRole(self(), &role)) && role.vt == VT_I4)
        heard.role = role.lVal;
    VARIANT state;
    VariantInit(&state);
    if (SUCCEEDED(accessible.get_accState(self(), &state)) && state.vt == VT_I4)
        heard.state = state.lVal;
    return heard;
}

// A window without an accessible object gives a default Heard, so a check on its role fails with a
// message instead of the test stopping on a null pointer.
Heard hear(HWND window, LONG object = OBJID_CLIENT)
{
    IAccessible* accessible = accessibleOf(window, object);
    if (!accessible)
        return {};
    Heard heard = hear(*accessible);
    accessible->Release();
    return heard;
}

// There is no default label, so a compiler can warn when a Kind is added without a role.
// ModelField has none and falls through to 0.
long roleOf(form::Kind kind)
{
    switch (kind) {
    case form::Kind::PageControl:
        return ROLE_SYSTEM_PAGETABLIST;
    case form::Kind::Page:
        return ROLE_SYSTEM_PROPERTYPAGE;
    case form::Kind::Frame:
        return ROLE_SYSTEM_GROUPING;
    case form::Kind::Label:
        return ROLE_SYSTEM_STATICTEXT;
    case form::Kind::Link:
        return ROLE_SYSTEM_LINK;
    case form::Kind::ValueField:
        return ROLE_SYSTEM_TEXT;
    case form::Kind::Selector:
        return ROLE_SYSTEM_COMBOBOX;
    case form::Kind::Picture:
        return ROLE_SYSTEM_GRAPHIC;
    case form::Kind::Indicator:
        return ROLE_SYSTEM_BUTTONMENU;
    case form::Kind::ModelField:
        break;
    }
    return 0;
}

// The prompt that names a field.
std::optional<std::wstring> promptOf(std::string_view field)
{
    // The link runs from the prompt to the field: the first entry whose labelFor is the field
    // gives the name. With no such entry the result is nothing, and the caller then expects the
    // field to have no name.
    for (const form::Entry& c : form::controls())
        if (c.labelFor == field)
            return widen(c.text);
    return std::nullopt;
}

// The windows of the tree below a client object, as a reader walks it.
void collect(IAccessible& parent, std::set<HWND>& windows, int depth = 0)
{
    LONG count = 0;
    // A failed count, a leaf or a depth beyond 10 ends this branch of the walk; the windows found
    // so far stay in the set.
    if (FAILED(parent.get_accChildCount(&count)) || count <= 0 || depth > 10)
        return;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    // AccessibleChildren may succeed with fewer children than asked for, so the loop below runs to
    // obtained and not to count.
    if (FAILED(AccessibleChildren(&parent, 0, count, children.data(), &obtained)))
        return;
    for (LONG i = 0; i < obtained; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        // A simple element comes as a VT_I4 child id and has no object to ask for a window, so it
        // is passed over.
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            HWND window = nullptr;
            WindowFromAccessibleObject(reinterpret_cast<IAccessible*>(child.pdispVal), &window);
            // insert tells whether the window is new, so each window is descended into once, even
            // when several objects belong to it. The walk goes on from the window's client object,
            // because that is where its child windows are found.
            if (window && windows.insert(window).second) {
                if (IAccessible* client = accessibleOf(window)) {
                    collect(*client, windows, depth + 1);
                    client->Release();
                }
            }
        }
        // Releases the reference held by an object child, so it has to come after the last use of
        // pdispVal.
        VariantClear(&child);
    }
}

} // namespace

// Nothing is typed first. That is why the value fields are expected to be empty and the
// indicators, still hidden, to have no name.
TEST_F(WindowTest, EveryControlIsHeardAsItShows)
{
    for (const form::Entry& c : form::controls()) {
        SCOPED_TRACE(std::string(c.name));
        ChildWindow* made = form->control(c.name);
        if (!made)
            continue;
        const Heard heard = hear(made->window());
        EXPECT_EQ(heard.role, roleOf(c.kind));
        EXPECT_EQ(heard.description, widen(c.description));
        switch (c.kind) {
        case form::Kind::Page:
        case form::Kind::Frame:
            EXPECT_EQ(heard.name, widen(c.text)) << "its own title";
            break;
        case form::Kind::Label:
        case form::Kind::Link: {
            // A label by its text; an empty one by nothing, never a neighbour's.
            const std::wstring shown = widen(modelText(c));
            EXPECT_EQ(heard.name, shown.empty() ? std::nullopt : std::optional(shown));
            // For a Label the right side is true, so its action must be empty; for a Link it is
            // false, so there must be one.
            EXPECT_EQ(heard.defaultAction.empty(), c.kind != form::Kind::Link);
            break;
        }
        case form::Kind::ValueField:
            EXPECT_EQ(heard.name, promptOf(c.name));
            EXPECT_EQ(heard.value, L"");
            break;
        case form::Kind::Selector:
            EXPECT_EQ(heard.name, promptOf(c.name));
            EXPECT_EQ(heard.value, textOf(made->window()));
            break;
        case form::Kind::Picture:
            EXPECT_EQ(heard.name, widen(c.accessibleName));
            break;
        case form::Kind::Indicator:
            EXPECT_EQ(heard.name, std::nullopt) << "hidden, it paints nothing";
            EXPECT_EQ(heard.defaultAction, widen(form::kBandAction));
            break;
        default:
            break;
        }
    }
}

// A band indicator is a button that opens its band's menu: named by the colour it paints,
// described by its place; hidden, it is what Windows makes of a hidden window, with no name.
TEST_F(WindowTest, AnIndicatorIsAMenuButtonNamedByTheColourItPaints)
{
    const Heard hidden = hear(form->Panel1->window());
    EXPECT_EQ(hidden.role, ROLE_SYSTEM_BUTTONMENU);
    EXPECT_EQ(hidden.name, std::nullopt);
    EXPECT_TRUE(hidden.state & STATE_SYSTEM_INVISIBLE);

    // The 4 paints Sarı, the 7 paints Mor, and a multiplier of one paints Siyah. Altın on the
    // fourth band is the tolerance, which comes from the selector and not from the digits.
    type(*form->Edit1, L"47");
    struct Band {
        Indicator* indicator;
        const wchar_t* name;
        const wchar_t* place;
    };
    for (const Band& band :
         {Band{form->Panel1, L"Sarı", L"1.Renk"}, Band{form->Panel2, L"Mor", L"2.Renk"},
          Band{form->Panel3, L"Siyah", L"3.Renk"}, Band{form->Panel4, L"Altın", L"4.Renk"}}) {
        SCOPED_TRACE(narrow(band.place));
        const Heard heard = hear(band.indicator->window());
        EXPECT_EQ(heard.role, ROLE_SYSTEM_BUTTONMENU);
        EXPECT_EQ(heard.name, band.name);
        EXPECT_EQ(heard.description, band.place);
        EXPECT_EQ(heard.defaultAction, L"Renkleri aç");
        EXPECT_TRUE(heard.state & STATE_SYSTEM_HASPOPUP);
        EXPECT_FALSE(heard.state & STATE_SYSTEM_INVISIBLE);
    }
    SetWindowTextW(form->Edit1->window(), L"");
    // Being hidden is what takes the name away: a hidden indicator still keeps the colour it last
    // had.
    EXPECT_EQ(hear(form->Panel1->window()).name, std::nullopt);
}

// Its action opens the band's menu below the band, as a click does, once the reader's call has
// returned; a colour chosen there sets the band.
TEST_F(WindowTest, AnIndicatorsActionOpensItsBandsMenu)
{
    type(*form->Edit1, L"47");
    IAccessible* accessible = accessibleOf(form->Panel3->window());
    ASSERT_NE(accessible, nullptr);
    const HWND frame = GetParent(form->Panel3->window());
    std::vector<OpenMenu> read;
    // driveMenus runs the action given to it and takes the steps in the menu that opens: first its
    // rows are read, then k, the access key of Kahverengi, is pressed.
    driveMenus(
        frame, {{MenuStep::Kind::Read}, {MenuStep::Kind::Character, L'k'}},
        [&] {
            EXPECT_EQ(accessible->accDoDefaultAction(self()), S_OK);
            // #32768 is the window class of Windows' menus. None may exist yet, since a menu
            // opened inside the call would hold the reader until it closed; runPending then
            // delivers the message that opens it. FindWindowW searches the whole desktop, so a
            // menu open in another program would fail this line too.
            EXPECT_EQ(FindWindowW(L"#32768", nullptr), nullptr) << "the call returns first";
            runPending();
        },
        &read);
    accessible->Release();
    ASSERT_EQ(read.size(), 1u);
    const std::vector<form::BandItem> items = form->host().bandMenu("Panel3");
    ASSERT_EQ(read.front().rows.size(), 8u) << "the four-band multipliers";
    EXPECT_EQ(read.front().rows.front().name(), L"&Siyah");
    EXPECT_TRUE(read.front().rows.front().checked);
    RECT band{};
    GetWindowRect(form->Panel3->window(), &band);
    EXPECT_EQ(read.front().place.left, band.left) << "below the band";
    // The bottom of a window's rectangle is exclusive, so band.bottom - 1 is the band's last row
    // of pixels: the menu may touch that row but not start higher.
    EXPECT_GE(read.front().place.top, band.bottom - 1) << "below the band";
    // Kahverengi as the multiplier means times ten, so 47 becomes 470.
    EXPECT_EQ(textOf(form->Edit1->window()), L"470") << "Kahverengi chosen";
    EXPECT_EQ(hear(form->Panel3->window()).name, L"Kahverengi");
}

TEST_F(WindowTest, ALabelsAmpersandIsACharacter)
{
    form->renk1->control().setCaption("A&B");
    EXPECT_EQ(textOf(form->renk1->window()), L"A&B");
    EXPECT_EQ(hear(form->renk1->window()).name, L"A&B");
    const HDC dc = GetDC(form->renk1->window());
    // Taken as an access key's prefix, the ampersand would have no width of its own and both texts
    // would measure the same.
    const SIZE both = textExtent(dc, L"A&B", GetWindowFont(form->renk1->window()));
    const SIZE two = textExtent(dc, L"AB", GetWindowFont(form->renk1->window()));
    ReleaseDC(form->renk1->window(), dc);
    EXPECT_GT(both.cx, two.cx) << "drawn, not taken for an access key";
}

TEST_F(WindowTest, TheWindowIsNamedByItsCaptionWhileTheTitleTurns)
{
    // Waits until the title bar really shows something other than the caption. Without this the
    // names below would match even if a reader were given the raw window text.
    ASSERT_TRUE(runUntil([&] { return narrow(textOf(form->window())) != form::kCaption; }));
    EXPECT_EQ(hear(form->window()).name, widen(form::kCaption));
    // The client object and the window object are asked separately. Windows' own versions of both
    // take their name from the window text, which is turning here, so each has to answer with the
    // caption.
    EXPECT_EQ(hear(form->window(), OBJID_WINDOW).name, widen(form::kCaption));
}

TEST_F(WindowTest, TheTreeHoldsTheControlsAndNoModelField)
{
    IAccessible* root = accessibleOf(form->window());
    ASSERT_NE(root, nullptr);
    std::set<HWND> found;
    collect(*root, found);
    root->Release();
    std::set<HWND> described;
    for (const form::Entry& c : form::controls())
        if (ChildWindow* made = form->control(c.name))
            described.insert(made->window());
    // Equal sets check both directions: a control missing from the tree fails, and so does a
    // window in the tree that no entry describes.
    EXPECT_EQ(found, described);
    // Nothing in it says what a model field holds.
    for (HWND window : found) {
        const Heard heard = hear(window);
        for (const form::Entry& c : form::controls()) {
            if (c.kind == form::Kind::ModelField) {
                EXPECT_NE(heard.name, widen(c.name));
            }
        }
    }
}

// The description changes a reader is told of: the window each was told for.
std::vector<HWND> descriptionsTold;
// With an out-of-context hook Windows calls this on the thread that set the hook, while that
// thread handles messages. So the vector needs no lock, and nothing arrives until the test pumps.
// Events for other objects or children of a window are dropped.
void CALLBACK descriptionTold(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (event == EVENT_OBJECT_DESCRIPTIONCHANGE && object == OBJID_CLIENT && child == CHILDID_SELF)
        descriptionsTold.push_back(window);
}

// A value typed on a page, and the tolerance then chosen from the keyboard (Home: the list's
// first, ± % 0,05; End: its last, ± % 20), and what the page's read-back says of it.
struct SeriesCase {
    const char* name;
    int page;
    const wchar_t* typed;
    UINT toleranceKey; // 0: none
    const char* readBack;
    // Used twice: it is the whole text of the tooltip, and it follows form::kReadBackDescription
    // and ". " in the description.
    const char* note;
};
// GoogleTest finds this by the type of its argument and prints the row's name in failures instead
// of its bytes.
void PrintTo(const SeriesCase& row, std::ostream* out) { *out << row.name; }

// The tolerance decides both the series and the range. The first page stays at ± % 5, so 4700
// gives 4700 × 0.95 = 4465 and 4700 × 1.05 = 4935 in E24, while 4800 lies between the standard
// 4700 and 5100. At ± % 20, 47 gives 37,6 to 56,4 in E6; at ± % 0,05, 4990 moves by 2,495 either
// way in E192. Numbers are written with a decimal comma.
const SeriesCase kSeries[] = {
    {"Standard", 0, L"4700", 0, "4700 ohm",
     "E24 serisinde standart değer. Tolerans aralığı: 4465 – 4935 ohm"},
    {"NotStandard", 0, L"4800", 0, "4800 ohm",
     "E24 serisinde standart değer değil. En yakın standart değerler: 4700 ve 5100 ohm. "
     "Tolerans aralığı: 4560 – 5040 ohm"},
    {"BelowTenOhm", 0, L"4", 0, "4 ohm",
     "E24 serisinde standart değer değil. En yakın standart değerler: 3,9 ve 4,3 ohm. "
     "Tolerans aralığı: 3,8 – 4,2 ohm"},
    {"TwentyPerCent", 1, L"47", VK_END, "47 ohm",
     "E6 serisinde standart değer. Tolerans aralığı: 37,6 – 56,4 ohm"},
    {"FiveHundredthsOfAPerCent", 1, L"4990", VK_HOME, "4990 ohm",
     "E192 serisinde standart değer. Tolerans aralığı: 4987,505 – 4992,495 ohm"},
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test beside the one WindowTest already has.
class SeriesTest : public WindowTest, public ::testing::WithParamInterface<SeriesCase> {};

// The read-back's description says what its note says, and a reader is told each change; the
// frame's tooltip says the note over the read-back; with no value, neither speaks of a series.
TEST_P(SeriesTest, TheReadBackSaysWhetherItsValueIsStandard)
{
    const SeriesCase& row = GetParam();
    if (row.page != 0)
        clickTab(row.page);
    ValueField& field = row.page == 0 ? *form->Edit1 : *form->ohm2;
    Selector& selector = row.page == 0 ? *form->ComboBox1 : *form->Combobox2;
    Label& readBack = row.page == 0 ? *form->ohhm : *form->label13;
    const auto& frame = dynamic_cast<const Frame&>(*WindowObject::of(GetParent(readBack.window())));
    SendMessageW(frame.window(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2)); // the pointer comes by: the tooltip
    ASSERT_NE(frame.toolTip(), nullptr);
    // Set before anything is typed, so the first change is caught. Both ends of the range are the
    // same event, and the process id keeps other programs' changes out.
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                        descriptionTold, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    // The vector outlives a test, so what an earlier row gathered would otherwise be counted here.
    descriptionsTold.clear();
    SetFocus(field.window());
    type(field, row.typed);
    if (row.toleranceKey) {
        SetFocus(selector.window());
        SendMessageW(selector.window(), WM_KEYDOWN, row.toleranceKey, 1);
    }
    const std::wstring description = widen(std::string(form::kReadBackDescription) + ". " + row.note);
    // The read-back follows the field only when the polling timers have run, so the description is
    // waited for. If it never comes, the message shows what was heard instead.
    EXPECT_TRUE(runUntil([&] { return hear(readBack.window()).description == description; }))
        << narrow(hear(readBack.window()).description);
    EXPECT_EQ(labelText(readBack), row.readBack);
    EXPECT_TRUE(runUntil([&] { return !descriptionsTold.empty(); }));
    // Comparing the read-back's share with the total fails if any other window was told for,
    // without fixing how many changes the typing brings.
    EXPECT_EQ(std::count(descriptionsTold.begin(), descriptionsTold.end(), readBack.window()),
              static_cast<std::ptrdiff_t>(descriptionsTold.size()))
        << "told for the read-back alone";
    // Ticks that find the same value tell nothing more.
    const std::size_t told = descriptionsTold.size();
    // The timers' handlers are called directly, so the three ticks need no waiting.
    for (int tick = 0; tick < 3; ++tick) {
        form->host().handlers().Timer2Timer();
        form->host().handlers().Timer4Timer();
    }
    // Events reach the hook only through the message queue; compared without this, the count would
    // be unchanged even if the ticks had told something.
    runPending();
    EXPECT_EQ(descriptionsTold.size(), told);
    // The frame's tooltip over the read-back's place.
    const auto toolOver = [&]() -> std::optional<std::pair<std::wstring, RECT>> {
        // TTM_GETTEXTW is given this size and cuts what does not fit, so a longer note would fail
        // the comparison below.
        wchar_t text[160] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = frame.window();
        // A tool is found by its window and id together. The read-back's id is its window handle,
        // while the frame's band tools go by their index, so the lookup fails exactly when the
        // read-back has no tool.
        tool.uId = reinterpret_cast<UINT_PTR>(readBack.window());
        tool.lpszText = text;
        if (!SendMessageW(frame.toolTip(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)))
            return std::nullopt;
        SendMessageW(frame.toolTip(), TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
        return std::pair(std::wstring(text), tool.rect);
    };
    const auto tool = toolOver();
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->first, widen(row.note));
    const RECT place = readBack.placeInParent();
    // Both rectangles are in the frame's client coordinates, so they can be compared as they are.
    EXPECT_TRUE(EqualRect(&tool->second, &place));
    // Emptied: the read-back speaks of no series, and has no tooltip.
    SetWindowTextW(field.window(), L"");
    EXPECT_TRUE(runUntil([&] {
        return hear(readBack.window()).description == widen(form::kReadBackDescription);
    })) << narrow(hear(readBack.window()).description);
    EXPECT_FALSE(toolOver());
    EXPECT_GT(descriptionsTold.size(), told);
    UnhookWinEvent(hook);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Series, SeriesTest, ::testing::ValuesIn(kSeries),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindowTest, AReadersWritesAndActionsTakeTheProgramsRoads)
{
    // Nine digits are written and the first eight stay. The write still answers S_OK, so a reader
    // is not told of the cut.
    EXPECT_EQ(putAccessibleValue(form->Edit1->window(), L"123456789"), S_OK);
    EXPECT_EQ(textOf(form->Edit1->window()), L"12345678") << "cut to what fits, as a paste";

    clickTab(2);
    IAccessible* link = accessibleOf(form->Label16->window());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->accDoDefaultAction(self()), S_OK);
    link->Release();
    EXPECT_EQ(opened, std::vector<std::string>{std::string(form::kWebPage)});
}

namespace {

// An error output that keeps what it is given.
class RecordedErrors final : public form::ErrorOutput {
public:
    void showBox(std::string_view, std::string_view text) override { boxes.emplace_back(text); }
    void log(std::string_view line) noexcept override { logged.emplace_back(line); }
    std::vector<std::string> boxes;
    std::vector<std::string> logged;
};

// A window of the program whose object fails in every answer it owes a reader.
class FailingObject final : public WindowObject {
public:
    FailingObject(HWND parent, form::ErrorReporter& errors)
        : m_errors(errors)
    {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        registerClass(instance, kClass, 0, nullptr);
        createWindow(0, kClass, L"", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, parent, instance);
    }
    // Two kinds of exception are thrown on purpose: a runtime_error has to reach the reader as
    // E_FAIL and a bad_alloc as E_OUTOFMEMORY. A change of type here needs the matching row of
    // kFailingCalls changed too.
    std::optional<std::wstring> accessibleName() const override { throw std::runtime_error("no name"); }
    std::optional<std::wstring> accessibleValue() const override { throw std::bad_alloc(); }
    std::wstring accessibleDescription() const override { throw std::runtime_error("no description"); }
    bool setAccessibleValue(std::wstring_view) override { throw std::runtime_error("no write"); }
    std::wstring defaultAction() const override { throw std::bad_alloc(); }
    form::ErrorReporter* errorReporter() override { return &m_errors; }

private:
    static constexpr const wchar_t* kClass = L"Zerelvo.Test.Failing";
    // Not owned. The reporter has to outlive this object, so the test declares the output, then
    // the reporter, then the object, and they are destroyed in reverse.
    form::ErrorReporter& m_errors;
};

// A reader's call, what it must answer when the object fails, and what the reporter hears.
struct FailingCall {
    const char* name;
    std::function<HRESULT(IAccessible&)> call;
    HRESULT expected;
    // Only the start of the box's text has to match; what follows the sentence is not compared.
    std::string_view sentence;
};
void PrintTo(const FailingCall& row, std::ostream* out) { *out << row.name; }

// The getter is a template argument, so each instance is a plain function that fits
// FailingCall::call. Only getters of this one signature fit; the action and the write need
// lambdas.
template <HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)>
HRESULT getText(IAccessible& accessible)
{
    BSTR text = nullptr;
    const HRESULT result = (accessible.*get)(self(), &text);
    SysFreeString(text);
    return result;
}

// FailingObject overrides nothing for carrying out an action, so the E_OUTOFMEMORY expected of
// DoDefaultAction is that of the bad_alloc thrown by defaultAction().
const FailingCall kFailingCalls[] = {
    {"Name", getText<&IAccessible::get_accName>, E_FAIL, form::kErrorSentence},
    {"Value", getText<&IAccessible::get_accValue>, E_OUTOFMEMORY, form::kOutOfMemorySentence},
    {"Description", getText<&IAccessible::get_accDescription>, E_FAIL, form::kErrorSentence},
    {"DefaultAction", getText<&IAccessible::get_accDefaultAction>, E_OUTOFMEMORY, form::kOutOfMemorySentence},
    {"DoDefaultAction", [](IAccessible& a) { return a.accDoDefaultAction(self()); }, E_OUTOFMEMORY,
     form::kOutOfMemorySentence},
    {"WriteValue",
     [](IAccessible& a) {
         // put_accValue takes a BSTR, which carries its length in front of the text, so a plain
         // wide literal will not do. The caller still owns it after the call.
         const BSTR value = SysAllocString(L"47");
         const HRESULT result = a.put_accValue(self(), value);
         SysFreeString(value);
         return result;
     },
     E_FAIL, form::kErrorSentence},
};

class FailingObjectTest : public WindowTest, public ::testing::WithParamInterface<FailingCall> {};

// Nothing crosses to the reader: the call fails with its result, and the window's reporter
// shows the error.
TEST_P(FailingObjectTest, AnswersAFailureAndReportsIt)
{
    const FailingCall& row = GetParam();
    RecordedErrors output;
    form::ErrorReporter errors(output);
    const FailingObject failing(form->window(), errors);
    IAccessible* accessible = accessibleOf(failing.window());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(row.call(*accessible), row.expected);
    VARIANT role;
    VariantInit(&role);
    // FailingObject does not override the role. Asked before the boxes are counted, it also shows
    // that an answer that works adds no box.
    EXPECT_EQ(accessible->get_accRole(self(), &role), S_OK) << "what does not fail still answers";
    accessible->Release();
    // Exactly one box: neither getting the object nor asking its role may report anything, and the
    // failing call reports once.
    ASSERT_EQ(output.boxes.size(), 1u);
    EXPECT_TRUE(output.boxes.front().starts_with(row.sentence)) << output.boxes.front();
}

INSTANTIATE_TEST_SUITE_P(Msaa, FailingObjectTest, ::testing::ValuesIn(kFailingCalls),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace win32::testing
