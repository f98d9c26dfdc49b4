// The window's column arrangement against what a narrow screen needs of it: a cell for every
// control that shows, no two cells of a container on one another, everything within the
// column's width, targets a finger can hit, texts large enough to read, the bands on the
// resistor's body; and which band a pointer or a finger finds on a picture, in both
// arrangements.

#include "form/arrangement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// A namespace of its own, so that the arrangements' names stay in this file when the build
// compiles the target's files together.
namespace form::arrangement_test {
namespace {

using enum Arrangement;

// Does a control take taps: the tabs, fields, selectors and the link (the band indicators are
// tested by the places a finger finds them, below).
bool tapped(const Entry& entry)
{
    return entry.kind == Kind::ValueField || entry.kind == Kind::Selector || entry.kind == Kind::Link;
}

TEST(ColumnArrangement, PlacesEveryControlThatShows)
{
    for (const Entry& entry : controls()) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_EQ(columnCell(entry.name) == nullptr, entry.kind == Kind::ModelField);
        // A container with children has a grid of its own: room inside its line.
        if (entry.kind == Kind::Page || entry.kind == Kind::Frame) {
            EXPECT_GT(columnGrid(entry.name).padding, 0);
        }
        // Every control with a font of its own has one in the column too.
        if (const Cell* cell = columnCell(entry.name)) {
            EXPECT_EQ(cell->font != nullptr, entry.font != nullptr);
        }
    }
    EXPECT_EQ(columnCell("Nothing"), nullptr);
}

TEST(ColumnArrangement, CellsOfAContainerLieOnNoneOfOneAnother)
{
    std::map<std::string_view, std::vector<const Entry*>> children;
    for (const Entry& entry : controls())
        if (entry.kind != Kind::ModelField && entry.kind != Kind::Page)
            children[entry.parent].push_back(&entry);
    for (const auto& [parent, entries] : children) {
        const Grid grid = columnGrid(parent);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& a = *entries[i];
            const Cell& ca = *columnCell(a.name);
            SCOPED_TRACE(std::string(a.name));
            EXPECT_GE(ca.row, 0);
            EXPECT_GE(ca.column, 0);
            EXPECT_LE(ca.column + ca.columns, grid.columns);
            // An indicator stands over its picture, in the picture's cell.
            if (a.kind == Kind::Indicator)
                continue;
            for (std::size_t j = i + 1; j < entries.size(); ++j) {
                const Entry& b = *entries[j];
                if (b.kind == Kind::Indicator)
                    continue;
                const Cell& cb = *columnCell(b.name);
                const bool rows = ca.row < cb.row + cb.rows && cb.row < ca.row + ca.rows;
                const bool columns = ca.column < cb.column + cb.columns && cb.column < ca.column + ca.columns;
                EXPECT_FALSE(rows && columns) << "on " << b.name;
            }
        }
    }
}

// The width inside a container's line and padding, in the column's pixels.
int contentWidth(std::string_view container)
{
    const Entry* entry = find(container);
    if (!entry || entry->kind == Kind::PageControl)
        return kColumnWidth;
    if (entry->kind == Kind::Page)
        return kColumnWidth - 2 * columnGrid(container).padding;
    const int width =
        columnCell(container)->width ? columnCell(container)->width : contentWidth(entry->parent);
    return width - 2 * lengths(Column).lineWidth - 2 * columnGrid(container).padding;
}

TEST(ColumnArrangement, FitsTheColumnsWidth)
{
    for (const Entry& entry : controls()) {
        const Cell* cell = columnCell(entry.name);
        if (!cell || entry.kind == Kind::Indicator)
            continue;
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_LE(cell->width, contentWidth(entry.parent));
        // A resistor picture fills its frame's width, and its bands are placed on it so.
        if (entry.picture == Picture::Resistor) {
            EXPECT_EQ(cell->width, contentWidth(entry.parent));
            EXPECT_EQ(cell->width, resistorPicture(Column).width);
            EXPECT_EQ(cell->height, resistorPicture(Column).height);
        }
    }
}

TEST(ColumnArrangement, BandsStandOnTheResistorsBody)
{
    for (const Arrangement arrangement : {Window, Column}) {
        const Rect body = resistorBody(arrangement);
        const Rect picture = resistorPicture(arrangement);
        EXPECT_GE(body.left, 0);
        EXPECT_GE(body.top, 0);
        EXPECT_LE(body.left + body.width, picture.width);
        EXPECT_LE(body.top + body.height, picture.height);
        for (const Entry& entry : controls()) {
            if (entry.kind != Kind::Indicator)
                continue;
            SCOPED_TRACE(std::string(entry.name) +
                         (arrangement == Window ? " in the window" : " in the column"));
            const Rect& r = entry.rect;
            const Rect place = arrangement == Column
                                   ? columnCell(entry.name)->over
                                   : Rect{r.left - picture.left, r.top - picture.top, r.width, r.height};
            EXPECT_GE(place.left, body.left);
            EXPECT_GE(place.top, body.top);
            EXPECT_LE(place.left + place.width, body.left + body.width);
            EXPECT_LE(place.top + place.height, body.top + body.height);
            if (arrangement == Column) {
                const Cell& cell = *columnCell(entry.name);
                const Cell& pictureCell =
                    *columnCell(std::string(entry.parent) == "bsSkinGroupBox2" ? "Image2" : "Image1");
                EXPECT_EQ(cell.row, pictureCell.row);
                EXPECT_EQ(cell.column, pictureCell.column);
            }
        }
    }
}

// The width of the body along which a finger finds the band, and the body's height.
struct Reach {
    double width;
    double height;
};
Reach fingerReach(const SettableBand& band, Arrangement arrangement)
{
    const Entry& indicator = *find(band.indicator);
    const Rect body = resistorBody(arrangement);
    constexpr double kStep = 0.25;
    double width = 0;
    for (double x = body.left; x < body.left + body.width; x += kStep)
        if (bandOnPicture(indicator.parent, arrangement, Press::Finger, x, body.top + body.height / 2.0) ==
            &band)
            width += kStep;
    return {width, static_cast<double>(body.height)};
}

TEST(ColumnArrangement, TargetsAFingerCanHit)
{
    for (const Entry& entry : controls()) {
        if (!tapped(entry))
            continue;
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_GE(columnCell(entry.name)->height, kTargetSize);
        // The window's arrangement on a page: 24 pixels at its least scale (WCAG 2.2's 2.5.8).
        EXPECT_GE(entry.rect.height * kWindowLeastScale, 24);
    }
    const Lengths column = lengths(Column);
    for (const int length : {column.tabHeight, column.menuItemHeight, column.buttonHeight})
        EXPECT_GE(length, kTargetSize);
    const Lengths window = lengths(Window);
    for (const int length : {window.tabHeight, window.menuItemHeight, window.buttonHeight})
        EXPECT_GE(length * kWindowLeastScale, 24);
    // The page's button under the window.
    EXPECT_GE(readPhotoButton(Column).height, kTargetSize);
    EXPECT_EQ(readPhotoButton(Column).width, 0);
    EXPECT_GE(readPhotoButton(Window).height * kWindowLeastScale, 24);
    EXPECT_LE(readPhotoButton(Window).width, kClientWidth);
    // Each band owns the body half way to its neighbours.
    for (const SettableBand& band : settableBands()) {
        SCOPED_TRACE(std::string(band.indicator));
        const Reach reach = fingerReach(band, Column);
        EXPECT_GE(reach.width, kTargetSize);
        EXPECT_GE(reach.height, kTargetSize);
    }
}

TEST(ColumnArrangement, TextsLargeEnoughToRead)
{
    for (const Entry& entry : controls()) {
        const Cell* cell = columnCell(entry.name);
        if (!cell || !cell->font)
            continue;
        SCOPED_TRACE(std::string(entry.name));
        const bool field = entry.kind == Kind::ValueField || entry.kind == Kind::Selector;
        EXPECT_GE(characterPixels(*cell->font), field ? 16 : 14);
        // Not smaller than the window's own.
        EXPECT_GE(characterPixels(*cell->font), characterPixels(*entry.font));
    }
    EXPECT_GE(characterPixels(windowFont(Column)), 14);
    EXPECT_GE(characterPixels(captionFont(Column)), 14);
}

TEST(Arrangement, ScaleFollowsThePagesWidth)
{
    struct Case {
        Arrangement arrangement;
        double width;
        double scale; // 0: the window's arrangement does not fit
    };
    const double windowWidth = kClientWidth + 2 * kWindowMargin;
    const Case cases[] = {
        {Window, 1920, kWindowMostScale},
        {Window, 1280, kWindowMostScale},
        {Window, 640, 640 / windowWidth},
        {Window, windowWidth * kWindowLeastScale, kWindowLeastScale},
        {Window, windowWidth * kWindowLeastScale - 1, 0},
        {Window, 390, 0},
        {Column, 1280, kColumnMostScale},
        {Column, 390, 390.0 / kColumnWidth},
        {Column, 360, 1.125},
        {Column, 320, 1},
        {Column, 256, 0.8}, // shrunk rather than scrolled across
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(scale(c.arrangement, c.width), c.scale)
            << (c.arrangement == Window ? "window " : "column ") << c.width;
}

TEST(Arrangement, APressOnThePictureFindsABand)
{
    struct Case {
        const char* name;
        std::string_view frame;
        Arrangement arrangement;
        Press press;
        double x, y;           // from the picture's top left, in the arrangement's pixels
        const char* indicator; // nullptr: none
    };
    using enum Press;
    constexpr std::string_view four = "bsSkinGroupBox2";
    constexpr std::string_view five = "bsSkinGroupBox5";
    const Case cases[] = {
        // The window's arrangement: the picture at 147, 27 of its frame.
        {"pointer on the first band's corner", four, Window, Pointer, 41, 18, "Panel1"},
        {"pointer just right of it", four, Window, Pointer, 48, 30, nullptr},
        {"pointer on the tolerance band", four, Window, Pointer, 107, 40, "Panel4"},
        {"finger just right of the first band", four, Window, Finger, 48, 30, "Panel1"},
        {"finger short of half way to the second", four, Window, Finger, 53.4, 30, "Panel1"},
        {"finger past half way to the second", four, Window, Finger, 53.6, 30, "Panel2"},
        {"finger between the second and third, nearer the third", four, Window, Finger, 68, 30, "Panel3"},
        {"finger on the body's right end", four, Window, Finger, 114.5, 30, "Panel4"},
        {"finger past the body's right end", four, Window, Finger, 115.5, 30, nullptr},
        {"finger on the lead", four, Window, Finger, 20, 34, nullptr},
        {"finger above the body", four, Window, Finger, 60, 14, nullptr},
        {"five: finger between the third and fourth, nearer the third", five, Window, Finger, 77.9, 40,
         "Panel7"},
        {"five: finger between the third and fourth, nearer the fourth", five, Window, Finger, 78.1, 40,
         "Panel8"},
        // The column's: bands 46 and 60 apart.
        {"column: pointer on the first band", four, Column, Pointer, 45, 30, "Panel1"},
        {"column: pointer beside it", four, Column, Pointer, 60, 50, nullptr},
        {"column: finger beside the first band", four, Column, Finger, 60, 50, "Panel1"},
        {"column: finger nearer the second", four, Column, Finger, 79, 50, "Panel2"},
        {"column: finger between second and third, nearer the second", four, Column, Finger, 139.9, 50,
         "Panel2"},
        {"column: finger between second and third, nearer the third", four, Column, Finger, 140.1, 50,
         "Panel3"},
        {"column: finger on the body's left end", four, Column, Finger, 24, 50, "Panel1"},
        {"column: finger on the lead", four, Column, Finger, 23.9, 50, nullptr},
        {"column: finger on the body's bottom row", four, Column, Finger, 250, 79.9, "Panel4"},
        {"column: finger below the body", four, Column, Finger, 250, 80, nullptr},
        {"column five: finger nearer the first", five, Column, Finger, 70.4, 50, "Panel5"},
        {"column five: finger nearer the second", five, Column, Finger, 70.6, 50, "Panel6"},
        {"column five: finger nearer the fourth than the fifth", five, Column, Finger, 209.4, 50, "Panel8"},
        {"column five: pointer on the fifth", five, Column, Pointer, 230, 70, "Panel9"},
        {"no picture: the outer frame", "bsSkinGroupBox1", Column, Finger, 60, 50, nullptr},
    };
    for (const Case& c : cases) {
        const SettableBand* band = bandOnPicture(c.frame, c.arrangement, c.press, c.x, c.y);
        EXPECT_EQ(band ? band->indicator : std::string_view(), c.indicator ? c.indicator : "") << c.name;
    }
}

} // namespace
} // namespace form::arrangement_test
