// How well and how fast the photo reader reads real photos: over a folder with a manifest.csv
// (file, ..., bands, value_ohm, ...; bands in reading order, lowercase English, joined by
// "-", or empty where only the value is known), per source folder and in all:
//   - first: the share of photos whose first proposal is right (its colours the labelled
//     bands, or its value the labelled value where only that is known);
//   - top 3: the share whose right answer is among the first three proposals;
//   - bands: the share of labelled bands the first proposal reads right, place by place (for
//     a photo labelled by value alone, its two digit bands and multiplier band);
//   - the median time of a reading beside one plain pass over the same pixels (a sum of
//     every byte), natively and, with --wasm, in WebAssembly under node (the web build's
//     bench/photo_time.js, given the photos as decoded here), and a confusion table of the
//     colours.
//
// Usage: photo_bench [--folder DIR] [--skip SOURCE]... [--runs N] [--verbose] [--trace DIR]
//                    [--wasm PHOTO_TIME.js]
// --trace writes a picture a photo into DIR: the body candidates, the body read and its bands,
// and under it the profile along the body with its runs.

#include "tests/vision/json_lines.h"
#include "tests/vision/photo_file.h"

#include "band/colour_table.h"
#include "vision/colour_space.h"
#include "vision/reader.h"
#include "vision/trace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char*, 12> kEnglish{"black", "brown",  "red",  "orange", "yellow", "green",
                                               "blue",  "violet", "grey", "white",  "gold",   "silver"};

int colourIndex(const std::string& english)
{
    for (std::size_t i = 0; i < kEnglish.size(); ++i)
        if (english == kEnglish[i])
            return static_cast<int>(i);
    return -1;
}

int indexOf(const band::BandColour* colour) { return static_cast<int>(colour - band::colourTable().data()); }

std::vector<std::string> csvFields(const QString& line)
{
    std::vector<std::string> fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field.toStdString());
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field.toStdString());
    return fields;
}

// "0.68" -> 68 x 10^-2.
band::Decimal decimalOf(const std::string& text)
{
    band::Decimal value;
    bool fraction = false;
    for (const char c : text) {
        if (c == '.') {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            value.significand = value.significand * 10 + (c - '0');
            if (fraction)
                --value.exponent;
        }
    }
    return value;
}

// The digit and multiplier bands of a value on a four-band part; nothing when it has more
// than two significant digits or a multiplier the table lacks.
std::optional<std::vector<int>> fourBandDigits(band::Decimal value)
{
    value = band::normalised(value);
    while (value.significand < 10 && value.significand > 0) {
        value.significand *= 10;
        --value.exponent;
    }
    if (value.significand > 99 || value.exponent < -2 || value.exponent > 6)
        return std::nullopt;
    return std::vector<int>{static_cast<int>(value.significand / 10),
                            static_cast<int>(value.significand % 10),
                            value.exponent + 2 <= 1 ? 11 - (value.exponent + 2) : value.exponent};
}

struct Photo {
    std::string file;
    std::string source;
    std::vector<int> bands; // empty: value alone
    band::Decimal value;
};

struct Tally {
    int photos = 0;
    int first = 0;
    int topThree = 0;
    int bands = 0;
    int bandsRight = 0;
    int found = 0;
    // Of the photos whose first proposal is wrong: read backwards, with another count of bands
    // (where the label gives its bands), or in other colours.
    int backwards = 0;
    int count = 0;
    int colours = 0;
    std::vector<double> readMs;
    std::vector<double> passMs;
    std::vector<double> wasmReadMs;
    std::vector<double> wasmPassMs;
};

bool right(const vision::Proposal& p, const Photo& photo)
{
    if (!photo.bands.empty()) {
        if (p.bands.size() != photo.bands.size())
            return false;
        for (std::size_t i = 0; i < p.bands.size(); ++i)
            if (indexOf(p.bands[i].colour) != photo.bands[i])
                return false;
        return true;
    }
    return p.value == photo.value;
}

QColor shown(const vision::Rgb& c)
{
    return QColor(vision::srgbOf(c.r), vision::srgbOf(c.g), vision::srgbOf(c.b));
}

void drawTrace(const QImage& photo, const vision::Trace& trace, const vision::Reading& reading,
               const QString& path, const std::string& caption)
{
    const double fit = std::min(1.0, 900.0 / std::max(photo.width(), photo.height()));
    const int w = static_cast<int>(photo.width() * fit), h = static_cast<int>(photo.height() * fit);
    QImage out(std::max(w, 420), h + 150, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(QRectF(0, 0, w, h), photo);
    // What was taken for ground, veiled.
    const vision::Ground& ground = trace.ground;
    if (!ground.map.empty()) {
        QImage veil(ground.width, ground.height, QImage::Format_ARGB32);
        for (int y = 0; y < ground.height; ++y)
            for (int x = 0; x < ground.width; ++x)
                veil.setPixel(x, y, ground.map[vision::indexAt(x, y, ground.width)] ? 0x80000060u : 0u);
        painter.drawImage(QRectF(0, 0, w, h), veil);
    }
    const auto place = [&](double x, double y) {
        return QPointF(((x + 0.5) * trace.scale - 0.5) * fit, ((y + 0.5) * trace.scale - 0.5) * fit);
    };
    for (const vision::Candidate& c : trace.candidates) {
        painter.setPen(QPen(Qt::cyan, 1));
        painter.drawLine(place(c.centre.x - c.axis.x * c.halfLength, c.centre.y - c.axis.y * c.halfLength),
                         place(c.centre.x + c.axis.x * c.halfLength, c.centre.y + c.axis.y * c.halfLength));
    }
    const vision::Candidate& b = trace.profile.body;
    const vision::Point u = b.axis, v{-u.y, u.x};
    const auto corner = [&](double t, double s) {
        return place(b.centre.x + u.x * t + v.x * s, b.centre.y + u.y * t + v.y * s);
    };
    painter.setPen(QPen(Qt::magenta, 1));
    painter.drawPolygon(QPolygonF({corner(-b.halfLength, -b.halfWidth), corner(b.halfLength, -b.halfWidth),
                                   corner(b.halfLength, b.halfWidth), corner(-b.halfLength, b.halfWidth)}));
    if (!reading.proposals.empty())
        for (const vision::BandReading& band : reading.proposals[0].bands) {
            painter.setPen(QPen(Qt::green, 2));
            painter.drawLine(QPointF(band.place.from.x * fit, band.place.from.y * fit),
                             QPointF(band.place.to.x * fit, band.place.to.y * fit));
        }
    const std::vector<vision::ProfileSample>& samples = trace.profile.samples;
    const double across = out.width() / std::max(1.0, static_cast<double>(samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        painter.fillRect(QRectF(static_cast<double>(i) * across, h + 5, across + 1, 40),
                         shown(samples[i].colour));
    painter.fillRect(QRectF(0, h + 50, out.width(), 30), shown(trace.bands.body));
    for (const vision::Run& run : trace.bands.runs) {
        painter.fillRect(QRectF(run.first * across, h + 50, (run.last - run.first + 1) * across, 30),
                         shown(run.colour));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(run.first * across, h + 95), QString::number(run.contrast, 'f', 1));
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(4, h + 100, out.width() - 8, 50), Qt::TextWordWrap,
                     QString::fromStdString(caption));
    painter.end();
    out.save(path);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string percent(int part, int whole)
{
    char text[16];
    std::snprintf(text, sizeof text, "%5.1f %%", whole ? 100.0 * part / whole : 0.0);
    return text;
}

void printRow(const std::string& name, const Tally& t, bool wasm)
{
    std::printf("| %-26s | %6d | %9s | %9s | %9s | %9s | %8.1f ms | %8.2f ms |", name.c_str(), t.photos,
                percent(t.found, t.photos).c_str(), percent(t.first, t.photos).c_str(),
                percent(t.topThree, t.photos).c_str(), percent(t.bandsRight, t.bands).c_str(),
                median(t.readMs), median(t.passMs));
    if (wasm)
        std::printf(" %8.1f ms | %8.2f ms |", median(t.wasmReadMs), median(t.wasmPassMs));
    std::printf("\n");
}

// Each photo's pixels as photo_time reads them: "RGBA <width> <height>\n", then the rows.
bool writeRaw(const QImage& rgba, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("RGBA %1 %2\n").arg(rgba.width()).arg(rgba.height()).toLatin1());
    for (int y = 0; y < rgba.height(); ++y)
        file.write(reinterpret_cast<const char*>(rgba.constScanLine(y)), qint64{4} * rgba.width());
    return file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char** argv)
{
    // Text is drawn on the traces: a platform, though no window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    QString folder = QStringLiteral(ZERELVO_PHOTOS);
    std::vector<std::string> skipped;
    int runs = 3;
    bool verbose = false;
    QString traceFolder;
    QString wasm;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--folder" && i + 1 < args.size())
            folder = args[++i];
        else if (args[i] == "--skip" && i + 1 < args.size())
            skipped.push_back(args[++i].toStdString());
        else if (args[i] == "--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == "--verbose")
            verbose = true;
        else if (args[i] == "--trace" && i + 1 < args.size())
            traceFolder = args[++i];
        else if (args[i] == "--wasm" && i + 1 < args.size())
            wasm = args[++i];
        else {
            std::fputs(
                "usage: photo_bench [--folder DIR] [--skip SOURCE]... [--runs N] [--verbose] [--trace DIR] "
                "[--wasm PHOTO_TIME.js]\n",
                stderr);
            return 2;
        }
    }
    QFile manifest(QDir(folder).filePath("manifest.csv"));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "photo_bench: no manifest.csv in %s\n", qPrintable(folder));
        return 1;
    }
    QTextStream in(&manifest);
    const std::vector<std::string> header = csvFields(in.readLine());
    const auto column = [&](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const std::size_t fileColumn = column("file"), bandsColumn = column("bands"),
                      valueColumn = column("value_ohm");
    std::vector<Photo> photos;
    while (!in.atEnd()) {
        const std::vector<std::string> fields = csvFields(in.readLine());
        if (fields.size() <= std::max({fileColumn, bandsColumn, valueColumn}))
            continue;
        Photo photo;
        photo.file = fields[fileColumn];
        photo.source = photo.file.substr(0, photo.file.find('/'));
        if (std::find(skipped.begin(), skipped.end(), photo.source) != skipped.end())
            continue;
        std::string bands = fields[bandsColumn];
        for (std::size_t start = 0; !bands.empty() && start <= bands.size();) {
            const std::size_t end = std::min(bands.find('-', start), bands.size());
            photo.bands.push_back(colourIndex(bands.substr(start, end - start)));
            start = end + 1;
        }
        photo.value = decimalOf(fields[valueColumn]);
        photos.push_back(photo);
    }

    // The photos decoded for photo_time, in a folder beside it that goes at the end.
    std::optional<QTemporaryDir> raw;
    QStringList rawFiles;
    if (!wasm.isEmpty()) {
        raw.emplace(QFileInfo(wasm).absoluteDir().filePath(QStringLiteral("photo_bench-XXXXXX")));
        if (!raw->isValid()) {
            std::fprintf(stderr, "photo_bench: no folder beside %s for the decoded photos\n",
                         qPrintable(wasm));
            return 1;
        }
    }
    std::map<std::string, Tally> tallies;
    Tally all;
    std::array<std::array<int, 12>, 12> confusion{};
    std::array<int, 12> missed{}; // a labelled colour at a place the first proposal has not
    for (const Photo& photo : photos) {
        QString error;
        const std::optional<QImage> image =
            vision::testing::loadPhoto(QDir(folder).filePath(QString::fromStdString(photo.file)), error);
        if (!image) {
            std::fprintf(stderr, "photo_bench: %s: %s\n", photo.file.c_str(), qPrintable(error));
            return 1;
        }
        const vision::Image view = vision::testing::viewOf(*image);
        if (raw) {
            rawFiles.push_back(raw->filePath(QString::number(rawFiles.size()) + QStringLiteral(".rgba")));
            if (!writeRaw(*image, rawFiles.back())) {
                std::fprintf(stderr, "photo_bench: cannot write %s\n", qPrintable(rawFiles.back()));
                return 1;
            }
        }
        vision::Reading reading;
        std::vector<double> readMs, passMs;
        volatile unsigned sink = 0;
        for (int r = 0; r < runs; ++r) {
            const auto start = std::chrono::steady_clock::now();
            reading = vision::readResistor(view);
            const auto read = std::chrono::steady_clock::now();
            unsigned sum = 0;
            for (int y = 0; y < view.height; ++y) {
                const std::uint8_t* line = view.pixels + y * view.stride;
                for (int x = 0; x < 4 * view.width; ++x)
                    sum += line[x];
            }
            sink = sink + sum;
            const auto pass = std::chrono::steady_clock::now();
            readMs.push_back(std::chrono::duration<double, std::milli>(read - start).count());
            passMs.push_back(std::chrono::duration<double, std::milli>(pass - read).count());
        }
        Tally& tally = tallies[photo.source];
        for (Tally* t : {&tally, &all}) {
            ++t->photos;
            t->readMs.push_back(median(readMs));
            t->passMs.push_back(median(passMs));
        }
        const std::vector<vision::Proposal>& proposals = reading.proposals;
        const bool first = !proposals.empty() && right(proposals[0], photo);
        bool three = false;
        for (std::size_t i = 0; i < proposals.size() && i < 3; ++i)
            three = three || right(proposals[i], photo);
        // Bands compared place by place.
        std::vector<int> expected = photo.bands;
        std::size_t compared = expected.size();
        if (expected.empty())
            if (const std::optional<std::vector<int>> digits = fourBandDigits(photo.value)) {
                expected = *digits;
                compared = 3;
            }
        int bandsRight = 0;
        for (std::size_t i = 0; i < compared; ++i) {
            const bool read = !proposals.empty() && proposals[0].bands.size() >= compared &&
                              (photo.bands.empty() || proposals[0].bands.size() == compared);
            if (read) {
                const int got = indexOf(proposals[0].bands[i].colour);
                ++confusion[static_cast<std::size_t>(expected[i])][static_cast<std::size_t>(got)];
                bandsRight += got == expected[i];
            } else {
                ++missed[static_cast<std::size_t>(expected[i])];
            }
        }
        for (Tally* t : {&tally, &all}) {
            t->first += first;
            t->topThree += three;
            t->bands += static_cast<int>(compared);
            t->bandsRight += bandsRight;
            t->found += !proposals.empty();
        }
        if (!proposals.empty() && !first) {
            std::vector<int> read;
            for (const vision::BandReading& b : proposals[0].bands)
                read.push_back(indexOf(b.colour));
            const bool reversed = !photo.bands.empty() && std::equal(read.rbegin(), read.rend(),
                                                                     photo.bands.begin(), photo.bands.end());
            const bool counted = photo.bands.empty() || read.size() == photo.bands.size();
            for (Tally* t : {&tally, &all}) {
                t->backwards += reversed;
                t->count += !reversed && !counted;
                t->colours += !reversed && counted;
            }
        }
        std::string lines;
        {
            std::string label;
            for (const int b : photo.bands)
                label += std::string(label.empty() ? "" : "-") + kEnglish[static_cast<std::size_t>(b)];
            char line[256];
            std::snprintf(line, sizeof line, "%s %-40s label %s\n",
                          first   ? "OK  "
                          : three ? "TOP3"
                                  : "MISS",
                          photo.file.c_str(),
                          (label.empty() ? vision::testing::ohmText(photo.value) + " ohm" : label).c_str());
            lines += line;
            for (std::size_t i = 0; i < proposals.size() && i < 3; ++i) {
                std::string read;
                for (const vision::BandReading& b : proposals[i].bands)
                    read += std::string(read.empty() ? "" : "-") +
                            kEnglish[static_cast<std::size_t>(indexOf(b.colour))];
                char proposal[256];
                std::snprintf(proposal, sizeof proposal, "       %d. %-40s %s ohm  %.3f\n",
                              static_cast<int>(i + 1), read.c_str(),
                              vision::testing::ohmText(proposals[i].value).c_str(), proposals[i].score);
                lines += proposal;
            }
        }
        if (verbose)
            std::fputs(lines.c_str(), stdout);
        if (!traceFolder.isEmpty() || verbose) {
            vision::Trace trace;
            vision::readResistor(view, std::nullopt, &trace);
            if (verbose) {
                std::printf("       ground:");
                for (const vision::Lab& g : trace.ground.colours)
                    std::printf(" (%.0f %.0f %.0f)", g.l, g.a, g.b);
                const vision::Lab body = vision::labOf(trace.bands.body);
                std::printf(" white %s  body (%.0f %.0f %.0f)\n       runs:",
                            trace.ground.white ? "yes" : "no", body.l, body.a, body.b);
                for (std::size_t r = 0; r < trace.balanced.size(); ++r)
                    std::printf(" [%.1f: %.0f %.0f %.0f]", trace.bands.runs[r].contrast, trace.balanced[r].l,
                                trace.balanced[r].a, trace.balanced[r].b);
                std::printf("\n");
            }
        }
        if (!traceFolder.isEmpty()) {
            vision::Trace trace;
            vision::readResistor(view, std::nullopt, &trace);
            QString name = QString::fromStdString(photo.file);
            name.replace('/', '_');
            drawTrace(*image, trace, reading, QDir(traceFolder).filePath(name + ".png"), lines);
        }
    }

    if (raw) {
        // One run of node over every photo: each line its file, reading and plain pass.
        QProcess node;
        node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        node.start(QStringLiteral(ZERELVO_NODE_RUN),
                   QStringList{wasm, QStringLiteral("--runs"), QString::number(runs)} + rawFiles);
        if (!node.waitForFinished(-1) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0) {
            std::fprintf(stderr, "photo_bench: %s did not read the photos\n", qPrintable(wasm));
            return 1;
        }
        const QStringList lines =
            QString::fromUtf8(node.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        if (lines.size() != rawFiles.size()) {
            std::fprintf(stderr, "photo_bench: %s read %d of %d photos\n", qPrintable(wasm),
                         static_cast<int>(lines.size()), static_cast<int>(rawFiles.size()));
            return 1;
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split(' ');
            Tally& tally = tallies[photos[static_cast<std::size_t>(i)].source];
            for (Tally* t : {&tally, &all}) {
                t->wasmReadMs.push_back(fields.value(1).toDouble());
                t->wasmPassMs.push_back(fields.value(2).toDouble());
            }
        }
    }

    std::printf("| %-26s | %6s | %9s | %9s | %9s | %9s | %11s | %11s |", "photos", "count", "found", "first",
                "top 3", "bands", "reading", "plain pass");
    if (raw)
        std::printf(" %11s | %11s |", "wasm", "wasm pass");
    std::printf("\n|%s|%s|%s|%s|%s|%s|%s|%s|", std::string(28, '-').c_str(), std::string(8, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(13, '-').c_str(), std::string(13, '-').c_str());
    if (raw)
        std::printf("%s|%s|", std::string(13, '-').c_str(), std::string(13, '-').c_str());
    std::printf("\n");
    for (const auto& [source, tally] : tallies)
        printRow(source, tally, raw.has_value());
    printRow("all", all, raw.has_value());

    std::printf("\nFirst proposals that are wrong: read backwards, with another count of bands than "
                "the label's, or in other colours; photos with no proposal.\n\n");
    std::printf("| %-26s | %9s | %9s | %9s | %9s |\n", "photos", "backwards", "count", "colours", "none");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(28, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str(), std::string(11, '-').c_str());
    const auto printWrong = [](const std::string& name, const Tally& t) {
        std::printf("| %-26s | %9d | %9d | %9d | %9d |\n", name.c_str(), t.backwards, t.count, t.colours,
                    t.photos - t.found);
    };
    for (const auto& [source, tally] : tallies)
        printWrong(source, tally);
    printWrong("all", all);

    std::printf("\nColours, labelled (rows) against read by the first proposal (columns); \"none\": "
                "the first proposal has no band there, or none was made.\n\n|        |");
    for (const char* c : kEnglish)
        std::printf(" %6.6s |", c);
    std::printf("   none |\n|--------|");
    for (std::size_t i = 0; i <= kEnglish.size(); ++i)
        std::printf("--------|");
    std::printf("\n");
    for (std::size_t i = 0; i < kEnglish.size(); ++i) {
        std::printf("| %-6.6s |", kEnglish[i]);
        for (std::size_t j = 0; j < kEnglish.size(); ++j)
            std::printf(confusion[i][j] ? " %6d |" : "        |", confusion[i][j]);
        std::printf(missed[i] ? " %6d |\n" : "        |\n", missed[i]);
    }
    return 0;
}
