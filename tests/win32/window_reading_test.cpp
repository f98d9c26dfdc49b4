// Reading a resistor off a photo, as a person does it in the window: "Fotoğraftan Oku…" from
// the value field's menu and a band's, the shell's file dialog driven by keys (the path typed,
// Enter), the reading window's proposals, one chosen by the keyboard and put on its page
// ("Kullan", Enter) or none ("İptal", Escape); a file dropped on the window, a photo pasted;
// the window a screen reader hears. The photos are drawn here, written by WIC's encoders into
// the prefix's temporary folder and read back through the program's own decoding.

#include "window_fixture.h"

#include "form/reading_window.h"
#include "resources/tools/resistor_photo.h"
#include "win32/photo.h"
#include "win32/photo_dialog.h"
#include "win32/text.h"

#include <oleacc.h>
#include <shlobj.h>
#include <wincodec.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace win32::testing {
namespace {

using Kind = MenuStep::Kind;

// A file of the prefix's temporary folder, in the test's work folder.
std::wstring temporaryFile(std::wstring_view name)
{
    // GetTempPathW ends the folder with a backslash, so the name is appended with no separator of
    // its own.
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + std::wstring(name);
}

// A file of the temporary folder holding this text, no photo at all.
std::wstring textFile(std::wstring_view name, std::string_view text)
{
    const std::wstring path = temporaryFile(name);
    // CREATE_ALWAYS empties a file left under this name by an earlier run, so the file holds this
    // text alone.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return path;
}

// RGBA rows written as a PNG or a JPEG by WIC's encoder.
void writePhoto(const std::wstring& path, const std::vector<std::uint8_t>& rgba, int width, int height,
                const GUID& container)
{
    // All five start as null, since the chain below stops at its first failure and the release
    // loop must tell which objects were made by then.
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* options = nullptr;
    // Three bytes a pixel, blue first, which both encoders take as they are.
    std::vector<std::uint8_t> bgr;
    // Four bytes a pixel come in and three go out, the alpha being dropped: a pixel {200, 100, 50,
    // 255} is stored as 50, 100, 200.
    bgr.reserve(rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        bgr.insert(bgr.end(), {rgba[i + 2], rgba[i + 1], rgba[i]});
    // SetPixelFormat also writes to this variable: an encoder that cannot take the format asked
    // for puts its nearest one here and still succeeds. The chain therefore compares it
    // afterwards, as other rows would be written with the wrong layout.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // The order is the one WIC demands: the stream before the encoder, the frame initialised
    // before its size and format, those before the pixels, and the frame committed before the
    // encoder. The && stops at the first failure, so no later call meets a null pointer.
    const bool written =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
        SUCCEEDED(factory->CreateEncoder(container, nullptr, &encoder)) &&
        SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(&frame, &options)) && SUCCEEDED(frame->Initialize(options)) &&
        SUCCEEDED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) &&
        SUCCEEDED(frame->SetPixelFormat(&format)) && format == GUID_WICPixelFormat24bppBGR &&
        SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), static_cast<UINT>(width) * 3,
                                     static_cast<UINT>(bgr.size()), bgr.data())) &&
        SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
    // Released last made first, on success and failure alike. Letting go of the stream also closes
    // the file, which the tests open again straight after this returns.
    for (IUnknown* made : std::initializer_list<IUnknown*>{options, frame, encoder, stream, factory})
        if (made)
            made->Release();
    // Thrown after the releases, so a failure leaves no object behind and the test stops here
    // rather than at a later, less telling decoding error.
    if (!written)
        throw std::runtime_error("WIC wrote no photo to " + narrow(path));
}

// A resistor drawn with these paints (resources/tools/resistor_photo.h), as a file.
std::wstring drawnPhoto(std::wstring_view name, std::vector<int> bands,
                        const GUID& container = GUID_ContainerFormatPng)
{
    // Only the bands are set; the size and the ground stay the scene's defaults, so tests can make
    // a default scene of their own to know the size of the photo written here.
    pictures::PhotoScene scene;
    scene.bands = std::move(bands);
    const std::wstring path = temporaryFile(name);
    writePhoto(path, pictures::drawPhoto(scene), scene.width, scene.height, container);
    return path;
}

// The paints by the colour table's order.
enum Paint { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold = pictures::kGold };

// Keeps the order of the proposal's bands, so comparing the result with a list checks the reading
// direction as well as the colours.
std::vector<std::string> coloursOf(const vision::Proposal& proposal)
{
    std::vector<std::string> names;
    for (const vision::BandReading& band : proposal.bands)
        names.emplace_back(band.colour->name);
    return names;
}

// Drives the shell's file dialog from inside its loop, as a person does: once it stands, the
// path typed into the field that has the focus, a character at a time, then Enter.
struct DialogDriver {
    std::wstring path;
    std::wstring title; // of the dialog seen
    // Set at the first tick that finds the dialog ready; later ticks then leave it alone, or the
    // path would be typed again while the dialog is closing.
    bool typed = false;
};
// A timer procedure gets no pointer of the caller's, so the driver is reached through this global.
// It has one place, which means one dialog driven at a time.
DialogDriver* dialogDriver = nullptr;

// Called when the running message loop dispatches WM_TIMER, which the dialog's own modal loop does
// too; that is how the test acts while the call that opened the dialog has not yet returned. Each
// early return simply waits for the next tick.
void CALLBACK driveDialog(HWND, UINT, UINT_PTR, DWORD)
{
    DialogDriver& d = *dialogDriver;
    const HWND dialog = GetActiveWindow();
    if (d.typed || !dialog || !IsWindowVisible(dialog))
        return;
    wchar_t className[32] = {};
    GetClassNameW(dialog, className, 32);
    // #32770 is the window class of Windows' own dialogs. Before the dialog stands, another window
    // of this thread may be the active one, and it must not get the path.
    if (std::wstring_view(className) != L"#32770")
        return;
    const HWND focus = GetFocus();
    // The dialog can be visible before one of its controls has the focus; characters posted then
    // would go to no field.
    if (!focus || !IsChild(dialog, focus))
        return;
    d.title = windowText(dialog);
    d.typed = true;
    // Posted, not sent, so the characters queue in order and the Enter behind them is handled
    // after the last one. The 1 is a repeat count of one.
    for (wchar_t unit : d.path)
        PostMessageW(focus, WM_CHAR, unit, 1);
    PostMessageW(focus, WM_KEYDOWN, VK_RETURN, 1);
    // A key's release carries the repeat count 1 with the two top bits set: the key was down
    // before, and is now going up.
    PostMessageW(focus, WM_KEYUP, VK_RETURN, 0xC0000001);
}

// The fixture for the window's tests. A photo is read by readThroughMenu or readThroughBandMenu,
// both of which run their menu inside withDialog; the reading window then stands open and is
// reached through reading() and readingControl(). Keys go to it by press(), and closes() waits
// until the form has no reading window any more. Tests check that the window opened before calling
// reading(), which throws otherwise.
class ReadingTest : public WindowTest {
protected:
    // "Fotoğraftan Oku…" chosen by its access key in the value field's menu (Shift+F10), and
    // the path typed into the dialog that opens.
    void readThroughMenu(ValueField& field, const std::wstring& path)
    {
        // The key message below is sent to the field itself, but the focus is set first as it
        // would be for a person at the keyboard.
        SetFocus(field.window());
        // withDialog is the outer call because its timer must already be running when the menu's
        // choice opens the dialog: from then on the dialog's modal loop holds this thread until
        // the path is entered.
        withDialog(path, [&] {
            driveMenus(field.window(), {{Kind::Character, L'f'}}, [&] {
                // The F10 message says nothing of Shift, so Shift is held while it is sent. F10
                // comes as WM_SYSKEYDOWN even without Alt.
                HeldKeys keys{VK_SHIFT};
                SendMessageW(field.window(), WM_SYSKEYDOWN, VK_F10, 1);
            });
        });
    }
    ReadingWindow& reading() const
    {
        // Asked of the form at each call, as the window goes away when it closes. A reference from
        // here must not be used after closes() has returned true.
        ReadingWindow* open = form->readingWindow();
        if (!open)
            throw std::logic_error("no reading window open");
        return *open;
    }
    HWND readingControl(std::string_view name) const { return reading().control(name); }
    // A key pressed in the reading window, to the control that has the focus.
    void press(UINT key)
    {
        // The focus is looked up at each press, so after a Tab the next key goes to the control
        // the Tab led to.
        const HWND focus = GetFocus();
        // Posted and then run through the message loop, where dialog keys such as Tab, Enter and
        // Escape can be taken before the control sees them; a sent message would pass that stage
        // by.
        PostMessageW(focus, WM_KEYDOWN, key, 1);
        PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
        runPending();
    }
    bool closes()
    {
        return runUntil([&] { return form->readingWindow() == nullptr; });
    }
    // The same through a band's menu, opened by a click at its place.
    void readThroughBandMenu(std::string_view indicator, const std::wstring& path)
    {
        // The click goes to the band's parent, in the parent's coordinates, because a hidden band
        // receives no mouse input itself. A band from 100 to 120 across is clicked at 110.
        ChildWindow& band = *form->control(indicator);
        const HWND frame = GetParent(band.window());
        const RECT place = band.placeInParent();
        withDialog(path, [&] {
            driveMenus(frame, {{Kind::Character, L'f'}}, [&] {
                click(frame, {(place.left + place.right) / 2, (place.top + place.bottom) / 2});
            });
        });
    }
    // Runs open() with the file dialog it opens driven to path.
    void withDialog(const std::wstring& path, const std::function<void()>& open)
    {
        // Lives on the stack, and the global points to it just for the length of open(). So open()
        // must not return before the dialog has closed, which holds for a modal dialog.
        DialogDriver driver;
        driver.path = path;
        dialogDriver = &driver;
        // Without a window the timer belongs to this thread and is known by the returned number
        // alone, which KillTimer needs. It ticks about every 50 ms, often enough to catch the
        // dialog soon after it appears.
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, driveDialog);
        open();
        KillTimer(nullptr, timer);
        dialogDriver = nullptr;
        // Stays empty if no dialog was ever seen, so a test comparing the title also proves that a
        // dialog did open.
        dialogTitle = driver.title;
        runPending();
    }
    std::wstring lineText() const { return textOf(readingControl(form::kReadingLine)); }
    std::wstring dialogTitle;
};

// A file list as Windows hands it over in a drop or on the clipboard: DROPFILES, then the
// paths in UTF-16, each ended by a NUL, and one NUL more.
HGLOBAL fileList(const std::wstring& path)
{
    // The two extra characters are the path's own NUL and the one ending the list. For a path of
    // 10 characters that is 20 bytes of DROPFILES and 24 of text, 44 in all.
    const std::size_t bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    // The clipboard demands movable memory. The zero fill supplies both closing NULs, so only the
    // path's characters are copied below.
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* list = static_cast<DROPFILES*>(GlobalLock(data));
    // The offset in bytes from the start of the block to the first path, which stands directly
    // behind the structure; fWide says that the paths are UTF-16.
    list->pFiles = sizeof(DROPFILES);
    list->fWide = TRUE;
    std::copy(path.begin(), path.end(), reinterpret_cast<wchar_t*>(list + 1));
    GlobalUnlock(data);
    // The block is not freed here: it passes to the clipboard or to the window that receives the
    // drop.
    return data;
}

// A bitmap of the drawn resistor, for the clipboard.
HBITMAP bitmapOf(const pictures::PhotoScene& scene)
{
    const std::vector<std::uint8_t> rgba = pictures::drawPhoto(scene);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = scene.width;
    // A negative height makes the rows run from the top down, as drawPhoto gives them; a positive
    // one would turn the resistor upside down.
    info.bmiHeader.biHeight = -scene.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The pixels at bits belong to the bitmap and go with it, so they are not freed separately.
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* bgra = static_cast<std::uint8_t*>(bits);
    // One running index serves both buffers, since rows of 32-bit pixels need no padding. Red and
    // blue change places on the way.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        bgra[i] = rgba[i + 2];
        bgra[i + 1] = rgba[i + 1];
        bgra[i + 2] = rgba[i];
        // In a BI_RGB bitmap the fourth byte has no meaning. With 0 here, a reader taking it for
        // opacity would see a wholly transparent photo, so the paste test covers that as well.
        bgra[i + 3] = 0;
    }
    return bitmap;
}

// Puts a bitmap or a file list on the clipboard, the clipboard then owning it.
void setClipboardData(UINT format, HANDLE data)
{
    setClipboard(std::nullopt); // emptied, and its text gone
    // Another program may hold the clipboard for a moment, so a failed opening is tried again; the
    // 101st failure in a row throws.
    for (int attempt = 0; !OpenClipboard(nullptr); ++attempt)
        if (attempt == 100)
            throw std::runtime_error("the clipboard cannot be opened");
    EmptyClipboard();
    SetClipboardData(format, data);
    CloseClipboard();
}

// The name and description a screen reader hears of a window, or of a child of its object.
struct HeardObject {
    std::wstring name;
    std::wstring description;
    // Counted for the window's whole object, whichever child was asked for; the name, description,
    // role and state are that child's.
    long children = 0;
    long role = 0;
    long state = 0;
};
// Asks through MSAA, the interface a screen reader uses, so the answers include what the system's
// own controls add. What cannot be had stays empty or 0, which then fails the comparison in the
// test instead of stopping it here.
HeardObject heard(HWND window, long child = CHILDID_SELF)
{
    HeardObject out;
    IAccessible* accessible = nullptr;
    // The client object is the one whose children are a list box's rows; the window object would
    // have the frame's parts as children.
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return out;
    VARIANT which;
    VariantInit(&which);
    // A child is named by a number in a VT_I4 variant: 0 is the object itself, 1 its first row.
    which.vt = VT_I4;
    which.lVal = child;
    BSTR text = nullptr;
    // The call can succeed with S_FALSE and a null text when there is no name, so the pointer is
    // tested as well.
    if (SUCCEEDED(accessible->get_accName(which, &text)) && text)
        out.name = text;
    // The caller owns the text; freeing a null one does nothing. It is cleared next, or a failing
    // description call could lead to the name being freed twice.
    SysFreeString(text);
    text = nullptr;
    if (SUCCEEDED(accessible->get_accDescription(which, &text)) && text)
        out.description = text;
    SysFreeString(text);
    accessible->get_accChildCount(&out.children);
    VARIANT answer;
    VariantInit(&answer);
    // A role may also be answered as a string, which lVal could not hold; such an answer leaves
    // the role at 0.
    if (SUCCEEDED(accessible->get_accRole(which, &answer)) && answer.vt == VT_I4)
        out.role = answer.lVal;
    VariantInit(&answer);
    if (SUCCEEDED(accessible->get_accState(which, &answer)) && answer.vt == VT_I4)
        out.state = answer.lVal;
    accessible->Release();
    return out;
}

// Writes one drawing in both formats and reads it back. PNG loses nothing, so its mean error must
// be 0; JPEG may stray by 3 steps on average, yet the same four bands must still come first among
// the proposals.
TEST(PhotoDecoding, APngReadsBackExactlyAndAJpegClose)
{
    pictures::PhotoScene scene;
    scene.bands = {Yellow, Violet, Red, Gold};
    const std::vector<std::uint8_t> drawn = pictures::drawPhoto(scene);
    struct Case {
        const wchar_t* file;
        GUID container;
        double mostMeanError; // in 8-bit steps a channel
    };
    for (const Case& c : {Case{L"exact.png", GUID_ContainerFormatPng, 0.0},
                          Case{L"close.jpg", GUID_ContainerFormatJpeg, 3.0}}) {
        SCOPED_TRACE(narrow(c.file));
        const std::wstring path = temporaryFile(c.file);
        writePhoto(path, drawn, scene.width, scene.height, c.container);
        const std::optional<Photo> photo = decodePhotoFile(path);
        ASSERT_TRUE(photo);
        ASSERT_EQ(photo->width, scene.width);
        ASSERT_EQ(photo->height, scene.height);
        ASSERT_EQ(photo->pixels.size(), drawn.size());
        double error = 0;
        // Every fourth byte is the alpha, which must be 0xFF since the files were written without
        // one. It is kept out of the error sum.
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (i % 4 != 3)
                error += std::abs(int{photo->pixels[i]} - int{drawn[i]});
            else
                EXPECT_EQ(photo->pixels[i], 0xFF) << "opaque";
        // The mean is over colour bytes only: 100 pixels are 400 bytes, of which 300 count.
        EXPECT_LE(error / static_cast<double>(drawn.size() / 4 * 3), c.mostMeanError);
        const vision::Reading read = vision::readResistor(photo->image());
        ASSERT_FALSE(read.proposals.empty());
        EXPECT_EQ(coloursOf(read.proposals[0]),
                  (std::vector<std::string>{"Sarı", "Mor", "Kırmızı", "Altın"}));
    }
}

// Three kinds of failure with one answer, an empty optional: a text under a photo's name, which
// shows that the extension does not decide, then a missing file and an empty path.
TEST(PhotoDecoding, WhatIsNoPhotoIsNothing)
{
    EXPECT_FALSE(decodePhotoFile(textFile(L"not-a-photo.png", "4700 ohm\n")));
    EXPECT_FALSE(decodePhotoFile(temporaryFile(L"no-such-photo.jpg")));
    EXPECT_FALSE(decodePhotoFile(L""));
}

// An Exif block holding only an orientation, in either byte order, as a JPEG's APP1 segment.
std::vector<std::uint8_t> exifSegment(int orientation, bool bigEndian)
{
    // The two zeros after the marker hold the place of the length, filled in at the end. The
    // offsets inside the block count from the byte after "Exif" and its two NULs.
    std::vector<std::uint8_t> segment{0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    // Writes the lowest bytes of value in the chosen order. For put(42, 2) the shifts are 8 then 0
    // in big-endian, giving 00 2A, and 0 then 8 in little-endian, giving 2A 00.
    const auto put = [&](unsigned value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
            segment.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    segment.push_back(bigEndian ? 'M' : 'I');
    segment.push_back(bigEndian ? 'M' : 'I');
    put(42, 2);
    put(8, 4); // the first directory, just after the header
    put(1, 2); // one entry: the orientation, one SHORT
    put(0x0112, 2);
    put(3, 2);
    put(1, 4);
    // A value shorter than the entry's four-byte field stands at the field's start in either byte
    // order, so the two bytes of padding follow it.
    put(static_cast<unsigned>(orientation), 2);
    put(0, 2);
    put(0, 4); // no next directory
    // The length counts itself but not the two marker bytes. The segment is 36 bytes, so 34 is
    // stored as 00 22, high byte first whatever the byte order inside the block.
    segment[2] = static_cast<std::uint8_t>((segment.size() - 2) >> 8);
    segment[3] = static_cast<std::uint8_t>(segment.size() - 2);
    return segment;
}

// A JPEG's start: SOI, a JFIF APP0 segment, then the segments given, then the picture's data.
std::vector<std::uint8_t> jpegHead(const std::vector<std::uint8_t>& segments)
{
    // The 16 is the APP0 segment's length without its marker: 2 bytes of SOI, 2 of marker and 16
    // more make these 20.
    std::vector<std::uint8_t> head{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F',
                                   0,    1,    1,    0,    0, 1,  0,   1,   0,   0};
    head.insert(head.end(), segments.begin(), segments.end());
    // The start-of-scan marker and a length are enough here, as the tests using this head look
    // only at its segments and decode no picture.
    head.insert(head.end(), {0xFF, 0xDA, 0, 8});
    return head;
}

TEST(PhotoDecoding, TheExifOrientationIsReadInEitherByteOrder)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> head;
        int orientation;
    };
    std::vector<std::uint8_t> truncated = jpegHead(exifSegment(6, true));
    // The head is 60 bytes: 20 of JFIF start, 36 of Exif and 4 of scan marker. Cutting 12 takes
    // the scan marker and the last 8 of the Exif block, so the data ends just before the
    // orientation's value while the segment's length still promises it.
    truncated.resize(truncated.size() - 12);
    // Whatever gives no usable orientation must come out as 1, the photo as stored. Valid values
    // run from 1 to 8, so 9 is refused though it is well formed.
    const Case cases[] = {
        {"no JPEG", {'P', 'N', 'G'}, 1},
        {"nothing", {}, 1},
        {"no Exif", jpegHead({}), 1},
        {"big-endian 6", jpegHead(exifSegment(6, true)), 6},
        {"little-endian 8", jpegHead(exifSegment(8, false)), 8},
        {"little-endian 3", jpegHead(exifSegment(3, false)), 3},
        {"out of range", jpegHead(exifSegment(9, true)), 1},
        {"cut short", truncated, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exifOrientation(c.head), c.orientation) << c.name;
}

TEST(PhotoDecoding, APhotoIsTurnedUprightAsItsOrientationSays)
{
    // 3 x 2 pixels, each its own number in its red byte.
    Photo stored{3, 2, {}};
    // The rows are 0 1 2 and 3 4 5, so the two corners followed below are the pixels 0 and 2.
    for (std::uint8_t i = 0; i < 6; ++i)
        stored.pixels.insert(stored.pixels.end(), {i, 0, 0, 0xFF});
    struct Case {
        int orientation;
        int width;
        int height;
        POINT topLeft;  // where the stored top left pixel is seen
        POINT topRight; // and the stored top right one
    };
    // Orientations 5 to 8 exchange width and height. Following two corners tells a turn from a
    // mirroring: for 6, a quarter turn clockwise, (0, 0) goes to (1, 0) and (2, 0) to (1, 2),
    // while 7 has those two places the other way round.
    const Case cases[] = {
        {1, 3, 2, {0, 0}, {2, 0}}, {2, 3, 2, {2, 0}, {0, 0}}, {3, 3, 2, {2, 1}, {0, 1}},
        {4, 3, 2, {0, 1}, {2, 1}}, {5, 2, 3, {0, 0}, {0, 2}}, {6, 2, 3, {1, 0}, {1, 2}},
        {7, 2, 3, {1, 2}, {1, 0}}, {8, 2, 3, {0, 2}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const Photo seen = upright(stored, c.orientation);
        ASSERT_EQ(seen.width, c.width);
        ASSERT_EQ(seen.height, c.height);
        ASSERT_EQ(seen.pixels.size(), stored.pixels.size());
        // indexAt counts pixels, so times 4 gives the byte where that pixel's red stands.
        const auto red = [&](POINT at) { return seen.pixels[vision::indexAt(at.x, at.y, seen.width) * 4]; };
        EXPECT_EQ(red(c.topLeft), 0);
        EXPECT_EQ(red(c.topRight), 2);
    }
}

// Carries the orientation through the whole way from file to reading: the decoded photo must have
// the scene's width and height exchanged, and the bands must still be read in the same order.
TEST(PhotoDecoding, APhonesPhotoTurnedAQuarterIsReadUpright)
{
    pictures::PhotoScene scene;
    scene.bands = {Yellow, Violet, Red, Gold};
    const std::wstring plain = temporaryFile(L"sensor.jpg");
    writePhoto(plain, pictures::drawPhoto(scene), scene.width, scene.height, GUID_ContainerFormatJpeg);
    // The same JPEG with an Exif orientation of 6 after its start.
    std::vector<std::uint8_t> bytes;
    {
        const HANDLE file = CreateFileW(plain.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        bytes.resize(GetFileSize(file, nullptr));
        DWORD read = 0;
        ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
        CloseHandle(file);
    }
    const std::vector<std::uint8_t> exif = exifSegment(6, true);
    // Behind the two bytes of SOI and before everything the encoder wrote. In jpegHead the Exif
    // block comes after the JFIF segment instead, so between them the tests cover both places.
    bytes.insert(bytes.begin() + 2, exif.begin(), exif.end());
    const std::wstring turned = temporaryFile(L"turned.jpg");
    const HANDLE file = CreateFileW(turned.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);

    const std::optional<Photo> photo = decodePhotoFile(turned);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, scene.height);
    EXPECT_EQ(photo->height, scene.width);
    const vision::Reading read = vision::readResistor(photo->image());
    ASSERT_FALSE(read.proposals.empty());
    EXPECT_EQ(coloursOf(read.proposals[0]), (std::vector<std::string>{"Sarı", "Mor", "Kırmızı", "Altın"}));
}

TEST(PhotoDialog, FiltersJpegAndPng) { EXPECT_EQ(photoPatterns(), L"*.jpg;*.jpeg;*.png"); }

TEST_F(ReadingTest, AProposalChosenByKeyboardSetsTheFourBandPage)
{
    // A name with Turkish letters and a blank, typed as it is.
    const std::wstring path = drawnPhoto(L"direnç ığüşöç 4700.png", {Yellow, Violet, Red, Gold});
    readThroughMenu(*form->Edit1, path);
    EXPECT_EQ(dialogTitle, widen(form::kPhotoDialogTitle));
    ASSERT_NE(form->readingWindow(), nullptr) << "the reading window did not open";
    EXPECT_EQ(textOf(reading().window()), widen(form::kReadingTitle));
    // The owner is disabled as for a modal dialog, though the test's own calls go on running.
    EXPECT_FALSE(IsWindowEnabled(form->window())) << "the window waits while the reading window is open";
    const HWND list = readingControl(form::kProposals);
    EXPECT_EQ(GetFocus(), list);
    const form::ReadingView& view = reading().view();
    ASSERT_FALSE(view.proposals.empty());
    ASSERT_EQ(ListBox_GetCount(list), static_cast<int>(view.proposals.size()));
    EXPECT_EQ(ListBox_GetCurSel(list), 0);
    for (std::size_t i = 0; i < view.proposals.size(); ++i) {
        wchar_t row[256] = {};
        ListBox_GetText(list, static_cast<int>(i), row);
        EXPECT_EQ(row, widen(view.proposals[i].spoken));
    }
    EXPECT_EQ(coloursOf(reading().reading().proposals[0]),
              (std::vector<std::string>{"Sarı", "Mor", "Kırmızı", "Altın"}));
    EXPECT_TRUE(IsWindowEnabled(readingControl(form::kUse)));

    // Down to the second and back Home to the first, then Enter.
    if (view.proposals.size() > 1) {
        // With a single proposal there is no second row to move to, so the step down is left out.
        press(VK_DOWN);
        EXPECT_EQ(reading().chosen(), std::optional<std::size_t>(1));
    }
    press(VK_HOME);
    EXPECT_EQ(reading().chosen(), std::optional<std::size_t>(0));
    // Copied out, because view belongs to the reading window and Enter closes it; the copy is
    // given to the model further down.
    const form::ProposalUse use = *view.proposals[0].use;
    press(VK_RETURN);
    ASSERT_TRUE(closes());
    EXPECT_TRUE(IsWindowEnabled(form->window()));
    // Yellow 4, violet 7 and red for two zeros make 4700; gold is the tolerance of 5 % checked
    // next.
    EXPECT_EQ(textOf(form->Edit1->window()), L"4700");
    EXPECT_EQ(textOf(form->ComboBox1->window()), L"J = ± % 5  Tolerans");
    // The resistance follows by polling, not at once with the field's change, hence the wait.
    EXPECT_TRUE(runUntil([&] { return labelText(*form->ohhm) == "4700 ohm"; })) << labelText(*form->ohhm);
    // The model takes the same proposal and polls once, after which the real window must agree
    // with it.
    model->host().use(use);
    model->tickPolling();
    expectMatchesModel();
    // One step, as a band chosen from its menu: undone whole.
    SendMessageW(form->Edit1->window(), WM_UNDO, 0, 0);
    EXPECT_EQ(textOf(form->Edit1->window()), L"");
}

TEST_F(ReadingTest, CancelChangesNothing)
{
    type(*form->Edit1, L"47");
    // The model gets the same entry as the window, so that the comparisons below start from an
    // equal state.
    model->fields().at("Edit1").enter("47");
    model->tickPolling();
    ASSERT_TRUE(runUntil([&] { return labelText(*form->ohhm) == "47 ohm"; }));
    // The drawn code is 10 with three zeros, 10000 ohm, so a proposal used by mistake would show
    // in a field holding 47.
    const std::wstring path = drawnPhoto(L"cancel.png", {Brown, Black, Orange, Gold});
    // The two values stand for two ways out: Escape from the list, and Tab as far as the cancel
    // button followed by Enter.
    for (UINT close : {UINT{VK_ESCAPE}, UINT{VK_TAB}}) {
        readThroughMenu(*form->Edit1, path);
        ASSERT_NE(form->readingWindow(), nullptr);
        // Counted with the reading window already open, so that only what closing it sets off
        // would make a difference.
        const std::size_t before = runs.size();
        if (close == VK_TAB) {
            // Tab to "Kullan", Tab to "İptal", Enter.
            press(VK_TAB);
            EXPECT_EQ(GetFocus(), readingControl(form::kUse));
            press(VK_TAB);
            EXPECT_EQ(GetFocus(), readingControl(form::kCancel));
            // The button's kind shares the style word with other bits, so it is masked out before
            // comparing.
            const auto type = [&](std::string_view name) {
                return GetWindowStyle(readingControl(name)) & BS_TYPEMASK;
            };
            EXPECT_EQ(type(form::kCancel), static_cast<DWORD>(BS_DEFPUSHBUTTON))
                << "the default look follows the focus";
            EXPECT_EQ(type(form::kUse), static_cast<DWORD>(BS_PUSHBUTTON));
            press(VK_RETURN);
        } else {
            press(VK_ESCAPE);
        }
        ASSERT_TRUE(closes());
        EXPECT_EQ(runs.size(), before) << "no handler ran";
        EXPECT_EQ(textOf(form->Edit1->window()), L"47");
        expectMatchesModel();
    }
}

TEST_F(ReadingTest, AFiveBandProposalFromTheFourBandPageTurnsToTheFiveBandPage)
{
    // Through the menu of the four-band page's first band, hidden before any value.
    readThroughBandMenu("Panel1", drawnPhoto(L"4700-five.png", {Yellow, Violet, Black, Brown, Brown}));
    ASSERT_NE(form->readingWindow(), nullptr) << "the reading window did not open";
    const form::ReadingView& view = reading().view();
    // The drawn code may be proposed in a lower row, so it is looked for by its names: 4, 7, 0 and
    // one zero, 4700 ohm.
    std::size_t row = 0;
    while (row < view.proposals.size() &&
           view.proposals[row].names != "Sarı, Mor, Siyah, Kahverengi, Kahverengi")
        ++row;
    // After a failed search row equals the size, and the indexing below would run past the end.
    ASSERT_LT(row, view.proposals.size()) << "the drawn code is not proposed";
    // The list opens on row 0, so row presses of Down reach the row wanted.
    for (std::size_t i = 0; i < row; ++i)
        press(VK_DOWN);
    ASSERT_EQ(reading().chosen(), std::optional<std::size_t>(row));
    const form::ProposalUse use = *view.proposals[row].use;
    press(VK_RETURN);
    ASSERT_TRUE(closes());
    // Pages count from 0, so 1 is the second page, reached without the test turning to it.
    EXPECT_EQ(form->bsSkinPageControl1->current(), 1);
    EXPECT_EQ(textOf(form->ohm2->window()), L"4700");
    EXPECT_EQ(textOf(form->Combobox2->window()), widen(use.tolerance));
    EXPECT_TRUE(runUntil([&] { return labelText(*form->label13) == "4700 ohm"; }))
        << labelText(*form->label13);
    // The window turned its page by itself on using the proposal; the model is turned by hand
    // before it takes the same one.
    model->show("bsSkinTabSheet2");
    model->host().use(use);
    model->tickPolling();
    expectMatchesModel();
}

// Drawn as 1, 5 and a gold multiplier of a tenth, 1.5 ohm. The test walks down all rows and holds
// each to one rule: a proposal either has a use and an empty reason, or no use and a reason. The
// button, the visible line and the two texts a screen reader gets must agree with it.
TEST_F(ReadingTest, EachRowSaysWhetherItCanBeUsedAndWhyNot)
{
    // 1,5 ohm: the value field takes whole numbers only.
    readThroughMenu(*form->Edit1, drawnPhoto(L"1,5.png", {Brown, Green, Gold, Gold}));
    ASSERT_NE(form->readingWindow(), nullptr);
    const form::ReadingView& view = reading().view();
    ASSERT_FALSE(view.proposals.empty());
    bool someCannot = false;
    for (std::size_t row = 0; row < view.proposals.size(); ++row) {
        SCOPED_TRACE(view.proposals[row].names);
        if (row > 0)
            press(VK_DOWN);
        ASSERT_EQ(reading().chosen(), std::optional<std::size_t>(row));
        const bool usable = view.proposals[row].use.has_value();
        // Remembers whether an unusable row came up at all; without one, the checks on disabled
        // rows would pass without having tested anything.
        someCannot = someCannot || !usable;
        EXPECT_EQ(IsWindowEnabled(readingControl(form::kUse)) != FALSE, usable);
        EXPECT_EQ(lineText(), widen(view.proposals[row].whyNot));
        EXPECT_EQ(usable, view.proposals[row].whyNot.empty());
        EXPECT_EQ(heard(readingControl(form::kProposals)).description, widen(view.proposals[row].whyNot));
        EXPECT_EQ(heard(readingControl(form::kReadingLine)).name, widen(view.proposals[row].whyNot));
        if (!usable) {
            press(VK_RETURN); // Kullan is disabled: nothing
            ASSERT_NE(form->readingWindow(), nullptr) << "a proposal no page shows was used";
        }
    }
    EXPECT_TRUE(someCannot) << "1,5 ohm not among the proposals";
    press(VK_ESCAPE);
    ASSERT_TRUE(closes());
    EXPECT_EQ(textOf(form->Edit1->window()), L"");
}

TEST_F(ReadingTest, NothingFoundSaysSoWithAHint)
{
    pictures::PhotoScene scene; // no resistor: the ground alone
    const std::wstring path = temporaryFile(L"ground.png");
    // The same value in each byte gives an even grey with no edge or band in it; the alpha bytes
    // are dropped by writePhoto.
    const std::vector<std::uint8_t> ground(static_cast<std::size_t>(scene.width) * scene.height * 4, 0xEB);
    writePhoto(path, ground, scene.width, scene.height, GUID_ContainerFormatPng);
    readThroughMenu(*form->Edit1, path);
    ASSERT_NE(form->readingWindow(), nullptr);
    // The expected texts come from the form's own description for a view with no row chosen, so
    // the test checks that the window shows them rather than their wording.
    const form::ReadingState state = form::readingState(reading().view(), std::nullopt);
    EXPECT_EQ(lineText(), widen(state.line));
    EXPECT_EQ(textOf(readingControl(form::kReadingHint)), widen(state.hint));
    EXPECT_FALSE(state.hint.empty());
    EXPECT_EQ(ListBox_GetCount(readingControl(form::kProposals)), 0);
    EXPECT_FALSE(IsWindowEnabled(readingControl(form::kUse)));
    press(VK_RETURN);
    EXPECT_NE(form->readingWindow(), nullptr) << "Enter is the disabled Kullan: nothing";
    press(VK_ESCAPE);
    EXPECT_TRUE(closes());
}

// A file that cannot be decoded still opens the reading window: the failure is told in its line,
// with nothing to use and Escape to leave.
TEST_F(ReadingTest, AFileThatIsNoPhotoSaysSo)
{
    readThroughMenu(*form->Edit1, textFile(L"note.png", "no photo"));
    ASSERT_NE(form->readingWindow(), nullptr);
    EXPECT_EQ(lineText(), widen(form::kUnreadableLine));
    EXPECT_FALSE(IsWindowEnabled(readingControl(form::kUse)));
    press(VK_ESCAPE);
    EXPECT_TRUE(closes());
}

TEST_F(ReadingTest, ADroppedFileIsRead)
{
    const std::wstring path = drawnPhoto(L"dropped.png", {Red, Red, Orange, Gold});
    // The file list travels in wParam, as in a real drop. It is posted, so the window opens some
    // time later and the test runs messages until it does.
    PostMessageW(form->window(), WM_DROPFILES, reinterpret_cast<WPARAM>(fileList(path)), 0);
    ASSERT_TRUE(runUntil([&] { return form->readingWindow() != nullptr; }));
    ASSERT_FALSE(reading().view().proposals.empty());
    EXPECT_EQ(reading().view().proposals[0].names, "Kırmızı, Kırmızı, Turuncu, Altın");
    press(VK_RETURN);
    ASSERT_TRUE(closes());
    // A drop on the window names no field; the value, 22 with three zeros, lands in the four-band
    // page's field.
    EXPECT_EQ(textOf(form->Edit1->window()), L"22000");
}

TEST_F(ReadingTest, APastedPhotoIsRead)
{
    struct Case {
        const char* name;
        bool file; // a copied file, or a bitmap
    };
    for (const Case c : {Case{"bitmap", false}, Case{"copied file", true}}) {
        SCOPED_TRACE(c.name);
        pictures::PhotoScene scene;
        scene.bands = {Brown, Black, Red, Gold};
        // setClipboardData hands the file list or the bitmap over to the clipboard, so neither is
        // freed here.
        if (c.file)
            setClipboardData(CF_HDROP, fileList(drawnPhoto(L"copied.png", scene.bands)));
        else
            setClipboardData(CF_BITMAP, bitmapOf(scene));
        // Yapıştır is offered, and reads the photo.
        std::vector<OpenMenu> read;
        SetFocus(form->Edit1->window());
        // The first step copies the open menu's rows into read, the second chooses by the access
        // key, so the row is checked as it stood when it was chosen.
        driveMenus(
            form->Edit1->window(), {{Kind::Read}, {Kind::Character, L'y'}},
            [&] {
                HeldKeys keys{VK_SHIFT};
                SendMessageW(form->Edit1->window(), WM_SYSKEYDOWN, VK_F10, 1);
            },
            &read);
        runPending();
        ASSERT_EQ(read.size(), 1u);
        // The row's name keeps its ampersand, the mark of the access key pressed above.
        const auto paste = std::ranges::find(read[0].rows, L"&Yapıştır", &MenuRow::name);
        ASSERT_NE(paste, read[0].rows.end());
        EXPECT_TRUE(paste->enabled);
        ASSERT_NE(form->readingWindow(), nullptr) << "the pasted photo was not read";
        ASSERT_FALSE(reading().view().proposals.empty());
        EXPECT_EQ(reading().view().proposals[0].names, "Kahverengi, Siyah, Kırmızı, Altın");
        press(VK_RETURN);
        ASSERT_TRUE(closes());
        EXPECT_EQ(textOf(form->Edit1->window()), L"1000");
        // Emptied between the cases: both photos give 1000, so a value left from the bitmap would
        // hide a copied file that was not used.
        SendMessageW(form->Edit1->window(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        runPending();
    }
    // Leaves no photo behind for whichever test uses the clipboard next.
    setClipboard(std::nullopt);
}

// The photo's control as it draws itself, into a bitmap of its size.
struct Drawn {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF at(int x, int y) const
    {
        // Places outside give a value that is no colour, so shows() may look over the edge of the
        // control without checking first.
        if (x < 0 || y < 0 || x >= width || y >= height)
            return CLR_INVALID;
        return pixels[vision::indexAt(x, y, width)];
    }
    // Whether a pixel of that colour stands within two pixels of (x, y).
    bool shows(double x, double y, COLORREF colour) const
    {
        // Looks through a square of 5 by 5 pixels, which leaves room for rounding and for the
        // thickness of the lines.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (at(static_cast<int>(std::lround(x)) + dx, static_cast<int>(std::lround(y)) + dy) ==
                    colour)
                    return true;
        return false;
    }
};
Drawn drawnControl(HWND control)
{
    RECT client{};
    GetClientRect(control, &client);
    // A client area starts at 0, 0, so its right and bottom are its width and height.
    Drawn drawn{client.right, client.bottom, {}};
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    // Made compatible with the screen, not with the new memory DC, which holds a one-colour bitmap
    // until another is selected and would give black and white.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, drawn.width, drawn.height);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    // The control paints into the given DC, so the result does not depend on whether other windows
    // cover it on the screen.
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x)
            drawn.pixels.push_back(GetPixel(dc, x, y));
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return drawn;
}

TEST_F(ReadingTest, ThePhotoShowsTheBodyOutlinedAndTheBandsMarked)
{
    pictures::PhotoScene scene;
    scene.bands = {Yellow, Violet, Red, Gold};
    readThroughMenu(*form->Edit1, drawnPhoto(L"marked.png", scene.bands));
    ASSERT_NE(form->readingWindow(), nullptr);
    const Drawn drawn = drawnControl(readingControl(form::kPhoto));
    // The marks are worked out for proposal 0, the row chosen when the window opens, and for the
    // photo's place in the form's description.
    const form::PhotoMarks marks = form::photoMarks(reading().reading(), 0, scene.width, scene.height,
                                                    form::findReading(form::kPhoto)->rect);
    ASSERT_TRUE(marks.body);
    ASSERT_EQ(marks.bands.size(), 4u);
    // The marks are in units of 96 to the inch and the drawing in device pixels: at 144 dpi the
    // factor is 1.5.
    const double toDevice = form->context().scale.dpi / 96.0;
    const COLORREF mark = colourRef(form::skin::kPhotoMark);
    const COLORREF shade = colourRef(form::skin::kPhotoMarkShade);
    // The middle of each side of the body's outline and of each band's mark: a line of the
    // mark's colour on its shade.
    std::vector<form::Quad> quads = marks.bands;
    quads.push_back(*marks.body);
    for (const form::Quad& quad : quads)
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const vision::Point& a = quad[i];
            // The remainder leads from the last corner back to the first, so the closing side is
            // checked too.
            const vision::Point& b = quad[(i + 1) % quad.size()];
            const double x = (a.x + b.x) / 2 * toDevice;
            const double y = (a.y + b.y) / 2 * toDevice;
            EXPECT_TRUE(drawn.shows(x, y, mark)) << "no mark at " << x << ", " << y;
            EXPECT_TRUE(drawn.shows(x, y, shade)) << "no shade at " << x << ", " << y;
        }
    // The photo fitted whole: its ground at its corners, the place's ground beside it.
    const double left = marks.photoTopLeft.x * toDevice;
    const double top = marks.photoTopLeft.y * toDevice;
    // Three pixels inside the photo's corner, clear of its edge. The tolerance of 12 allows for
    // small changes of colour when the photo is scaled.
    const COLORREF corner = drawn.at(static_cast<int>(left) + 3, static_cast<int>(top) + 3);
    EXPECT_NEAR(GetRValue(corner), scene.ground[0], 12);
    EXPECT_NEAR(GetGValue(corner), scene.ground[1], 12);
    EXPECT_NEAR(GetBValue(corner), scene.ground[2], 12);
    // Only a photo that leaves room above it shows the place's ground in row 0; one that fills the
    // height has nothing there to check.
    if (top >= 2) {
        EXPECT_EQ(drawn.at(drawn.width / 2, 0), colourRef(form::skin::kPage))
            << "the place's ground above the photo";
    }
    press(VK_ESCAPE);
    EXPECT_TRUE(closes());
}

TEST_F(ReadingTest, AScreenReaderHearsEachRowAsItShows)
{
    readThroughMenu(*form->Edit1, drawnPhoto(L"heard.png", {Yellow, Violet, Red, Gold}));
    ASSERT_NE(form->readingWindow(), nullptr);
    const form::ReadingView& view = reading().view();
    const HeardObject list = heard(readingControl(form::kProposals));
    EXPECT_EQ(list.name, widen(form::findReading("ProposalsPrompt")->text));
    // At least as many, not exactly, since the object may count other children besides its rows.
    ASSERT_GE(list.children, static_cast<long>(view.proposals.size()));
    // Children count from 1, so row i is child i + 1.
    for (std::size_t i = 0; i < view.proposals.size(); ++i)
        EXPECT_EQ(heard(readingControl(form::kProposals), static_cast<long>(i + 1)).name,
                  widen(view.proposals[i].spoken));
    EXPECT_EQ(heard(readingControl(form::kPhoto)).name,
              widen(form::findReading(form::kPhoto)->accessibleName));
    EXPECT_EQ(heard(readingControl(form::kPhoto)).description,
              widen(form::findReading(form::kPhoto)->description))
        << "a body was found";
    EXPECT_EQ(heard(readingControl(form::kUse)).name, L"Kullan");
    EXPECT_EQ(heard(readingControl(form::kCancel)).name, L"İptal");
    EXPECT_EQ(heard(reading().window()).name, widen(form::kReadingTitle));
    EXPECT_EQ(heard(reading().window()).role, ROLE_SYSTEM_DIALOG);
    EXPECT_EQ(heard(readingControl(form::kProposals), 1).role, ROLE_SYSTEM_LISTITEM);
    // The state is a set of bits, so each is tested on its own; the first row is both selected and
    // focused as the window opens.
    EXPECT_TRUE(heard(readingControl(form::kProposals), 1).state & STATE_SYSTEM_SELECTED);
    EXPECT_TRUE(heard(readingControl(form::kProposals), 1).state & STATE_SYSTEM_FOCUSED);
    if (view.proposals.size() > 1) {
        EXPECT_FALSE(heard(readingControl(form::kProposals), 2).state & STATE_SYSTEM_SELECTED);
    }
    // Round by Tab: the default look goes to İptal and comes back with the list.
    const auto isDefault = [&](std::string_view name) {
        return (GetWindowStyle(readingControl(name)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    };
    // The round goes from the list to Kullan, to İptal and back to the list. While the list has
    // the focus Enter means Kullan, which is why the default look must return there.
    press(VK_TAB);
    press(VK_TAB);
    EXPECT_TRUE(isDefault(form::kCancel));
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), readingControl(form::kProposals));
    EXPECT_TRUE(isDefault(form::kUse));
    EXPECT_FALSE(isDefault(form::kCancel));
    // The client area is the description's at the window's resolution.
    RECT client{};
    GetClientRect(reading().window(), &client);
    // The description's sizes are scaled to the window's dpi before comparing, so the test holds
    // at other resolutions than 96.
    EXPECT_EQ(client.right, form->context().scale(form::kReadingWidth));
    EXPECT_EQ(client.bottom, form->context().scale(form::kReadingHeight));
    press(VK_ESCAPE);
    EXPECT_TRUE(closes());
}

} // namespace
} // namespace win32::testing
