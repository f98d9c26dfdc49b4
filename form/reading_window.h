#pragma once
// The reading window as data: the window every front end opens to read a resistor's bands off
// a photo, with its controls, their places at 96 dpi, texts and names for assistive
// technology, as form/window.h describes the main window. What it shows of a reading, and what
// its choice does, is form/reading.h's.
//
// The photo stands on the left, fitted whole into its place, the body found outlined and each
// band of the chosen proposal marked; the proposals are a list on the right, best first, each a
// row of two lines: its bands' swatches and its value, tolerance, series and how sure, then
// its bands' names. Under both stands one line (nothing found; why the chosen proposal cannot
// be put on the page) and, when nothing was found, a hint. "Kullan" puts the chosen proposal
// on its page and closes the window, "İptal" closes it and changes nothing; Enter is "Kullan"
// and Escape "İptal". In the browser, two more buttons bring the photo: the camera, read live,
// and a photo of the device.

#include "form/window.h"

#include <span>
#include <string_view>

namespace form {

// The item of the value fields' and the bands' menus that opens it (form/menu.h), and the
// page's button beside the window, which bears the same text without the access key.
inline constexpr std::string_view kReadPhotoText = "&Fotoğraftan Oku…";
inline constexpr std::string_view kReadPhotoButton = "Fotoğraftan Oku…";

enum class ReadingKind {
    Photo,  // the photo, with the body outlined and the bands marked
    Label,  // a line of text
    List,   // the proposals, one row each
    Button, // a push button
};

struct ReadingEntry {
    std::string_view name;
    ReadingKind kind = ReadingKind::Label;
    Rect rect = {}; // in the window's client area, at 96 dpi
    std::string_view text = {};
    std::string_view labelFor = {}; // a prompt: the control it names for assistive technology
    std::string_view accessibleName = {};
    std::string_view description = {};
    // Assistive technology tells its changes as they come: the line.
    bool live = false;
    // The browser's ways to a photo: the desktop programs have a file dialog, a drop and a
    // paste instead, and make no such control.
    bool browserOnly = false;
};

// Every control, in the order a front end makes them, which is the Tab order: the list, the
// browser's buttons, Kullan, İptal.
std::span<const ReadingEntry> readingControls();
// The control of that name; nullptr when there is none.
const ReadingEntry* findReading(std::string_view name);

inline constexpr std::string_view kReadingTitle = "Fotoğraftan Oku";
inline constexpr int kReadingWidth = 480; // the client area, at 96 dpi
inline constexpr int kReadingHeight = 262;
inline constexpr std::string_view kPhoto = "Photo";
inline constexpr std::string_view kProposals = "Proposals";
inline constexpr std::string_view kReadingLine = "Line";
inline constexpr std::string_view kReadingHint = "Hint";
inline constexpr std::string_view kUse = "Use";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kCamera = "Camera";
inline constexpr std::string_view kChoosePhoto = "ChoosePhoto";

// A row of the proposals' list, at 96 dpi: its first line the bands' swatches, side by side,
// then the proposal's summary; its second line the bands' names.
struct ProposalRowLayout {
    int height = 30;
    int padding = 3;     // between the row's edges and its lines
    int swatch = 12;     // a swatch's side, its line included (form/skin.h)
    int swatchGap = 3;   // between two swatches, and after the last
    int secondLine = 16; // the second line's top, from the row's
};
inline constexpr ProposalRowLayout kProposalRow{};

// The desktop file dialog's title and its filter, in Qt's and Windows' common form: the name,
// then the patterns.
inline constexpr std::string_view kPhotoDialogTitle = "Fotoğraf Seç";
inline constexpr std::string_view kPhotoFilterName = "JPEG ve PNG fotoğrafları";
inline constexpr std::string_view kPhotoPatterns = "*.jpg *.jpeg *.png";

} // namespace form
