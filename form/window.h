#pragma once
// The main window as data: every control with its kind, parent, place and size at 96 dpi,
// text, font and first state, the timers, and the window's fixed texts. Every front end (Qt,
// Win32, the browser) builds its window from this table and repeats no coordinate and no text
// of it.
//
// The controls keep the names the window was designed with, which the handlers' names follow
// (Edit1Change, bsSkinTabSheet3Show): a reader matches code to the design one to one. The
// "bsSkin" of some names is the prefix of the skinned controls they were designed as: the page
// control and its tab sheets, the frames (group boxes) and the prompts (standard labels); the
// skin itself is this program's own (form/skin.h).
//
// Controls are listed parent first, in the order in which they are created, which is also
// their stacking order: among the children of one parent a later control lies above an
// earlier one, so the band indicators cover the resistor picture. Focusable controls take the
// focus in this order too.

#include "band/colour_table.h"
#include "zerelvo/version.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace form {

// Pixels at 96 dpi, relative to the parent's client area. A page's rectangle is empty: a
// page fills the page control below its tabs.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A font as the window was designed with it. The height follows the Windows convention: a
// negative height is the height of the characters in pixels (-11 is 8 points at 96 dpi), a
// positive one the height of the character cell, internal leading included.
struct Font {
    std::string_view face;
    int height = 0;
    bool bold = false;
    bool underline = false;
};

inline constexpr Font kWindowFont{"MS Sans Serif", -11};
inline constexpr Font kLabelFont{"MS Sans Serif", -11, true}; // every label of the pages
inline constexpr Font kFieldFont{"Arial", 14};                // value fields and selectors
inline constexpr Font kFrameFont{"Arial", 14, true};          // the band pages' frame captions
inline constexpr Font kTabFont{"Arial", -15, true};           // tab captions, and the credit line
inline constexpr Font kNoticeFont{"MS Sans Serif", -8};
inline constexpr Font kLinkFont{"MS Sans Serif", -13, true, true};
inline constexpr Font kNameFrameFont{"Arial", 14};     // the frame of the computer's name
inline constexpr Font kCaptionFont{"Arial", 14, true}; // the window's caption in its title bar

// The height of a font's characters in pixels at 96 dpi: a cell height becomes the
// characters' height through the cell of Arial and its look-alikes, 1.117 em (ascent plus
// descent).
int characterPixels(const Font& font);

enum class Kind {
    PageControl, // the tab strip and its pages; fills the window
    Page,        // one page; its text is its tab's caption
    Frame,       // a frame with its caption in a strip across its top
    Label,       // plain text, never rich text; sized to its text unless fixedSize
    Link,        // the about page's link: blue, opens the web page
    ValueField,  // a band page's value field
    Selector,    // a tolerance selector: a fixed drop-down list of the tolerance items
    Picture,     // a picture, its ground transparent
    Indicator,   // a band indicator: a plain filled rectangle, black and hidden at start
    ModelField,  // a hidden text field of the window, outside the client area, never focused
};

enum class Align {
    TopLeft,
    TopCentre, // centred across, at the top
    Centre,    // centred across and down
};

enum class Picture {
    None,
    Resistor,  // stretched to the control
    Signature, // unscaled from its top left corner, cut to the control
};

// One entry of the window description: a control with its place, text, font and first state.
struct Entry {
    std::string_view name = {};
    Kind kind = Kind::Label;
    std::string_view parent = {}; // empty: the window itself
    Rect rect = {};
    std::string_view text = {}; // UTF-8: caption, title, tab caption or first text
    const Font* font = nullptr; // null: the parent's
    Align align = Align::TopLeft;
    bool fixedSize = false; // a label that keeps its size whatever its text
    Picture picture = Picture::None;
    std::string_view labelFor = {}; // a prompt: the control it names for assistive technology
    // What assistive technology says of the control besides what it shows: a label's or an
    // indicator's place ("1.Renk"), a picture's name ("Direnç").
    std::string_view description = {};
    std::string_view accessibleName = {};
    // Assistive technology tells its changes as they come, without the focus on it: the
    // read-back of a band page.
    bool live = false;
};

// Every control, in creation order.
std::span<const Entry> controls();
// Every control in the order a front end makes them, parent first: the description's, but for
// each result frame's band indicators, which come in band order, left to right on the picture
// (the description, as the window was first built, has the last band first). Assistive
// technology lists a control's children in the order they were made, and reads the bands so
// from first to last. The indicators overlap none of one another, so they stack the same.
std::vector<const Entry*> creationOrder();
// The control of that name; nullptr when there is none.
const Entry* find(std::string_view name);
// The prompt that names the control (its labelFor); nullptr when none does.
const Entry* promptOf(std::string_view control);

struct TimerSpec {
    std::string_view name;
    int intervalMs;
    // A polling timer recomputes outputs from the controls alone, so it may sleep while no
    // control changes; the marquee keeps its beat.
    bool polls;
};

// All four run from the window's creation; Timer1 is stopped and started by the four-band
// encoder.
std::span<const TimerSpec> timers();

inline constexpr std::string_view kWindowName = "Form1";
inline constexpr std::string_view kPageControl = "bsSkinPageControl1";
inline constexpr int kClientWidth = 325;
inline constexpr int kClientHeight = 226;
// An open tolerance list shows this many rows and scrolls.
inline constexpr int kSelectorRows = 8;

// The window's caption, which scrolls; it ends in a blank that parts its end from its start.
inline constexpr std::string_view kCaption = "Zerelvo 4 Bant ve 5 Bant için ( -- Kelmorantiso -- ) ";
// The application's title: the program's name outside its title bar (task bar, error box).
// It does not scroll.
inline constexpr std::string_view kApplicationTitle = "Zerelvo v" ZERELVO_VERSION;
// What a band page's read-back is, for assistive technology: its description while it shows
// no value (form/series_texts.h adds what it says of the value).
inline constexpr std::string_view kReadBackDescription = "Renklerden okunan değer";
// A page's line when a new build of it is waiting, and the button that reloads into it.
inline constexpr std::string_view kNewVersion = "Zerelvo'nun yeni bir sürümü hazır.";
inline constexpr std::string_view kNewVersionButton = "Yeniden Yükle";
inline constexpr std::string_view kCreditLine = "Kelmorantiso, 2026";
inline constexpr std::string_view kWebPage = "https://zerelvo.example/";
inline constexpr band::Colour kLinkColour = band::rgb(0, 0, 255);
// The computer's name is shown when it fits a buffer of 16 single-byte characters with its
// terminating zero: at most 15 characters, counted here as code points.
inline constexpr std::size_t kMaxComputerNameLength = 15;

} // namespace form
