#include "form/series_texts.h"

#include "band/number_format.h"
#include "band/read_back.h"
#include "form/window.h"

#include <string_view>

namespace form {
namespace {

constexpr std::string_view kStandard = " serisinde standart değer";
constexpr std::string_view kNotStandard = " serisinde standart değer değil";
constexpr std::string_view kNearest = "En yakın standart değerler: ";
constexpr std::string_view kAnd = " ve ";
constexpr std::string_view kRange = "Tolerans aralığı: ";
constexpr std::string_view kDash = " – ";
constexpr std::string_view kSentences = ". ";
constexpr std::string_view kTolerance = "± % ";

} // namespace

std::string ohmText(band::Decimal value) { return band::formatDecimal(value) + std::string(band::kOhm); }

std::string seriesNote(const band::SeriesCheck& check)
{
    std::string note(band::seriesName(check.series));
    note += check.standard ? kStandard : kNotStandard;
    note += kSentences;
    if (check.below && check.above) {
        note += kNearest;
        note += band::formatDecimal(*check.below);
        note += kAnd;
        note += ohmText(*check.above);
        note += kSentences;
    }
    note += kRange;
    note += band::formatDecimal(check.range.lowest);
    note += kDash;
    note += ohmText(check.range.highest);
    return note;
}

std::string readBackToolTip(const std::optional<band::SeriesCheck>& check)
{
    return check ? seriesNote(*check) : std::string();
}

std::string readBackDescription(const std::optional<band::SeriesCheck>& check)
{
    std::string description(kReadBackDescription);
    if (check) {
        description += kSentences;
        description += seriesNote(*check);
    }
    return description;
}

std::string valueHint(band::Decimal value, std::optional<band::Series> series)
{
    std::string hint = ohmText(value);
    if (series && band::isStandard(value, *series)) {
        hint += ' ';
        hint += band::seriesName(*series);
    }
    return hint;
}

std::string toleranceHint(const band::ToleranceItem& item)
{
    return std::string(kTolerance) + band::formatDecimal({item.hundredthsOfPercent, -2});
}

} // namespace form
