#include "web/reading_window.h"

#include "form/reading_window.h"
#include "form/skin.h"
#include "web/element.h"
#include "web/json.h"
#include "web/page.h"
#include "web/reading_numbers.h"
#include "web/skin.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace web {
namespace {

// How often the page reads the camera's guide frame, at most: five times a second, so that a
// proposal follows the resistor as it is held, while a frame's reading (some 27 ms for a
// 640 x 480 camera's guide frame, the window shown again included: bench/web/reading_bench.mjs)
// leaves the page room to answer.
constexpr int kLiveReadMs = 200;

const char* kindName(form::ReadingKind kind)
{
    switch (kind) {
    case form::ReadingKind::Photo:
        return "Photo";
    case form::ReadingKind::List:
        return "List";
    case form::ReadingKind::Button:
        return "Button";
    case form::ReadingKind::Label:
        break;
    }
    return "Label";
}

// Place pixels to a hundredth, as the page draws them: "12.35", "-0.50". Written from whole
// hundredths, so that the page carries no C library's printf for it; a place beyond the
// largest picture's many times over (or none: not finite) is no place to draw at, and is 0.
std::string number(double value)
{
    constexpr double kFarthest = 1e9;
    if (!(std::fabs(value) <= kFarthest))
        value = 0;
    const long long hundredths = std::llround(value * 100);
    const unsigned long long magnitude =
        static_cast<unsigned long long>(hundredths < 0 ? -hundredths : hundredths);
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += '.';
    text += static_cast<char>('0' + magnitude / 10 % 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

// A quadrilateral's corners, x and y in turn.
std::string quad(const form::Quad& corners)
{
    std::string text = "[";
    for (const vision::Point& corner : corners) {
        if (text.size() > 1)
            text += ',';
        text += number(corner.x) + ',' + number(corner.y);
    }
    return text + ']';
}

Json description()
{
    Json controls = Json::array();
    for (const form::ReadingEntry& e : form::readingControls())
        controls.push(Json::object()
                          .set("name", e.name)
                          .set("kind", kindName(e.kind))
                          .set("rect", rect(e.rect))
                          .set("text", e.text)
                          .set("labelFor", e.labelFor)
                          .set("accessibleName", e.accessibleName)
                          .set("description", e.description)
                          .set("live", e.live));
    const form::ProposalRowLayout& row = form::kProposalRow;
    namespace skin = form::skin;
    return Json::object()
        .set("title", form::kReadingTitle)
        .set("width", form::kReadingWidth)
        .set("height", form::kReadingHeight)
        .set("controls", controls)
        .set("row", Json::object()
                        .set("height", row.height)
                        .set("padding", row.padding)
                        .set("swatch", row.swatch)
                        .set("swatchGap", row.swatchGap)
                        .set("secondLine", row.secondLine))
        .set("marks", Json::object()
                          .set("colour", cssColour(skin::kPhotoMark))
                          .set("shade", cssColour(skin::kPhotoMarkShade))
                          .set("width", skin::kPhotoMarkWidth)
                          .set("shadeWidth", skin::kPhotoMarkShadeWidth))
        .set("workingSize", vision::kWorkingSize)
        .set("liveReadMs", kLiveReadMs);
}

} // namespace

void ReadingWindow::open()
{
    m_open = true;
    m_reading = {};
    m_view = {};
    m_chosen.reset();
    m_width = m_height = 0;
    m_guide.reset();
    page::openReading(description());
    show(form::kStartLine);
}

void ReadingWindow::read(int width, int height, bool camera)
{
    if (!m_open)
        return;
    if (width <= 0 || height <= 0)
        return failed(false);
    // A camera's guide frame alone is read, and the places found in it moved back on the
    // whole frame.
    const vision::Rect guide = camera ? form::guideFrame(width, height) : vision::Rect{0, 0, width, height};
    std::optional<vision::Reading> read =
        readingFromNumbers(page::readPicture(guide.x, guide.y, guide.width, guide.height, camera));
    if (!read)
        return failed(false);
    m_reading = std::move(*read);
    m_width = width;
    m_height = height;
    m_guide.reset();
    if (camera) {
        m_guide = guide;
        const auto moved = [&](vision::Point& p) {
            p.x += guide.x;
            p.y += guide.y;
        };
        if (m_reading.body) {
            moved(m_reading.body->from);
            moved(m_reading.body->to);
        }
        for (vision::Proposal& proposal : m_reading.proposals)
            for (vision::BandReading& band : proposal.bands) {
                moved(band.place.from);
                moved(band.place.to);
            }
    }
    m_view = form::readingView(m_reading);
    // A camera's reading keeps the row chosen while it follows the resistor.
    if (m_view.proposals.empty())
        m_chosen.reset();
    else if (!camera || !m_chosen)
        m_chosen = 0;
    else
        m_chosen = std::min(*m_chosen, m_view.proposals.size() - 1);
    show(camera && m_view.proposals.empty() ? form::kCameraLine : std::string_view());
}

void ReadingWindow::failed(bool camera) { failedWith(camera ? form::kNoCameraLine : form::kUnreadableLine); }

void ReadingWindow::readerFailed() { failedWith(form::kNoReaderLine); }

void ReadingWindow::failedWith(std::string_view line)
{
    if (!m_open)
        return;
    m_reading = {};
    m_view = {};
    m_chosen.reset();
    m_width = m_height = 0;
    m_guide.reset();
    show(line);
}

void ReadingWindow::choose(int index)
{
    if (!m_open || index < 0 || static_cast<std::size_t>(index) >= m_view.proposals.size())
        return;
    m_chosen = static_cast<std::size_t>(index);
    show({});
}

void ReadingWindow::use()
{
    if (!m_open || !m_chosen || *m_chosen >= m_view.proposals.size())
        return;
    const std::optional<form::ProposalUse> chosen = m_view.proposals[*m_chosen].use;
    if (!chosen)
        return;
    close();
    m_host.use(*chosen);
}

void ReadingWindow::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_reading = {};
    m_view = {};
    page::closeReading();
}

void ReadingWindow::show(std::string_view line)
{
    const form::ReadingState state = form::readingState(m_view, m_chosen);
    Json proposals = Json::array();
    for (const form::ProposalView& p : m_view.proposals) {
        Json bands = Json::array();
        for (const form::ProposalBand& b : p.bands)
            bands.push(Json::object()
                           .set("colour", cssColour(b.colour->colour))
                           .set("runnerUp", b.runnerUp ? cssColour(b.runnerUp->colour) : std::string())
                           .set("name", b.name));
        proposals.push(Json::object()
                           .set("bands", bands)
                           .set("summary", p.summary)
                           .set("names", p.names)
                           .set("spoken", p.spoken)
                           .set("whyNot", p.whyNot));
    }
    // Before the first picture, and where the camera finds nothing, the window's own line.
    const bool nothingYet = !line.empty();
    Json shown = Json::object()
                     .set("proposals", proposals)
                     .set("chosen", m_chosen ? static_cast<int>(*m_chosen) : -1)
                     .set("line", nothingYet ? line : std::string_view(state.line))
                     .set("hint", line == form::kStartLine ? std::string_view() : state.hint)
                     .set("canUse", state.canUse);
    if (m_width > 0) {
        const form::Rect place = form::findReading(form::kPhoto)->rect;
        const form::PhotoMarks marks =
            form::photoMarks(m_reading, m_chosen, m_width, m_height, place, m_guide);
        Json bands = Json::array();
        for (const form::Quad& band : marks.bands)
            bands.push(Json::raw(quad(band)));
        shown.set("photo", Json::object()
                               .set("width", m_width)
                               .set("height", m_height)
                               .set("left", Json::raw(number(marks.photoTopLeft.x)))
                               .set("top", Json::raw(number(marks.photoTopLeft.y)))
                               .set("scale", Json::raw(number(marks.photoScale)))
                               .set("body", Json::raw(marks.body ? quad(*marks.body) : "null"))
                               .set("bands", bands)
                               .set("guide", Json::raw(marks.guide ? quad(*marks.guide) : "null")));
    }
    page::reading(shown);
}

} // namespace web
