#include "form/reading.h"

#include "band/band_code.h"
#include "band/series.h"
#include "band/tolerance.h"
#include "form/band_menu.h"
#include "form/series_texts.h"
#include "form/value_rules.h"

#include <algorithm>
#include <cmath>

namespace form {
namespace {

constexpr std::string_view kOr = " ya da ";
constexpr std::string_view kNamesApart = ", ";
constexpr std::string_view kSummaryApart = " · ";
constexpr std::string_view kNothingFound = "Fotoğrafta direnç bulunamadı.";
constexpr std::string_view kHint = "Tek bir direnci düz, açık renkli bir zemine koyun ve gövdesi fotoğrafın "
                                   "enine uzanacak biçimde yakından çekin.";
constexpr std::string_view kWholeNumbers = "Değer alanı yalnızca tam sayı alır: ";
constexpr std::string_view kTooManyDigits = "Değer alanı en çok 8 rakam alır: ";
constexpr std::string_view kCannotShow = " sayfada gösterilemez.";

// The value field and selector of the page with this many digit bands.
struct PageFields {
    std::string_view valueField;
    std::string_view selector;
};
std::optional<PageFields> pageWith(std::size_t digitBands)
{
    for (const SettableBand& first : settableBands()) {
        const std::span<const SettableBand> bands = settableBands(first.valueField);
        const auto digits = static_cast<std::size_t>(std::count_if(
            bands.begin(), bands.end(), [](const SettableBand& b) { return b.role == BandRole::Digit; }));
        if (digits == digitBands)
            return PageFields{first.valueField, first.selector};
    }
    return std::nullopt;
}

// The text the page's encoder codes as these digits and multiplier; nothing where none does.
template <std::size_t N>
std::optional<std::string> valueTextOf(const vision::Proposal& proposal)
{
    band::Code<N> code;
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<int> digit = proposal.bands[i].colour->digit;
        if (!digit)
            return std::nullopt;
        code.digits[i] = *digit;
    }
    const std::optional<int> power = band::powerOf(*proposal.bands[N].colour);
    if (!power)
        return std::nullopt;
    code.power = *power;
    return band::valueText(code, kValueMaxCharacters);
}

bool isWhole(band::Decimal value)
{
    const band::Decimal plain = band::normalised(value);
    return plain.exponent >= 0;
}

ProposalBand bandOf(const vision::BandReading& reading)
{
    ProposalBand shown{reading.colour, nullptr, std::string(reading.colour->name)};
    if (reading.runnerUp && reading.runnerUpScore >= kUnsureRunnerUpShare * reading.score) {
        shown.runnerUp = reading.runnerUp;
        shown.name += kOr;
        shown.name += reading.runnerUp->name;
    }
    return shown;
}

// The rectangle of a stretch of an axis, halfWidth either side of it.
Quad quadOf(const vision::Point& from, const vision::Point& to, double halfWidth)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const double nx = length > 0 ? -dy / length * halfWidth : 0;
    const double ny = length > 0 ? dx / length * halfWidth : halfWidth;
    return {vision::Point{from.x + nx, from.y + ny}, vision::Point{to.x + nx, to.y + ny},
            vision::Point{to.x - nx, to.y - ny}, vision::Point{from.x - nx, from.y - ny}};
}

} // namespace

Sureness surenessOf(double score)
{
    if (score >= kSureScore)
        return Sureness::Sure;
    return score >= kLikelyScore ? Sureness::Likely : Sureness::Unsure;
}

std::string_view surenessText(Sureness sureness)
{
    switch (sureness) {
    case Sureness::Sure:
        return "emin";
    case Sureness::Likely:
        return "olası";
    case Sureness::Unsure:
        break;
    }
    return "belirsiz";
}

ProposalView proposalView(const vision::Proposal& proposal)
{
    ProposalView view;
    for (const vision::BandReading& reading : proposal.bands) {
        if (!view.names.empty())
            view.names += kNamesApart;
        view.bands.push_back(bandOf(reading));
        view.names += view.bands.back().name;
    }
    view.value = ohmText(proposal.value);
    view.tolerance = toleranceHint(*proposal.tolerance);
    if (band::isStandard(proposal.value, proposal.tolerance->series))
        view.series = band::seriesName(proposal.tolerance->series);
    view.sureness = surenessOf(proposal.score);

    std::vector<std::string_view> facts{view.value, view.tolerance};
    if (!view.series.empty())
        facts.push_back(view.series);
    facts.push_back(surenessText(view.sureness));
    view.spoken = view.names + ": ";
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (i > 0) {
            view.summary += kSummaryApart;
            view.spoken += kNamesApart;
        }
        view.summary += facts[i];
        view.spoken += facts[i];
    }

    // Three bands are two digits and a multiplier, as four are with their tolerance band.
    const std::size_t digits = proposal.bandCount == 5 ? 3 : 2;
    const std::optional<PageFields> page = pageWith(digits);
    std::optional<std::string> text;
    if (page && proposal.bands.size() > digits)
        text = digits == 3 ? valueTextOf<3>(proposal) : valueTextOf<2>(proposal);
    if (text) {
        view.use = ProposalUse{page->valueField, std::move(*text), page->selector, proposal.tolerance->text};
    } else {
        view.whyNot = std::string(isWhole(proposal.value) ? kTooManyDigits : kWholeNumbers) + view.value +
                      std::string(kCannotShow);
    }
    return view;
}

ReadingView readingView(const vision::Reading& reading)
{
    ReadingView view;
    for (const vision::Proposal& proposal : reading.proposals) {
        if (view.proposals.size() == vision::kMaxProposals)
            break;
        view.proposals.push_back(proposalView(proposal));
    }
    return view;
}

ReadingState readingState(const ReadingView& view, std::optional<std::size_t> chosen)
{
    if (view.proposals.empty())
        return {std::string(kNothingFound), kHint, false};
    if (!chosen || *chosen >= view.proposals.size())
        return {};
    const ProposalView& proposal = view.proposals[*chosen];
    return {proposal.whyNot, {}, proposal.use.has_value()};
}

vision::Rect guideFrame(int width, int height)
{
    const int across = width * 7 / 8;
    const int down = height / 3;
    return {(width - across) / 2, (height - down) / 2, across, down};
}

PhotoMarks photoMarks(const vision::Reading& reading, std::optional<std::size_t> chosen, int photoWidth,
                      int photoHeight, const Rect& place, std::optional<vision::Rect> guide)
{
    PhotoMarks marks;
    if (photoWidth <= 0 || photoHeight <= 0)
        return marks;
    marks.photoScale = std::min(static_cast<double>(place.width) / photoWidth,
                                static_cast<double>(place.height) / photoHeight);
    marks.photoTopLeft = {(place.width - photoWidth * marks.photoScale) / 2,
                          (place.height - photoHeight * marks.photoScale) / 2};
    const auto onPlace = [&](Quad quad) {
        for (vision::Point& corner : quad)
            corner = {marks.photoTopLeft.x + corner.x * marks.photoScale,
                      marks.photoTopLeft.y + corner.y * marks.photoScale};
        return quad;
    };
    if (reading.body)
        marks.body = onPlace(quadOf(reading.body->from, reading.body->to, reading.body->halfWidth));
    const std::size_t shown = chosen.value_or(0);
    if (shown < reading.proposals.size())
        for (const vision::BandReading& band : reading.proposals[shown].bands)
            marks.bands.push_back(onPlace(quadOf(band.place.from, band.place.to, band.place.halfWidth)));
    if (guide) {
        const double left = guide->x;
        const double top = guide->y;
        const double right = left + guide->width;
        const double bottom = top + guide->height;
        marks.guide = onPlace(Quad{vision::Point{left, top}, vision::Point{right, top},
                                   vision::Point{right, bottom}, vision::Point{left, bottom}});
    }
    return marks;
}

} // namespace form
