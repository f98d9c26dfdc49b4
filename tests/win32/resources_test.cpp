// zerelvo.exe's resources as Windows reads them: the icon in each size and colour depth, the
// two pictures, the version record and the manifest. This test program carries the same
// manifest, so that its effects on a process (the UTF-8 code page, DPI awareness, the common
// controls 6) are checked here too. Usage: resources_test PATH_TO_ZERELVO_EXE

#include "zerelvo/version.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cwchar>
#include <string>
#include <string_view>

namespace {

// Checks what a built program carries as resources, by comparing them with values written into the
// tests. The path given on the command line is stored through this function before any test runs,
// and the fixtures read it in their set-up: one maps the program as data for the icon, picture and
// manifest tests, the other copies its version record into memory. The last group of tests needs
// neither fixture nor path, and asks Windows about the running process itself. Pointers obtained
// through a fixture stay good only as long as its module or buffer does.
std::wstring& programPath()
{
    static std::wstring path;
    return path;
}

// zerelvo.exe loaded as a file of resources, never run.
class ZerelvoResources : public testing::Test {
protected:
    void SetUp() override
    {
        // Mapped as data, the program runs no code and its imports are not resolved, while
        // resource lookups and LoadImageW still work on the handle.
        m_module = LoadLibraryExW(programPath().c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(m_module, nullptr) << "cannot load the program's resources, error " << GetLastError();
    }
    void TearDown() override
    {
        // Runs even after a failed assertion in SetUp, when the handle is still null.
        if (m_module)
            FreeLibrary(m_module);
    }
    // The view points into the mapped module and is not a copy: it must not be used after
    // TearDown. A resource that is not found gives an empty view, which the tests assert against
    // before reading.
    std::string_view resource(const wchar_t* name, const wchar_t* type) const
    {
        const HRSRC found = FindResourceW(m_module, name, type);
        if (!found)
            return {};
        return {static_cast<const char*>(LockResource(LoadResource(m_module, found))),
                SizeofResource(m_module, found)};
    }

    HMODULE m_module = nullptr;
};

// The icon directory of a group icon resource, as Windows lays it out.
#pragma pack(push, 2)
struct IconDirectoryEntry {
    // Packing to 2 bytes keeps an entry at 14 bytes and puts the first one at offset 6 of the
    // directory. With default alignment an entry would take 16 bytes and start at offset 8, and
    // every field read would be wrong.
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    // The number of the RT_ICON resource that holds this image, not an offset into the group.
    WORD id;
};
struct IconDirectory {
    WORD reserved;
    WORD type;
    WORD count;
    // Declared with one element, but count entries lie one after another in the resource.
    IconDirectoryEntry entries[1];
};
#pragma pack(pop)

struct IconCase {
    int size;
    int bits;
};

class MainIcon : public ZerelvoResources, public testing::WithParamInterface<IconCase> {};

// Each size in 256 colours and in 32-bit colour, and Windows makes an icon of that size from it.
TEST_P(MainIcon, HasTheSizeInTheDepth)
{
    const auto [size, bits] = GetParam();
    const std::string_view group = resource(L"MAINICON", RT_GROUP_ICON);
    ASSERT_GE(group.size(), sizeof(IconDirectory));
    const auto* directory = reinterpret_cast<const IconDirectory*>(group.data());
    const IconDirectoryEntry* entry = nullptr;
    for (WORD i = 0; i < directory->count; ++i) {
        const IconDirectoryEntry& candidate = directory->entries[i];
        // All three must match, so the 16 pixel case in 8 bits is not met by the 16 pixel image in
        // 32 bits. If several entries match, the last one is taken.
        if (candidate.width == size && candidate.height == size && candidate.bitCount == bits)
            entry = &candidate;
    }
    ASSERT_NE(entry, nullptr) << "no " << size << " x " << size << " image of " << bits << " bits";

    const std::string_view image = resource(MAKEINTRESOURCEW(entry->id), RT_ICON);
    ASSERT_FALSE(image.empty());
    // TRUE asks for an icon rather than a cursor. The function takes a pointer to non-const bytes,
    // hence the cast.
    const HICON icon = CreateIconFromResourceEx(reinterpret_cast<PBYTE>(const_cast<char*>(image.data())),
                                                static_cast<DWORD>(image.size()), TRUE, 0x00030000, size,
                                                size, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    // GetIconInfo makes two new bitmaps that belong to the caller, so both are deleted below,
    // besides the icon itself.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    // Only the width is compared: the mask of a black and white icon is twice as tall as the icon.
    EXPECT_EQ(mask.bmWidth, size);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    DestroyIcon(icon);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainIcon,
                         testing::Values(IconCase{16, 8}, IconCase{16, 32}, IconCase{24, 8}, IconCase{24, 32},
                                         IconCase{32, 8}, IconCase{32, 32}, IconCase{48, 8},
                                         IconCase{48, 32}),
                         [](const auto& row) {
                             // Gives names such as 16px_8bit; googletest wants them unique and
                             // made of letters, digits and underscores.
                             return std::to_string(row.param.size) + "px_" + std::to_string(row.param.bits) +
                                    "bit";
                         });

struct PictureCase {
    const wchar_t* name;
    LONG width;
    LONG height;
};

class Picture : public ZerelvoResources, public testing::WithParamInterface<PictureCase> {};

TEST_P(Picture, IsATrueColourBitmapOfItsSize)
{
    // Zero for width and height, without LR_DEFAULTSIZE, keeps the resource's own size.
    // LR_CREATEDIBSECTION keeps its own colour depth instead of converting it to the display's,
    // which would make the check for 24 bits meaningless.
    const HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImageW(m_module, GetParam().name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr);
    DIBSECTION section{};
    // GetObjectW fills the whole DIBSECTION only for a DIB section; for another bitmap it returns
    // the smaller size of BITMAP, and dsBmih would stay zero.
    ASSERT_EQ(GetObjectW(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBmih.biWidth, GetParam().width);
    EXPECT_EQ(section.dsBmih.biHeight, GetParam().height);
    EXPECT_EQ(section.dsBmih.biBitCount, 24);
    DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Picture,
                         testing::Values(PictureCase{L"RESISTOR", 328, 179},
                                         PictureCase{L"SIGNATURE", 186, 36}),
                         [](const auto& row) {
                             std::string name;
                             for (const wchar_t* c = row.param.name; *c; ++c)
                                 name += static_cast<char>(*c);
                             return name;
                         });

class VersionRecord : public testing::Test {
protected:
    void SetUp() override
    {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(programPath().c_str(), &ignored);
        ASSERT_GT(size, 0u) << "no version record, error " << GetLastError();
        m_data.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(programPath().c_str(), 0, size, m_data.data()));
    }
    // nullptr where the record has no such entry.
    const void* value(const std::wstring& path, UINT* length = nullptr)
    {
        void* found = nullptr;
        UINT size = 0;
        if (!VerQueryValueW(m_data.data(), path.c_str(), &found, &size))
            return nullptr;
        if (length)
            *length = size;
        // Points into m_data, so the caller must not free it. The length is in bytes for binary
        // values but in characters for strings.
        return found;
    }

    // Raw bytes of the record, not text. It must not be resized once value has handed out a
    // pointer.
    std::string m_data;
};

// The project's version ("1.1") as four numbers (1, 1, 0, 0), read here from its text.
std::array<WORD, 4> versionNumbers()
{
    // Parts that the text lacks stay 0 and parts after the fourth are ignored. Digits accumulate,
    // so "2.10" gives 2, then 1 and 1 * 10 + 0 = 10. The text must hold only digits and dots.
    std::array<WORD, 4> numbers{};
    std::size_t part = 0;
    for (const char c : std::string_view(ZERELVO_VERSION)) {
        if (c == '.')
            ++part;
        else if (part < numbers.size())
            numbers[part] = static_cast<WORD>(numbers[part] * 10 + (c - '0'));
    }
    return numbers;
}

TEST_F(VersionRecord, FileAndProductVersionsAreTheProjects)
{
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value(L"\\"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    const std::array<WORD, 4> numbers = versionNumbers();
    // Checks the reading of the text itself, so a new major version needs a change here.
    EXPECT_EQ(numbers[0], 1) << "read from " << ZERELVO_VERSION;
    // MAKELONG takes the low word first: version 1.1 gives 0x00010001 here and 0 for the two lower
    // numbers.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(numbers[1], numbers[0]));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(numbers[3], numbers[2]));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(numbers[1], numbers[0]));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(numbers[3], numbers[2]));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(VersionRecord, IsTurkishInCodePage1254)
{
    UINT length = 0;
    const auto* translation = static_cast<const WORD*>(value(L"\\VarFileInfo\\Translation", &length));
    ASSERT_NE(translation, nullptr);
    // The length is in bytes: exactly one pair of language and code page, 4 bytes.
    ASSERT_EQ(length, 2 * sizeof(WORD));
    EXPECT_EQ(translation[0], 0x041F);
    EXPECT_EQ(translation[1], 1254);
}

// Every entry of the string block, the company name the only one with more than the version.
TEST_F(VersionRecord, StringsAreEmptyButTheCompanyAndTheVersions)
{
    const std::string_view version(ZERELVO_VERSION);
    // Must outlive the table below, which keeps pointers into it.
    const std::wstring versionText(version.begin(), version.end());
    const struct {
        const wchar_t* name;
        const wchar_t* text;
    } entries[] = {{L"CompanyName", L"Zerelvo Yaz\u0131l\u0131m"},
                   {L"FileVersion", versionText.c_str()},
                   {L"ProductVersion", versionText.c_str()},
                   {L"FileDescription", L""},
                   {L"InternalName", L""},
                   {L"LegalCopyright", L""},
                   {L"LegalTrademarks", L""},
                   {L"OriginalFilename", L""},
                   {L"ProductName", L""},
                   {L"Comments", L""}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(testing::Message()
                     << "entry " << std::string(entry.name, entry.name + wcslen(entry.name)));
        // The block is named by language and code page in hexadecimal: 041F, then 04E6, which is
        // 1254.
        const auto* text =
            static_cast<const wchar_t*>(value(std::wstring(L"\\StringFileInfo\\041F04E6\\") + entry.name));
        // An empty entry must still exist; a missing one gives nullptr and ends the test, leaving
        // later entries unchecked.
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(std::wstring(text) == entry.text);
    }
}

// The manifest Windows parses at start: zerelvo.exe carries exactly the one of this program.
TEST_F(ZerelvoResources, ManifestIsThisProgramsAndParses)
{
    const std::string_view manifest = resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_FALSE(manifest.empty());
    // A null module means the executable of this process, the test program.
    const HRSRC own = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(manifest, std::string_view(static_cast<const char*>(LockResource(LoadResource(nullptr, own))),
                                         SizeofResource(nullptr, own)));

    ACTCTXW context{};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = programPath().c_str();
    context.lpResourceName = MAKEINTRESOURCEW(1);
    const HANDLE handle = CreateActCtxW(&context);
    // Failure is INVALID_HANDLE_VALUE, not null, so a null check would miss it.
    ASSERT_NE(handle, INVALID_HANDLE_VALUE) << "the manifest does not parse, error " << GetLastError();
    ReleaseActCtx(handle);
}

// What the manifest asks of Windows, seen in this process, which carries the same manifest.
TEST(Manifest, MakesUtf8TheAnsiCodePage) { EXPECT_EQ(GetACP(), static_cast<UINT>(CP_UTF8)); }

TEST(Manifest, MakesTheProcessAwareOfEachMonitorsResolution)
{
    // Per-monitor awareness of version 1 and of version 2 both give this value, so the test does
    // not tell them apart.
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
}

// Loading comctl32 gives the side-by-side assembly of version 6, not the system folder's
// version 5. (Wine's copy reports 5.81 from DllGetVersion either way: its path tells.)
TEST(Manifest, BringsTheCommonControlsSix)
{
    ACTCTX_SECTION_KEYED_DATA redirection{};
    redirection.cbSize = sizeof redirection;
    // Asks the active context, here the process's own, whether it redirects the name, before the
    // library is loaded by that same bare name.
    EXPECT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                         L"comctl32.dll", &redirection));
    const HMODULE controls = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(controls, path, MAX_PATH);
    std::wstring folder = path;
    // The search below is case-sensitive and its text is in lower case.
    CharLowerW(folder.data());
    // The text ends after "6.", leaving the rest of the version open; amd64 ties the test to a
    // 64-bit build.
    EXPECT_NE(folder.find(L"\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6."),
              std::wstring::npos);
    FreeLibrary(controls);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Removes googletest's own options from argv, so it must come before the count of arguments is
    // checked.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fputws(L"usage: resources_test PATH_TO_ZERELVO_EXE\n", stderr);
        return 2;
    }
    programPath() = argv[1];
    return RUN_ALL_TESTS();
}
