#include "web/reading_numbers.h"

#include "band/colour_table.h"
#include "band/tolerance.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace web {
namespace {

template <typename T>
std::ptrdiff_t indexIn(std::span<const T> table, const T* item)
{
    return item ? item - table.data() : -1;
}

void put(std::vector<double>& row, vision::Point from, vision::Point to, double halfWidth)
{
    row.insert(row.end(), {from.x, from.y, to.x, to.y, halfWidth});
}

// Reads the row in turn; once it runs short, every read fails and so does the whole.
class Numbers {
public:
    explicit Numbers(std::span<const double> numbers)
        : m_numbers(numbers)
    {
    }

    bool number(double& to)
    {
        if (m_at >= m_numbers.size())
            return false;
        to = m_numbers[m_at++];
        return true;
    }
    // A whole number from low to high.
    bool whole(std::int64_t& to, double low, double high)
    {
        double read = 0;
        if (!number(read) || !(read >= low && read <= high) || std::floor(read) != read)
            return false;
        to = static_cast<std::int64_t>(read);
        return true;
    }
    bool points(vision::Point& from, vision::Point& to, double& halfWidth)
    {
        return number(from.x) && number(from.y) && number(to.x) && number(to.y) && number(halfWidth);
    }
    // An entry of table by its index; nothing for -1 where none is allowed.
    template <typename T>
    bool entry(const T*& to, std::span<const T> table, bool noneAllowed)
    {
        std::int64_t index = 0;
        if (!whole(index, noneAllowed ? -1 : 0, static_cast<double>(table.size()) - 1))
            return false;
        to = index < 0 ? nullptr : &table[static_cast<std::size_t>(index)];
        return true;
    }
    bool done() const { return m_at == m_numbers.size(); }

private:
    std::span<const double> m_numbers;
    std::size_t m_at = 0;
};

} // namespace

std::vector<double> readingNumbers(const vision::Reading& reading)
{
    const std::span<const band::BandColour> colours = band::colourTable();
    std::vector<double> row;
    row.push_back(reading.body ? 1 : 0);
    if (reading.body)
        put(row, reading.body->from, reading.body->to, reading.body->halfWidth);
    row.push_back(static_cast<double>(reading.proposals.size()));
    for (const vision::Proposal& p : reading.proposals) {
        row.insert(row.end(), {static_cast<double>(p.bandCount), static_cast<double>(p.value.significand),
                               static_cast<double>(p.value.exponent),
                               static_cast<double>(indexIn(band::toleranceList(), p.tolerance)), p.score});
        for (const vision::BandReading& b : p.bands) {
            row.insert(row.end(), {static_cast<double>(indexIn(colours, b.colour)), b.score,
                                   static_cast<double>(indexIn(colours, b.runnerUp)), b.runnerUpScore});
            put(row, b.place.from, b.place.to, b.place.halfWidth);
        }
    }
    return row;
}

std::optional<vision::Reading> readingFromNumbers(std::span<const double> numbers)
{
    // A significand a double holds exactly.
    constexpr double kLargest = 9007199254740992.0; // 2^53
    Numbers in(numbers);
    vision::Reading reading;
    std::int64_t hasBody = 0;
    if (!in.whole(hasBody, 0, 1))
        return std::nullopt;
    if (hasBody) {
        vision::Body& body = reading.body.emplace();
        if (!in.points(body.from, body.to, body.halfWidth))
            return std::nullopt;
    }
    std::int64_t count = 0;
    if (!in.whole(count, 0, static_cast<double>(vision::kMaxProposals)))
        return std::nullopt;
    for (std::int64_t i = 0; i < count; ++i) {
        vision::Proposal& p = reading.proposals.emplace_back();
        std::int64_t bandCount = 0;
        std::int64_t exponent = 0;
        if (!in.whole(bandCount, 3, 5) || !in.whole(p.value.significand, 0, kLargest) ||
            !in.whole(exponent, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) ||
            !in.entry(p.tolerance, band::toleranceList(), false) || !in.number(p.score))
            return std::nullopt;
        p.bandCount = static_cast<int>(bandCount);
        p.value.exponent = static_cast<int>(exponent);
        for (std::int64_t b = 0; b < bandCount; ++b) {
            vision::BandReading& band = p.bands.emplace_back();
            if (!in.entry(band.colour, band::colourTable(), false) || !in.number(band.score) ||
                !in.entry(band.runnerUp, band::colourTable(), true) || !in.number(band.runnerUpScore) ||
                !in.points(band.place.from, band.place.to, band.place.halfWidth))
                return std::nullopt;
        }
    }
    if (!in.done())
        return std::nullopt;
    return reading;
}

} // namespace web
