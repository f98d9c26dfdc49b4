#include "vision/profile.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vision {
namespace {

constexpr int kMostSamples = 400;
// Across the body at each step: kAcross samples over the middle three quarters of its width,
// of which the darkest kDarkest (an edge's shade) and the brightest kBrightest (a highlight
// as wide as two fifths of the body) are left out.
constexpr int kAcross = 15;
constexpr double kSpan = 1.5;
constexpr std::size_t kDarkest = 2, kBrightest = 6;

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

Rgb meanOf(const std::vector<Rgb>& colours)
{
    Rgb sum;
    for (const Rgb& c : colours) {
        sum.r += c.r;
        sum.g += c.g;
        sum.b += c.b;
    }
    const float n = static_cast<float>(std::max<std::size_t>(1, colours.size()));
    return {sum.r / n, sum.g / n, sum.b / n};
}

} // namespace

Profile profileOf(const Raster& picture, const Candidate& body)
{
    Profile profile;
    profile.body = body;
    const int count = std::clamp(static_cast<int>(2 * body.halfLength), 8, kMostSamples);
    profile.step = 2 * body.halfLength / count;
    const Point u = body.axis, v{-u.y, u.x};
    std::array<std::pair<double, Rgb>, kAcross> across{};
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) * profile.step - body.halfLength;
        for (int j = 0; j < kAcross; ++j) {
            const double s = body.halfWidth * kSpan * (j - (kAcross - 1) / 2.0) / (kAcross - 1);
            const Rgb p =
                picture.sample(body.centre.x + u.x * t + v.x * s, body.centre.y + u.y * t + v.y * s);
            across[static_cast<std::size_t>(j)] = {0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b, p};
        }
        std::sort(across.begin(), across.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Rgb> kept;
        for (std::size_t j = kDarkest; j + kBrightest < across.size(); ++j)
            kept.push_back(across[j].second);
        ProfileSample sample;
        sample.colour = meanOf(kept);
        sample.lab = labOf(sample.colour);
        sample.spread = labOf(across[kAcross - 1].second).l - labOf(across[1].second).l;
        profile.samples.push_back(sample);
    }
    return profile;
}

Bands bandsOf(const Profile& profile)
{
    Bands bands;
    const std::vector<ProfileSample>& samples = profile.samples;
    const std::size_t n = samples.size();
    // The body's colour: the profile's median, then the mean of what lies near it, twice.
    std::vector<double> ls, as, bs;
    for (const ProfileSample& s : samples) {
        ls.push_back(s.lab.l);
        as.push_back(s.lab.a);
        bs.push_back(s.lab.b);
    }
    Lab body{quantile(ls, 0.5), quantile(as, 0.5), quantile(bs, 0.5)};
    std::vector<double> d(n);
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < n; ++i)
            d[i] = distance(samples[i].lab, body, 0.6);
        const double near = std::max(5.0, 1.5 * quantile(d, 0.4));
        std::vector<Rgb> close;
        std::vector<double> spreads;
        for (std::size_t i = 0; i < n; ++i)
            if (d[i] <= near) {
                close.push_back(samples[i].colour);
                spreads.push_back(samples[i].spread);
            }
        if (close.empty())
            break;
        bands.body = meanOf(close);
        bands.bodySpread = quantile(spreads, 0.5);
        body = labOf(bands.body);
    }
    bands.bodyLab = body;
    for (std::size_t i = 0; i < n; ++i)
        d[i] = distance(samples[i].lab, body, 0.6);
    std::vector<double> smooth(n);
    for (std::size_t i = 0; i < n; ++i)
        smooth[i] = (2 * d[i] + d[i > 0 ? i - 1 : i] + d[i + 1 < n ? i + 1 : i]) / 4;
    const double noise = quantile(smooth, 0.3);
    const double threshold = std::max({7.0, 3 * noise, 0.3 * quantile(smooth, 0.97)});
    const double weak = 0.5 * threshold;
    const auto edge = static_cast<std::size_t>(0.01 * static_cast<double>(n));
    const int narrowest = std::max(2, static_cast<int>(0.012 * static_cast<double>(n)));
    for (std::size_t i = edge; i + edge < n;) {
        if (smooth[i] <= weak) {
            ++i;
            continue;
        }
        std::size_t j = i;
        double peak = 0;
        while (j + edge < n && smooth[j] > weak) {
            peak = std::max(peak, smooth[j]);
            ++j;
        }
        if (static_cast<int>(j - i) >= narrowest) {
            Run run;
            run.first = static_cast<int>(i);
            run.last = static_cast<int>(j - 1);
            run.atEnd = i <= edge || j + edge >= n;
            std::vector<Rgb> core;
            std::vector<double> spreads;
            for (std::size_t k = i; k < j; ++k)
                if (smooth[k] >= 0.7 * peak) {
                    core.push_back(samples[k].colour);
                    spreads.push_back(samples[k].spread);
                }
            run.colour = meanOf(core);
            run.contrast = peak / threshold;
            run.spread = quantile(spreads, 0.5);
            bands.runs.push_back(run);
        }
        i = j;
    }
    return bands;
}

} // namespace vision
