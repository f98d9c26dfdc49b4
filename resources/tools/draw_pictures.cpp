// Draws Zerelvo's picture files: the plain resistor the bands are painted
// over, the signature in the About box, and the program icon in its sizes,
// the web app's included.
// Everything is drawn from fixed numbers so each run writes the same bytes
// and a change to a picture shows up as a reviewable code change.
//
// Usage: draw_pictures <output directory>

#include "form/arrangement.h"
#include "form/skin.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Resistor
//
// The window shows this picture squeezed to 145 x 73 and paints the colour
// bands over it: the first and last band on the end caps, the three middle
// bands on the narrow waist. The body outline below is placed so every band
// rectangle lands inside the body with a little beige margin left around it.

constexpr int kResistorWidth = 328;
constexpr int kResistorHeight = 179;

constexpr double kCentreY = 83.5;        // the body's axis; bands are centred on it
constexpr double kCapHalf = 47.5;        // half height of the thick end caps
constexpr double kNeckHalf = 37.5;       // half height of the narrow waist
constexpr double kLeftEnd = 74.0;        // outermost x of the left cap
constexpr double kRightEnd = 260.0;      // outermost x of the right cap
constexpr double kEndRound = 16.0;       // how far in the rounded cap ends reach
constexpr double kLeftShoulder = 114.0;  // left cap starts narrowing here
constexpr double kRightShoulder = 220.0; // right cap is full height from here
constexpr double kShoulderWidth = 16.0;  // length of the cap-to-waist slope
constexpr double kEndExponent = 2.6;     // > 2 gives a fuller, bulbous end

// Half height of the body at x; 0 outside it. The ends are superellipse
// quarters and the shoulders a cosine ease, so the outline has no kinks.
double bodyHalfHeight(double x)
{
    if (x <= kLeftEnd || x >= kRightEnd)
        return 0.0;
    const auto roundEnd = [](double inset) {
        const double t = std::clamp(1.0 - inset / kEndRound, 0.0, 1.0);
        return kCapHalf * std::pow(1.0 - std::pow(t, kEndExponent), 1.0 / kEndExponent);
    };
    const auto ease = [](double from, double to, double t) {
        t = std::clamp(t, 0.0, 1.0);
        return from + (to - from) * (1.0 - std::cos(t * std::numbers::pi)) / 2.0;
    };
    if (x < kLeftEnd + kEndRound)
        return roundEnd(x - kLeftEnd);
    if (x > kRightEnd - kEndRound)
        return roundEnd(kRightEnd - x);
    if (x < kLeftShoulder)
        return kCapHalf;
    if (x < kLeftShoulder + kShoulderWidth)
        return ease(kCapHalf, kNeckHalf, (x - kLeftShoulder) / kShoulderWidth);
    if (x < kRightShoulder - kShoulderWidth)
        return kNeckHalf;
    if (x < kRightShoulder)
        return ease(kNeckHalf, kCapHalf, (x - (kRightShoulder - kShoulderWidth)) / kShoulderWidth);
    return kCapHalf;
}

// Outline of the body, traced finely enough that anti-aliasing hides the
// straight pieces. The rounded ends are walked by angle because the outline
// is nearly vertical there and stepping along x would leave a gap.
QPainterPath bodyOutline()
{
    std::vector<QPointF> top;
    constexpr int kEndSteps = 48;
    const auto endPoint = [](int i) { // from the axis (i = 0) to the cap top
        const double a = (std::numbers::pi / 2.0) * i / kEndSteps;
        const double c = std::pow(std::cos(a), 2.0 / kEndExponent);
        const double s = std::pow(std::sin(a), 2.0 / kEndExponent);
        return QPointF(kEndRound * (1.0 - c), kCapHalf * s);
    };
    for (int i = 0; i <= kEndSteps; ++i) {
        const QPointF p = endPoint(i);
        top.emplace_back(kLeftEnd + p.x(), kCentreY - p.y());
    }
    for (double x = kLeftEnd + kEndRound + 0.5; x < kRightEnd - kEndRound; x += 0.5)
        top.emplace_back(x, kCentreY - bodyHalfHeight(x));
    for (int i = kEndSteps; i >= 0; --i) {
        const QPointF p = endPoint(i);
        top.emplace_back(kRightEnd - p.x(), kCentreY - p.y());
    }

    QPainterPath path;
    path.moveTo(top.front());
    for (auto it = top.begin() + 1; it != top.end(); ++it)
        path.lineTo(*it);
    for (auto it = top.rbegin() + 1; it != top.rend(); ++it) // mirrored bottom
        path.lineTo(it->x(), 2.0 * kCentreY - it->y());
    path.closeSubpath();
    return path;
}

struct Vec3 {
    double x, y, z;
};

Vec3 normalized(Vec3 v)
{
    const double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / len, v.y / len, v.z / len};
}

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Shades the body as a solid of revolution lit from the upper left front, so
// the caps look round and the shoulders catch a little light. The highlight is
// capped below pure white on purpose: the window turns every pure white pixel
// transparent, and a white highlight would punch a hole in the body.
QColor bodyShade(double x, double y)
{
    const double h = bodyHalfHeight(x);
    const double slope = (bodyHalfHeight(x + 0.25) - bodyHalfHeight(x - 0.25)) / 0.5;
    const double v = std::clamp((y - kCentreY) / h, -1.0, 1.0);
    const Vec3 normal = normalized({-std::clamp(slope, -4.0, 4.0), v, std::sqrt(1.0 - v * v)});
    const Vec3 light = normalized({-0.35, -0.8, 1.0});
    const Vec3 halfway = normalized({light.x, light.y, light.z + 1.0});

    const double diffuse = std::max(0.0, dot(normal, light));
    const double shine = std::pow(std::max(0.0, dot(normal, halfway)), 28.0);

    constexpr std::array kBase{214.0, 183.0, 140.0};
    constexpr std::array kShine{255.0, 246.0, 230.0};
    constexpr std::array kMax{250, 240, 225};
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        const double c = kBase[i] * (0.42 + 0.66 * diffuse) + kShine[i] * 0.40 * shine;
        rgb[i] = std::clamp(static_cast<int>(std::lround(c)), 0, kMax[i]);
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

// One lead: out of the cap end along the axis, round bend, down past the
// bottom edge. Drawn as three nested strokes to read as a shiny round wire.
void drawLead(QPainter& painter, double startX, double bendX)
{
    constexpr double kBendRadius = 22.0;
    const double towards = bendX < startX ? -1.0 : 1.0;
    QPainterPath wire;
    wire.moveTo(startX, kCentreY);
    wire.lineTo(bendX - towards * kBendRadius, kCentreY);
    wire.quadTo(bendX, kCentreY, bendX, kCentreY + kBendRadius);
    wire.lineTo(bendX, kResistorHeight + 10.0);

    const auto stroke = [&](double width, QColor colour, QPointF shift) {
        QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(wire.translated(shift));
    };
    stroke(8.0, QColor(96, 100, 106), {});
    stroke(5.4, QColor(148, 152, 158), {-0.5, -0.5});
    stroke(2.2, QColor(214, 218, 224), {-1.2, -1.2});
}

// At scale x and scale y times the bitmap's size, for a page's sharper pictures.
QImage drawResistor(double scaleX = 1.0, double scaleY = 1.0)
{
    QImage picture(static_cast<int>(std::lround(kResistorWidth * scaleX)),
                   static_cast<int>(std::lround(kResistorHeight * scaleY)), QImage::Format_RGB888);
    picture.fill(Qt::white);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scaleX, scaleY);
    drawLead(painter, kLeftEnd + 12.0, 16.0);
    drawLead(painter, kRightEnd - 12.0, kResistorWidth - 16.0);

    // Shade every pixel under the body, then keep only what the anti-aliased
    // outline covers, so the edge stays smooth.
    const QPainterPath outline = bodyOutline();
    QImage body(picture.size(), QImage::Format_ARGB32_Premultiplied);
    body.fill(Qt::transparent);
    {
        QPainter mask(&body);
        mask.setRenderHint(QPainter::Antialiasing);
        mask.scale(scaleX, scaleY);
        mask.fillPath(outline, Qt::black);
    }
    for (int py = 0; py < body.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(body.scanLine(py));
        for (int px = 0; px < body.width(); ++px) {
            const int coverage = qAlpha(line[px]);
            if (coverage == 0)
                continue;
            const QColor c = bodyShade((px + 0.5) / scaleX, (py + 0.5) / scaleY);
            line[px] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), coverage));
        }
    }
    painter.save();
    painter.resetTransform(); // body is in the picture's pixels
    painter.drawImage(0, 0, body);
    painter.restore();

    // A soft darker rim keeps the shape readable once it is shrunk.
    painter.setPen(QPen(QColor(120, 86, 52, 150), 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    return picture;
}

// ---------------------------------------------------------------------------
// Signature
//
// Drawn as pen strokes through hand-placed points. Only the top-left
// 185 x 33 pixels are shown, so everything stays inside that.

constexpr int kSignatureWidth = 186;
constexpr int kSignatureHeight = 36;

// A smooth curve through the points (Catmull-Rom turned into cubic Béziers),
// the way a pen moves through them without corners.
QPainterPath penStroke(const std::vector<QPointF>& points)
{
    QPainterPath path(points.front());
    const auto at = [&](int i) {
        return points[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(points.size()) - 1))];
    };
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        const QPointF c1 = at(i) + (at(i + 1) - at(i - 1)) / 6.0;
        const QPointF c2 = at(i + 1) - (at(i + 2) - at(i)) / 6.0;
        path.cubicTo(c1, c2, at(i + 1));
    }
    return path;
}

QImage drawSignature(int scale = 1)
{
    QImage picture(kSignatureWidth * scale, kSignatureHeight * scale, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QColor ink(24, 32, 86);

    // Capital, then the word in one run of the pen, then the crossing dash and
    // the closing flourish underneath.
    const std::vector<std::vector<QPointF>> strokes{
        {{7, 9}, {12, 5}, {22, 4}, {28, 5}, {20, 13}, {12, 21}, {8, 25}, {14, 23}, {24, 24}, {31, 22}},
        {{31, 22}, {36, 19},  {41, 15},  {40, 12},  {36, 14},  {35, 20},  {39, 24}, {45, 21}, {49, 15},
         {51, 14}, {52, 18},  {51, 24},  {54, 17},  {58, 14},  {61, 16},  {65, 15}, {68, 12}, {65, 11},
         {62, 15}, {63, 21},  {67, 24},  {73, 20},  {78, 11},  {81, 4},   {78, 2},  {75, 6},  {74, 15},
         {75, 22}, {79, 24},  {83, 20},  {86, 15},  {89, 23},  {91, 23},  {95, 15}, {98, 13}, {101, 15},
         {99, 20}, {101, 24}, {106, 22}, {107, 16}, {103, 14}, {108, 15}, {114, 14}},
        {{13, 15}, {19, 13}, {25, 12}},
        {{18, 29}, {50, 30}, {95, 29}, {140, 25}, {168, 19}, {181, 12}, {176, 11}, {162, 17}},
    };
    for (const auto& points : strokes) {
        painter.setPen(QPen(ink, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(penStroke(points));
    }
    return picture;
}

// ---------------------------------------------------------------------------
// Icon: an orange arrow pointing down and to the right.
//
// Each size has its own hand-tuned numbers rather than one picture scaled:
// every corner of the shape sits on a pixel centre (odd outline widths) or a
// pixel corner (even widths), so straight edges stay crisp and the diagonal
// ones step evenly, and small sizes get a relatively thicker outline.

struct ArrowSize {
    int size;
    double tip;       // x and y of the arrow point
    double headLeg;   // length of the head's horizontal and vertical edges
    double shaftHalf; // half the shaft's thickness
    double tail;      // x and y of the shaft's tail centre
    double outline;   // outline pen width
    bool smooth;      // anti-aliased; the smallest size reads better as crisp steps
};

constexpr double kRoot2 = std::numbers::sqrt2;
constexpr std::array kArrowSizes{
    ArrowSize{16, 14.5, 8.0, 1.0 * kRoot2, 2.5, 1.0, false},
    ArrowSize{24, 21.5, 12.0, 2.0 * kRoot2, 3.5, 1.0, true},
    ArrowSize{32, 29.0, 16.0, 3.0 * kRoot2, 5.0, 2.0, true},
    ArrowSize{48, 44.0, 22.0, 4.0 * kRoot2, 7.0, 2.0, true},
};

// The web app's icons, which a phone or a desktop shows on its home screen and in its launcher.
// At these sizes a pixel no longer shows, so the 48 pixel shape is scaled: by four for 192, by
// ten and two thirds for 512, its corners moved to whole pixels.
constexpr std::array kWebArrowSizes{
    ArrowSize{192, 176.0, 88.0, 16.0 * kRoot2, 28.0, 8.0, true},
    ArrowSize{512, 470.0, 234.0, 43.0 * kRoot2, 75.0, 22.0, true},
};

const QColor kArrowLight(255, 176, 64);
const QColor kArrowDeep(246, 124, 8);
const QColor kArrowEdge(176, 78, 0);

// Shaft along the diagonal joined to a right-angled head whose edges run
// straight left and straight up from the point.
QPolygonF arrowShape(const ArrowSize& a)
{
    const double r2 = std::sqrt(2.0);
    const QPointF across(a.shaftHalf / r2, -a.shaftHalf / r2); // perpendicular to the shaft
    const QPointF tail(a.tail, a.tail);
    // Where a shaft edge meets the head's back edge (the line x + y = k).
    const double k = 2.0 * a.tip - a.headLeg;
    const auto meetBack = [&](QPointF from) {
        const double t = (k - from.x() - from.y()) / 2.0;
        return from + QPointF(t, t);
    };
    const QPointF upper = tail + across;
    const QPointF lower = tail - across;
    return QPolygonF{
        upper,
        meetBack(upper),
        {a.tip, a.tip - a.headLeg},
        {a.tip, a.tip},
        {a.tip - a.headLeg, a.tip},
        meetBack(lower),
        lower,
    };
}

// The program icon's arrow, in its gradient and outline, through the painter as it stands.
void paintArrow(QPainter& painter, const ArrowSize& a)
{
    QLinearGradient fill(0, 0, a.size, a.size);
    fill.setColorAt(0.0, kArrowLight);
    fill.setColorAt(1.0, kArrowDeep);
    painter.setBrush(fill);
    painter.setPen(QPen(kArrowEdge, a.outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolygon(arrowShape(a));
}

QImage drawIcon(const ArrowSize& a)
{
    QImage icon(a.size, a.size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, a.smooth);
    paintArrow(painter, a);
    return icon;
}

// The maskable icon of the web app: the launcher cuts it to a circle, a rounded square or a
// drop, and leaves at least the circle of 80% of its width around the middle. So the ground
// fills the square in the page's colour (the manifest's background, form/skin.h's kPage), and the
// 512 pixel arrow, shrunk about its middle, stays inside that circle with a margin: its farthest
// point, the outline's corner at the tail, lies 0.58 of the width from its middle.
QImage drawMaskableIcon()
{
    const ArrowSize& a = kWebArrowSizes.back();
    constexpr double kShrink = 0.64; // 0.58 * 0.64 = 0.37 of the width, inside the 0.40 circle
    const double middle = (a.tail + a.tip) / 2.0;

    QImage icon(a.size, a.size, QImage::Format_ARGB32);
    icon.fill(QColor(band::redOf(form::skin::kPage), band::greenOf(form::skin::kPage),
                     band::blueOf(form::skin::kPage)));
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(a.size / 2.0, a.size / 2.0);
    painter.scale(kShrink, kShrink);
    painter.translate(-middle, -middle);
    paintArrow(painter, a);
    return icon;
}

// The scalable icon uses the 48 pixel shape. The miter limit matches QPen's
// default so the sharp back corners of the head are cut the same way.
QByteArray iconSvg()
{
    const ArrowSize& a = kArrowSizes.back();
    QString points;
    for (const QPointF& p : arrowShape(a))
        points += QStringLiteral("%1,%2 ").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << a.size << "\" height=\"" << a.size
        << "\" viewBox=\"0 0 " << a.size << ' ' << a.size << "\">\n"
        << "  <defs>\n"
        << "    <linearGradient id=\"fill\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\""
        << a.size << "\" y2=\"" << a.size << "\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << kArrowLight.name() << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << kArrowDeep.name() << "\"/>\n"
        << "    </linearGradient>\n"
        << "  </defs>\n"
        << "  <polygon points=\"" << points.trimmed() << "\" fill=\"url(#fill)\" stroke=\""
        << kArrowEdge.name() << "\" stroke-width=\"" << a.outline
        << "\" stroke-linejoin=\"miter\" stroke-miterlimit=\"2\"/>\n"
        << "</svg>\n";
    out.flush();
    return svg.toUtf8();
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One image of the icon file in the classic form every Windows reads: a bitmap header of
// twice the image's height (the colour rows, then the mask's rows), the colour rows bottom up,
// in 256 colours from a palette or in 32-bit colour with alpha, then a 1-bit mask, bottom up,
// set where the icon is transparent. Every row is padded to 4 bytes.
QByteArray iconImage(const QImage& argb, int bits)
{
    const int side = argb.width();
    const auto transparent = [&](int x, int y) { return qAlpha(argb.pixel(x, y)) < 128; };

    QImage indexed;
    if (bits == 8) {
        // The colours of the opaque pixels, without their alpha; the nearest colour of the
        // palette Qt chooses, never dithered, so that each run writes the same bytes.
        QImage opaque(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                opaque.setPixel(x, y, transparent(x, y) ? qRgb(0, 0, 0) : argb.pixel(x, y) | 0xff000000u);
        indexed = opaque.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither | Qt::ThresholdDither);
    }

    QByteArray image;
    QDataStream out(&image, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const int colourRow = (side * bits / 8 + 3) / 4 * 4;
    const int maskRow = (side + 31) / 32 * 4;
    out << quint32(40) << qint32(side) << qint32(2 * side) << quint16(1) << quint16(bits)
        << quint32(0) // no compression
        << quint32((colourRow + maskRow) * side) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    if (bits == 8) {
        const QList<QRgb> palette = indexed.colorTable();
        for (int i = 0; i < 256; ++i) {
            const QRgb colour = i < palette.size() ? palette[i] : 0;
            out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            if (bits == 8) {
                out << quint8(indexed.pixelIndex(x, y));
            } else {
                const QRgb colour = argb.pixel(x, y);
                out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour))
                    << quint8(qAlpha(colour));
            }
        }
        for (int pad = side * bits / 8; pad < colourRow; ++pad)
            out << quint8(0);
    }
    for (int y = side - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < side; ++x)
            if (transparent(x, y))
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
    return image;
}

// Qt's own ICO writer puts one image in a file, so the icon directory is
// written here: a 6 byte header, a 16 byte entry per image, then the images:
// each size in 256 colours and in 32-bit colour.
QByteArray icoFile(const std::vector<QImage>& icons)
{
    struct Entry {
        int side;
        int bits;
        QByteArray image;
    };
    std::vector<Entry> entries;
    for (const QImage& icon : icons)
        for (int bits : {8, 32})
            entries.push_back({icon.width(), bits, iconImage(icon, bits)});

    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(entries.size());
    quint32 offset = 6 + 16 * static_cast<quint32>(entries.size());
    for (const Entry& entry : entries) {
        out << quint8(entry.side) << quint8(entry.side) << quint8(0) // 256 colours or more: 0
            << quint8(0)                                             // reserved
            << quint16(1) << quint16(entry.bits)                     // planes, bits per pixel
            << quint32(entry.image.size()) << offset;
        offset += static_cast<quint32>(entry.image.size());
    }
    for (const Entry& entry : entries)
        out.writeRawData(entry.image.constData(), static_cast<int>(entry.image.size()));
    return ico;
}

// ---------------------------------------------------------------------------
// A page's pictures (resources/web/): drawn for the most scale of each arrangement of the
// window (form/arrangement.h) on a screen of kPictureDevicePixels a CSS pixel, their ground
// already transparent by the skin's rule, as PNG.

// Pixels of a page's picture for one of its arrangement's pixels.
constexpr double pagePixels(form::Arrangement arrangement)
{
    return (arrangement == form::Arrangement::Window ? form::kWindowMostScale : form::kColumnMostScale) *
           form::kPictureDevicePixels;
}

QImage withoutGround(const QImage& picture)
{
    QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    form::skin::clearGround(
        std::span(reinterpret_cast<std::uint32_t*>(argb.bits()),
                  static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height())),
        argb.width(), argb.height());
    return argb;
}

// The column's resistor, across its frame: the same resistor, its straight leads left out and
// its end caps and waist drawn longer, so that the body runs from one bend to the other and
// holds its bands far apart (form::resistorBody). Every piece is cut from the picture drawn at
// the column's scale, and the caps and the waist, alike all along, are their one column of
// pixels repeated, so no seam shows.
QImage drawColumnResistor()
{
    const double pixels = pagePixels(form::Arrangement::Column);
    const QRect picture = [&] {
        const form::Rect r = form::resistorPicture(form::Arrangement::Column);
        return QRect(0, 0, static_cast<int>(std::lround(r.width * pixels)),
                     static_cast<int>(std::lround(r.height * pixels)));
    }();
    const form::Rect body = form::resistorBody(form::Arrangement::Column);
    // The bitmap's units to the column's pixels: the end caps as tall as the body.
    const double unit = body.height / (2.0 * kCapHalf);
    const QImage source = drawResistor(unit * pixels, unit * pixels);
    const auto at = [&](double bitmapX) { return static_cast<int>(std::lround(bitmapX * unit * pixels)); };

    struct Piece {
        int from, to;   // source columns
        int length = 0; // set: the column from repeated so many times
    };
    // Each end cap reaches kCapEnd column pixels past the band on it.
    constexpr double kCapEnd = 3.0;
    const form::Rect& first = form::columnCell("Panel1")->over;
    const int capStart = at(38.0) + at(kLeftEnd + kEndRound) - at(kLeftEnd);
    const int cap = static_cast<int>(std::lround((first.left + first.width + kCapEnd) * pixels)) - capStart;
    std::vector<Piece> pieces{
        {0, at(38.0)},                            // the left lead's bend
        {at(kLeftEnd), at(kLeftEnd + kEndRound)}, // the left end's round
        {at(100.0), at(100.0) + 1, cap},          // the left cap
        {at(kLeftShoulder), at(kLeftShoulder + kShoulderWidth)},
        {at(167.0), at(167.0) + 1, 0}, // the waist: what is left
        {at(kRightShoulder - kShoulderWidth), at(kRightShoulder)},
        {at(232.0), at(232.0) + 1, cap},            // the right cap
        {at(kRightEnd - kEndRound), at(kRightEnd)}, // the right end's round
        {at(290.0), source.width()},                // the right lead's bend
    };
    int fixed = 0;
    for (const Piece& piece : pieces)
        fixed += piece.length ? piece.length : piece.to - piece.from;
    pieces[4].length = picture.width() - (fixed - 1);

    // Rows: the body's top where the column puts it.
    const int top = static_cast<int>(std::lround((kCentreY - kCapHalf) * unit * pixels - body.top * pixels));
    QImage column(picture.size(), QImage::Format_RGB888);
    QPainter painter(&column);
    int x = 0;
    for (const Piece& piece : pieces) {
        if (piece.length) {
            for (int i = 0; i < piece.length; ++i, ++x)
                painter.drawImage(x, 0, source, piece.from, top, 1, picture.height());
        } else {
            painter.drawImage(x, 0, source, piece.from, top, piece.to - piece.from, picture.height());
            x += piece.to - piece.from;
        }
    }
    return column;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeImage(const QString& path, const QImage& image, const char* format)
{
    if (!image.save(path, format)) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <output directory>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists()) {
        std::fprintf(stderr, "draw_pictures: no such directory %s\n", argv[1]);
        return 1;
    }

    bool ok = writeImage(dir.filePath("resistor.bmp"), drawResistor(), "BMP");
    ok = writeImage(dir.filePath("signature.bmp"), drawSignature(), "BMP") && ok;

    std::vector<QImage> icons;
    for (const ArrowSize& a : kArrowSizes) {
        icons.push_back(drawIcon(a));
        ok = writeFile(dir.filePath(QStringLiteral("icon_%1.png").arg(a.size)), pngBytes(icons.back())) && ok;
    }
    for (const ArrowSize& a : kWebArrowSizes)
        ok = writeFile(dir.filePath(QStringLiteral("icon_%1.png").arg(a.size)), pngBytes(drawIcon(a))) && ok;
    ok = writeFile(dir.filePath("icon_maskable_512.png"), pngBytes(drawMaskableIcon())) && ok;
    ok = writeFile(dir.filePath("icon.svg"), iconSvg()) && ok;
    ok = writeFile(dir.filePath("zerelvo.ico"), icoFile(icons)) && ok;

    // A page's.
    const form::Rect windowPicture = form::resistorPicture(form::Arrangement::Window);
    const double windowPixels = pagePixels(form::Arrangement::Window);
    if (!dir.mkpath("web")) {
        std::fprintf(stderr, "draw_pictures: cannot make %s/web\n", argv[1]);
        return 1;
    }
    ok = writeImage(dir.filePath("web/resistor.png"),
                    withoutGround(drawResistor(windowPicture.width * windowPixels / kResistorWidth,
                                               windowPicture.height * windowPixels / kResistorHeight)),
                    "PNG") &&
         ok;
    ok =
        writeImage(dir.filePath("web/resistor_column.png"), withoutGround(drawColumnResistor()), "PNG") && ok;
    ok = writeImage(dir.filePath("web/signature.png"),
                    withoutGround(drawSignature(static_cast<int>(windowPixels))), "PNG") &&
         ok;
    return ok ? 0 : 1;
}
