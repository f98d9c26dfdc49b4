#pragma once
// What the reading window (form/reading_window.h) shows of a photo's reading (vision/reader.h),
// and what choosing a proposal does, decided once for every front end:
// - the proposals as the reader ranks them, best first, at most five;
// - each with its bands' swatches and Turkish names, a band whose colour is unsure named with
//   its runner-up ("Kırmızı ya da Turuncu"); its value as the read-back writes it, its
//   tolerance as its selector item writes it, its series ("E24") when the value is standard in
//   its tolerance's series, and how sure the reading is, in words, from its score;
// - a proposal that no page can show (the value field takes whole numbers of at most eight
//   digits, so 1,5 ohm has no text the encoders code) keeps its row and its value, and says in
//   one line why it cannot be used;
// - nothing found: one line, and a hint of the photo that reads well;
// - "Kullan": the proposal's page comes to the front (three or four bands the four-band page,
//   five the five-band page) and its value and tolerance are written as the band menus write
//   them (Host::use): the page then shows the bands, the value and the read-back, and each
//   band can be corrected from its menu.
// The front end decodes the photo, hands its pixels to the reader and draws what this gives.

#include "band/colour_table.h"
#include "form/window.h"
#include "vision/reader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace form {

// How sure a proposal is, from its score (its share of the reading's weight). Measured on the
// photo benchmark's 72 labelled photos: every first proposal that scored 0.6 or more was
// right (27 of 27), from 0.25 to 0.6 some three in four (28 of 39), below 0.25 one in three.
enum class Sureness { Sure, Likely, Unsure };
inline constexpr double kSureScore = 0.6;
inline constexpr double kLikelyScore = 0.25;
Sureness surenessOf(double score);
// "emin", "olası", "belirsiz".
std::string_view surenessText(Sureness sureness);

// A band's colour is unsure when its runner-up has at least this share of its own evidence:
// then both are named.
inline constexpr double kUnsureRunnerUpShare = 0.5;

struct ProposalBand {
    const band::BandColour* colour = nullptr;
    const band::BandColour* runnerUp = nullptr; // only where the colour is unsure
    std::string name;                           // "Kırmızı", or "Kırmızı ya da Turuncu"
};

// What "Kullan" writes: the value text, which the page's encoder codes as the proposal's
// bands, into the page's value field, and the tolerance item into its selector.
struct ProposalUse {
    std::string_view valueField; // Edit1 or ohm2
    std::string value;
    std::string_view selector; // ComboBox1 or Combobox2
    std::string_view tolerance;
    friend bool operator==(const ProposalUse&, const ProposalUse&) = default;
};

struct ProposalView {
    std::vector<ProposalBand> bands; // in reading order
    std::string names;               // "Sarı, Mor, Kırmızı ya da Turuncu, Altın"
    std::string value;               // "4700 ohm", "1,5 ohm"
    std::string tolerance;           // "± % 5"
    std::string_view series;         // "E24"; empty where the value is not standard in it
    Sureness sureness = Sureness::Unsure;
    // The row's first line, after the swatches: "4700 ohm · ± % 5 · E24 · emin".
    std::string summary;
    // What assistive technology reads of the row: its bands, value and how sure,
    // "Sarı, Mor, Kırmızı, Altın: 4700 ohm, ± % 5, E24, emin"; its description is whyNot.
    std::string spoken;
    std::optional<ProposalUse> use; // nothing: no page can show it
    std::string whyNot;             // one line, where it cannot be used
};

ProposalView proposalView(const vision::Proposal& proposal);

struct ReadingView {
    std::vector<ProposalView> proposals; // best first, at most vision::kMaxProposals
};
ReadingView readingView(const vision::Reading& reading);

// The window's line and hint, and whether "Kullan" is enabled, with the row of that index
// chosen (the first as the window opens; none: no row is).
struct ReadingState {
    std::string line;
    std::string_view hint;
    bool canUse = false;
};
ReadingState readingState(const ReadingView& view, std::optional<std::size_t> chosen);

// The lines of the window's photo while a camera shows in it, the browser's: before its first
// picture, and as it reads live within its guide frame.
inline constexpr std::string_view kStartLine = "Kamerayı açın ya da bir fotoğraf seçin.";
inline constexpr std::string_view kCameraLine = "Direnci çerçevenin içinde, enine tutun.";
inline constexpr std::string_view kNoCameraLine = "Kamera açılamadı.";
// A file that no image reader of the platform can decode.
inline constexpr std::string_view kUnreadableLine = "Bu dosya bir fotoğraf olarak okunamadı.";
// The photo reader could not be fetched, where a front end fetches it the first time the window
// opens (the browser's, on a first visit that loses the network).
inline constexpr std::string_view kNoReaderLine = "Fotoğraf okuyucu yüklenemedi.";

// Where a camera's picture is read: a frame across its middle, as wide as most of the picture
// and a third of its height, which the window draws over the picture for the user to hold the
// resistor in (vision::readResistor's guide).
vision::Rect guideFrame(int width, int height);

// A quadrilateral, its corners in order round it.
using Quad = std::array<vision::Point, 4>;

// What the window draws over the photo, in pixels of the photo's place at 96 dpi from its top
// left corner: the photo fitted whole into the place and centred in it (photo), the body found
// (none when nothing was), each band of the chosen proposal (none chosen: the first's), and a
// camera's guide frame. Each is drawn as a line of form/skin.h's kPhotoMark on a wider one of
// kPhotoMarkShade, which shows on a light ground and a dark one alike.
struct PhotoMarks {
    vision::Point photoTopLeft;
    double photoScale = 1; // place pixels a photo pixel
    std::optional<Quad> body;
    std::vector<Quad> bands;
    std::optional<Quad> guide;
};
PhotoMarks photoMarks(const vision::Reading& reading, std::optional<std::size_t> chosen, int photoWidth,
                      int photoHeight, const Rect& place, std::optional<vision::Rect> guide = std::nullopt);

} // namespace form
