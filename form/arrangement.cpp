#include "form/arrangement.h"

#include "form/skin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace form {
namespace {

constexpr Font kLabelFont14{"MS Sans Serif", -14, true};
constexpr Font kFieldFont16{"Arial", -16};
constexpr Font kTabFont16{"Arial", -16, true}; // tab captions, and the credit line
constexpr Font kFrameFont14{"Arial", -14, true};
constexpr Font kNoticeFont14{"MS Sans Serif", -14};
constexpr Font kLinkFont16{"MS Sans Serif", -16, true, true};
constexpr Font kNameFrameFont14{"Arial", -14};

struct Placed {
    std::string_view name;
    Cell cell;
};

// A band name's cell: beside its line of the labels "1.Renk :" ..., which span as many rows.
constexpr Cell bandName(int band) { return {.row = 2 + band, .column = 1, .font = &kLabelFont14}; }
// A band indicator over the picture of row 0.
constexpr Cell indicator(Rect over) { return {.columns = 2, .over = over}; }
constexpr Cell field(int row) { return {.row = row, .height = kTargetSize, .font = &kFieldFont16}; }
constexpr Cell prompt(int row) { return {.row = row, .font = &kLabelFont14}; }

// The resistor picture across a result frame, 280 wide: the page's 320 less the page's, the two
// frames' lines and paddings. Its body runs from one lead's bend to the other's; five bands stand
// on it 46 apart, four 60 apart, the first and last on the end caps.
constexpr Rect kColumnPicture{0, 0, 280, 100};
constexpr Rect kColumnBody{24, 20, 232, 60};
constexpr int kColumnBand = 12; // a band's width
constexpr Rect capBand(int left) { return {left, 25, kColumnBand, 50}; }
constexpr Rect neckBand(int left) { return {left, 30, kColumnBand, 40}; }

constexpr auto kCells = std::to_array<Placed>({
    {"bsSkinPageControl1", {.font = &kTabFont16}},
    {"bsSkinTabSheet1", {}},
    {"bsSkinTabSheet2", {}},
    {"bsSkinTabSheet3", {}},

    // Four-band page.
    {"bsSkinGroupBox1", {.font = &kFrameFont14}},
    {"bsSkinStdLabel1", prompt(0)},
    {"bsSkinStdLabel2", prompt(2)},
    {"Edit1", field(1)},
    {"ComboBox1", field(3)},
    {"bsSkinGroupBox2", {.row = 4, .font = &kFrameFont14}},
    {"Image2", {.columns = 2, .width = kColumnPicture.width, .height = kColumnPicture.height}},
    {"ohhm", {.row = 1, .columns = 2, .height = 24, .font = &kLabelFont14}},
    {"bsSkinStdLabel3", {.row = 2, .rows = 4, .font = &kLabelFont14}},
    {"renk1", bandName(0)},
    {"renk2", bandName(1)},
    {"renk3", bandName(2)},
    {"renk4", bandName(3)},
    {"Panel4", indicator(capBand(227))},
    {"Panel3", indicator(neckBand(164))},
    {"Panel2", indicator(neckBand(104))},
    {"Panel1", indicator(capBand(41))},

    // Five-band page.
    {"bsSkinGroupBox4", {.font = &kFrameFont14}},
    {"bsSkinStdLabel4", prompt(0)},
    {"bsSkinStdLabel5", prompt(2)},
    {"ohm2", field(1)},
    {"Combobox2", field(3)},
    {"bsSkinGroupBox5", {.row = 4, .font = &kFrameFont14}},
    {"bsSkinStdLabel7", {.row = 2, .rows = 5, .font = &kLabelFont14}},
    {"label9", bandName(0)},
    {"label10", bandName(1)},
    {"label11", bandName(2)},
    {"label12", bandName(3)},
    {"label14", bandName(4)},
    {"Image1", {.columns = 2, .width = kColumnPicture.width, .height = kColumnPicture.height}},
    {"label13", {.row = 1, .columns = 2, .height = 24, .font = &kLabelFont14}},
    {"Panel9", indicator(capBand(227))},
    {"Panel8", indicator(neckBand(180))},
    {"Panel7", indicator(neckBand(134))},
    {"Panel6", indicator(neckBand(88))},
    {"Panel5", indicator(capBand(41))},

    // About page: the notice, the link, the credit line, the computer's name, the signature.
    {"Label15", {.row = 0, .font = &kNoticeFont14, .flows = true}},
    {"Label16", {.row = 1, .height = kTargetSize, .font = &kLinkFont16}},
    {"Image3", {.row = 4, .width = 185, .height = 33}},
    {"Label1", {.row = 2, .font = &kTabFont16}},
    {"bsSkinGroupBox3", {.row = 3, .font = &kNameFrameFont14}},
    {"Label17", {.height = 34, .font = &kLabelFont14}},
});

struct Gridded {
    std::string_view container;
    Grid grid;
};
constexpr auto kGrids = std::to_array<Gridded>({
    {"bsSkinTabSheet1", {.padding = 6}},
    {"bsSkinTabSheet2", {.padding = 6}},
    {"bsSkinTabSheet3", {.padding = 10, .rowGap = 10}},
    {"bsSkinGroupBox1", {.padding = 6, .rowGap = 4}},
    {"bsSkinGroupBox4", {.padding = 6, .rowGap = 4}},
    // No gap between rows, so that each band name stands beside its line of "1.Renk :" ...
    {"bsSkinGroupBox2", {.columns = 2, .padding = 6, .columnGap = 8}},
    {"bsSkinGroupBox5", {.columns = 2, .padding = 6, .columnGap = 8}},
    {"bsSkinGroupBox3", {.padding = 4}},
});

// The pictures' bodies. The window's picture is the resistor bitmap of 328 x 179 stretched to
// 145 x 73; its body runs from x 74 to 260 and from y 36 to 131 there.
constexpr Rect kWindowBody{33, 15, 82, 38};

const Entry& pictureOf(std::string_view frame)
{
    for (const Entry& entry : controls())
        if (entry.kind == Kind::Picture && entry.parent == frame)
            return entry;
    static const Entry none;
    return none;
}

constexpr bool covers(const Rect& r, double x, double y)
{
    return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

} // namespace

double scale(Arrangement arrangement, double width)
{
    if (arrangement == Arrangement::Column)
        return std::min(width / kColumnWidth, kColumnMostScale);
    const double fits = width / (kClientWidth + 2 * kWindowMargin);
    return fits < kWindowLeastScale ? 0.0 : std::min(fits, kWindowMostScale);
}

const Cell* columnCell(std::string_view name)
{
    const auto found =
        std::find_if(kCells.begin(), kCells.end(), [&](const Placed& p) { return p.name == name; });
    return found == kCells.end() ? nullptr : &found->cell;
}

Grid columnGrid(std::string_view container)
{
    const auto found = std::find_if(kGrids.begin(), kGrids.end(),
                                    [&](const Gridded& g) { return g.container == container; });
    return found == kGrids.end() ? Grid{} : found->grid;
}

Lengths lengths(Arrangement arrangement)
{
    namespace s = skin;
    if (arrangement == Arrangement::Window)
        return {.captionHeight = s::kCaptionHeight,
                .tabHeight = s::kTabHeight,
                .tabPadding = s::kTabPadding,
                .stripHeight = s::kStripHeight,
                .titleMargin = s::kTitleMargin,
                .lineWidth = s::kLineWidth,
                .fieldPadding = s::kFieldPadding,
                .menuMinWidth = s::kMenuMinWidth,
                .menuPadding = s::kMenuPadding,
                .menuItemHeight = s::kMenuItemHeight,
                .menuItemSides = s::kMenuItemSides,
                .menuItemGap = s::kMenuItemGap,
                .swatchSize = s::kSwatchSize,
                .buttonHeight = s::kButtonHeight};
    return {.captionHeight = 32,
            .tabHeight = kTargetSize,
            .tabPadding = 4,
            .stripHeight = 28,
            .titleMargin = 8,
            .lineWidth = s::kLineWidth,
            .fieldPadding = 8,
            .menuMinWidth = 160,
            .menuPadding = 4,
            .menuItemHeight = kTargetSize,
            .menuItemSides = 12,
            .menuItemGap = 10,
            .swatchSize = 20,
            .buttonHeight = kTargetSize};
}

const Font& windowFont(Arrangement arrangement)
{
    return arrangement == Arrangement::Window ? kWindowFont : kColumnWindowFont;
}

const Font& captionFont(Arrangement arrangement)
{
    return arrangement == Arrangement::Window ? kCaptionFont : kColumnCaptionFont;
}

Rect resistorBody(Arrangement arrangement)
{
    return arrangement == Arrangement::Window ? kWindowBody : kColumnBody;
}

Rect resistorPicture(Arrangement arrangement)
{
    return arrangement == Arrangement::Window ? pictureOf("bsSkinGroupBox2").rect : kColumnPicture;
}

const SettableBand* bandOnPicture(std::string_view frame, Arrangement arrangement, Press press, double x,
                                  double y)
{
    const Rect picture = pictureOf(frame).rect;
    // An indicator's place on the picture.
    const auto placeOf = [&](const Entry& indicator) -> Rect {
        if (arrangement == Arrangement::Column)
            return columnCell(indicator.name)->over;
        const Rect& r = indicator.rect;
        return Rect{r.left - picture.left, r.top - picture.top, r.width, r.height};
    };
    if (press == Press::Pointer && arrangement == Arrangement::Window)
        return bandAt(frame, static_cast<int>(std::floor(x)) + picture.left,
                      static_cast<int>(std::floor(y)) + picture.top);
    if (press == Press::Finger && !covers(resistorBody(arrangement), x, y))
        return nullptr;
    const SettableBand* found = nullptr;
    double nearest = std::numeric_limits<double>::infinity();
    // In band order: of two bands as near to a finger, the first (a band's own place is always
    // its nearest). The indicators overlap none of one another.
    for (const Entry* entry : creationOrder()) {
        if (entry->kind != Kind::Indicator || entry->parent != frame)
            continue;
        const Rect place = placeOf(*entry);
        const double distance = std::abs(x - (place.left + place.width / 2.0));
        if (press == Press::Pointer ? covers(place, x, y) : distance < nearest) {
            nearest = distance;
            found = settableBand(entry->name);
        }
    }
    return found;
}

} // namespace form
