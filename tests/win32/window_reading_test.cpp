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

#include <cstdlib>
#include <stdexcept>

namespace win32::testing {
namespace {

using Kind = MenuStep::Kind;

// A file of the prefix's temporary folder, in the test's work folder.
std::wstring temporaryFile(std::wstring_view name)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + std::wstring(name);
}

// RGBA rows written as a PNG or a JPEG by WIC's encoder.
void writePhoto(const std::wstring& path, const std::vector<std::uint8_t>& rgba, int width, int height,
                const GUID& container)
{
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* options = nullptr;
    // Three bytes a pixel, blue first, which both encoders take as they are.
    std::vector<std::uint8_t> bgr;
    bgr.reserve(rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        bgr.insert(bgr.end(), {rgba[i + 2], rgba[i + 1], rgba[i]});
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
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
    for (IUnknown* made : std::initializer_list<IUnknown*>{options, frame, encoder, stream, factory})
        if (made)
            made->Release();
    if (!written)
        throw std::runtime_error("WIC wrote no photo to " + narrow(path));
}

// A resistor drawn with these paints (resources/tools/resistor_photo.h), as a file.
std::wstring drawnPhoto(std::wstring_view name, std::vector<int> bands,
                        const GUID& container = GUID_ContainerFormatPng)
{
    pictures::PhotoScene scene;
    scene.bands = std::move(bands);
    const std::wstring path = temporaryFile(name);
    writePhoto(path, pictures::drawPhoto(scene), scene.width, scene.height, container);
    return path;
}

// The paints by the colour table's order.
enum Paint { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold = pictures::kGold };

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
    bool typed = false;
};
DialogDriver* dialogDriver = nullptr;

void CALLBACK driveDialog(HWND, UINT, UINT_PTR, DWORD)
{
    DialogDriver& d = *dialogDriver;
    const HWND dialog = GetActiveWindow();
    if (d.typed || !dialog || !IsWindowVisible(dialog))
        return;
    wchar_t className[32] = {};
    GetClassNameW(dialog, className, 32);
    if (std::wstring_view(className) != L"#32770")
        return;
    const HWND focus = GetFocus();
    if (!focus || !IsChild(dialog, focus))
        return;
    d.title = windowText(dialog);
    d.typed = true;
    for (wchar_t unit : d.path)
        PostMessageW(focus, WM_CHAR, unit, 1);
    PostMessageW(focus, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(focus, WM_KEYUP, VK_RETURN, 0xC0000001);
}

class ReadingTest : public WindowTest {
protected:
    // "Fotoğraftan Oku…" chosen by its access key in the value field's menu (Shift+F10), and
    // the path typed into the dialog that opens.
    void readThroughMenu(ValueField& field, const std::wstring& path)
    {
        DialogDriver driver;
        driver.path = path;
        dialogDriver = &driver;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, driveDialog);
        SetFocus(field.window());
        driveMenus(field.window(), {{Kind::Character, L'f'}}, [&] {
            HeldKeys keys{VK_SHIFT};
            SendMessageW(field.window(), WM_SYSKEYDOWN, VK_F10, 1);
        });
        KillTimer(nullptr, timer);
        dialogDriver = nullptr;
        dialogTitle = driver.title;
        runPending();
    }
    ReadingWindow& reading() const
    {
        ReadingWindow* open = form->readingWindow();
        if (!open)
            throw std::logic_error("no reading window open");
        return *open;
    }
    HWND readingControl(std::string_view name) const { return reading().control(name); }
    // A key pressed in the reading window, to the control that has the focus.
    void press(UINT key)
    {
        const HWND focus = GetFocus();
        PostMessageW(focus, WM_KEYDOWN, key, 1);
        PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
        runPending();
    }
    bool closes()
    {
        return runUntil([&] { return form->readingWindow() == nullptr; });
    }
    std::wstring dialogTitle;
};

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
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (i % 4 != 3)
                error += std::abs(int{photo->pixels[i]} - int{drawn[i]});
            else
                EXPECT_EQ(photo->pixels[i], 0xFF) << "opaque";
        EXPECT_LE(error / static_cast<double>(drawn.size() / 4 * 3), c.mostMeanError);
        const vision::Reading read = vision::readResistor(photo->image());
        ASSERT_FALSE(read.proposals.empty());
        EXPECT_EQ(coloursOf(read.proposals[0]),
                  (std::vector<std::string>{"Sarı", "Mor", "Kırmızı", "Altın"}));
    }
}

TEST(PhotoDecoding, WhatIsNoPhotoIsNothing)
{
    const std::wstring text = temporaryFile(L"not-a-photo.png");
    const HANDLE file = CreateFileW(text.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, "4700 ohm\n", 9, &written, nullptr);
    CloseHandle(file);
    EXPECT_FALSE(decodePhotoFile(text));
    EXPECT_FALSE(decodePhotoFile(temporaryFile(L"no-such-photo.jpg")));
    EXPECT_FALSE(decodePhotoFile(L""));
}

TEST(PhotoDialog, FiltersJpegAndPng) { EXPECT_EQ(photoPatterns(), L"*.jpg;*.jpeg;*.png"); }

TEST_F(ReadingTest, AProposalChosenByKeyboardSetsTheFourBandPage)
{
    const std::wstring path = drawnPhoto(L"4700.png", {Yellow, Violet, Red, Gold});
    readThroughMenu(*form->Edit1, path);
    EXPECT_EQ(dialogTitle, widen(form::kPhotoDialogTitle));
    ASSERT_NE(form->readingWindow(), nullptr) << "the reading window did not open";
    EXPECT_EQ(textOf(reading().window()), widen(form::kReadingTitle));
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
        press(VK_DOWN);
        EXPECT_EQ(reading().chosen(), std::optional<std::size_t>(1));
    }
    press(VK_HOME);
    EXPECT_EQ(reading().chosen(), std::optional<std::size_t>(0));
    const form::ProposalUse use = *view.proposals[0].use;
    press(VK_RETURN);
    ASSERT_TRUE(closes());
    EXPECT_TRUE(IsWindowEnabled(form->window()));
    EXPECT_EQ(textOf(form->Edit1->window()), L"4700");
    EXPECT_EQ(textOf(form->ComboBox1->window()), L"J = ± % 5  Tolerans");
    EXPECT_TRUE(runUntil([&] { return labelText(*form->ohhm) == "4700 ohm"; })) << labelText(*form->ohhm);
    model->host().use(use);
    model->tickPolling();
    expectMatchesModel();
}

TEST_F(ReadingTest, CancelChangesNothing)
{
    type(*form->Edit1, L"47");
    model->fields().at("Edit1").enter("47");
    model->tickPolling();
    ASSERT_TRUE(runUntil([&] { return labelText(*form->ohhm) == "47 ohm"; }));
    const std::wstring path = drawnPhoto(L"cancel.png", {Brown, Black, Orange, Gold});
    for (UINT close : {UINT{VK_ESCAPE}, UINT{VK_TAB}}) {
        readThroughMenu(*form->Edit1, path);
        ASSERT_NE(form->readingWindow(), nullptr);
        const std::size_t before = runs.size();
        if (close == VK_TAB) {
            // Tab to "Kullan", Tab to "İptal", Enter.
            press(VK_TAB);
            EXPECT_EQ(GetFocus(), readingControl(form::kUse));
            press(VK_TAB);
            EXPECT_EQ(GetFocus(), readingControl(form::kCancel));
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

} // namespace
} // namespace win32::testing
