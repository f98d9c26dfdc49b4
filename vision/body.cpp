#include "vision/body.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace vision {
namespace {

constexpr int kDetectionSize = 640; // finding the body needs no more pixels than this a side
constexpr int kClusters = 6;
constexpr std::size_t kMostCandidates = 6;
constexpr double kBorder = 0.04; // the frame's edge: this share of each side
constexpr double kNearlyAsWide = 0.75;
constexpr std::size_t kSampled = 20000; // pixels sampled for the ground's colours

std::vector<Lab> labsOf(const Raster& raster)
{
    std::vector<Lab> labs(raster.pixels.size());
    std::transform(raster.pixels.begin(), raster.pixels.end(), labs.begin(),
                   [](const Rgb& p) { return labOf(p); });
    return labs;
}

// Each pixel the mean of the three by three around it (those on the picture).
Raster smoothed(const Raster& raster)
{
    Raster out = raster;
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x) {
            Rgb sum;
            float n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < raster.width && y + dy < raster.height) {
                        const Rgb& p = raster.at(x + dx, y + dy);
                        sum.r += p.r;
                        sum.g += p.g;
                        sum.b += p.b;
                        n += 1;
                    }
            out.pixels[indexAt(x, y, raster.width)] = {sum.r / n, sum.g / n, sum.b / n};
        }
    return out;
}

int nearest(const std::vector<Lab>& centres, const Lab& colour)
{
    int best = 0;
    double bestDistance = 1e300;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const double d = distance(colour, centres[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// k-means in Lab over the sample, seeded by the farthest point each time from the edge's mean
// colour: deterministic, and a small body colour gets a centre of its own.
std::vector<Lab> clusters(const std::vector<Lab>& sample, const std::vector<Lab>& border)
{
    Lab edge;
    for (const Lab& c : border) {
        edge.l += c.l / static_cast<double>(border.size());
        edge.a += c.a / static_cast<double>(border.size());
        edge.b += c.b / static_cast<double>(border.size());
    }
    std::vector<Lab> centres{edge};
    std::vector<double> far(sample.size(), 1e300);
    while (centres.size() < kClusters) {
        std::size_t farthest = 0;
        for (std::size_t i = 0; i < sample.size(); ++i) {
            far[i] = std::min(far[i], distance(sample[i], centres.back()));
            if (far[i] > far[farthest])
                farthest = i;
        }
        if (far[farthest] < 4) // no colour left that is not already near a centre
            break;
        centres.push_back(sample[farthest]);
    }
    for (int iteration = 0; iteration < 10; ++iteration) {
        std::vector<Lab> sums(centres.size());
        std::vector<double> counts(centres.size());
        for (const Lab& c : sample) {
            const auto k = static_cast<std::size_t>(nearest(centres, c));
            sums[k].l += c.l;
            sums[k].a += c.a;
            sums[k].b += c.b;
            counts[k] += 1;
        }
        for (std::size_t k = 0; k < centres.size(); ++k)
            if (counts[k] > 0)
                centres[k] = {sums[k].l / counts[k], sums[k].a / counts[k], sums[k].b / counts[k]};
    }
    return centres;
}

bool onBorder(int x, int y, int width, int height)
{
    const int bx = std::max(1, static_cast<int>(width * kBorder)),
              by = std::max(1, static_cast<int>(height * kBorder));
    return x < bx || y < by || x >= width - bx || y >= height - by;
}

struct Mask {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> on;
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && on[indexAt(x, y, width)];
    }
};

// Chamfer distance to the nearest pixel off the mask, in thirds of a pixel (3-4 weights).
// Worked on a copy with a border of one pixel off the mask all round, so that no step checks
// the edge; returned in the mask's own rows.
std::vector<int> chamferOf(const Mask& mask)
{
    const int w = mask.width, h = mask.height;
    const std::size_t stride = static_cast<std::size_t>(w) + 2;
    std::vector<int> d(stride * (static_cast<std::size_t>(h) + 2));
    constexpr int kFar = 1 << 28;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            d[(static_cast<std::size_t>(y) + 1) * stride + static_cast<std::size_t>(x) + 1] =
                mask.on[indexAt(x, y, w)] ? kFar : 0;
    for (std::size_t y = 1; y <= static_cast<std::size_t>(h); ++y)
        for (std::size_t i = y * stride + 1, end = i + static_cast<std::size_t>(w); i < end; ++i)
            if (d[i]) {
                const int a = std::min(d[i - 1], d[i - stride]) + 3;
                const int b = std::min(d[i - stride - 1], d[i - stride + 1]) + 4;
                d[i] = std::min({d[i], a, b});
            }
    for (std::size_t y = static_cast<std::size_t>(h); y >= 1; --y)
        for (std::size_t i = y * stride + static_cast<std::size_t>(w), end = y * stride; i > end; --i)
            if (d[i]) {
                const int a = std::min(d[i + 1], d[i + stride]) + 3;
                const int b = std::min(d[i + stride + 1], d[i + stride - 1]) + 4;
                d[i] = std::min({d[i], a, b});
            }
    std::vector<int> out(mask.on.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(d.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y) + 1) * stride + 1),
                    w, out.begin() + static_cast<std::ptrdiff_t>(indexAt(0, y, w)));
    return out;
}

// The same in pixels.
std::vector<double> depthOf(const Mask& mask)
{
    const std::vector<int> thirds = chamferOf(mask);
    std::vector<double> out(thirds.size());
    std::transform(thirds.begin(), thirds.end(), out.begin(), [](int v) { return v / 3.0; });
    return out;
}

// The mask less what lies within by pixels of its edge (the picture's edge counts as off the
// mask), and the mask with what lies within by pixels of it added: by the chamfer distance.
Mask shrunk(const Mask& mask, int by)
{
    const std::vector<int> thirds = chamferOf(mask);
    Mask out = mask;
    for (std::size_t i = 0; i < thirds.size(); ++i)
        out.on[i] = thirds[i] > 3 * by ? 1 : 0;
    return out;
}

Mask grown(const Mask& mask, int by)
{
    Mask inverse = mask;
    for (unsigned char& on : inverse.on)
        on = on ? 0 : 1;
    Mask out = shrunk(inverse, by);
    for (unsigned char& on : out.on)
        on = on ? 0 : 1;
    return out;
}

// The pixels of one connected part of the mask at least deep from its edge, and whether it
// reaches the picture's edge.
struct Region {
    std::vector<int> pixels; // indices into the mask
    double depth = 0;        // the greatest
    bool touchesEdge = false;
};

std::vector<Region> regionsOf(const Mask& mask, const std::vector<double>& depth, double least)
{
    std::vector<unsigned char> seen(mask.on.size());
    std::vector<Region> regions;
    std::vector<int> stack;
    const auto deep = [&](std::size_t i) { return mask.on[i] && depth[i] >= least; };
    for (std::size_t start = 0; start < mask.on.size(); ++start) {
        if (!deep(start) || seen[start])
            continue;
        Region region;
        stack.push_back(static_cast<int>(start));
        seen[start] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            region.pixels.push_back(i);
            region.depth = std::max(region.depth, depth[static_cast<std::size_t>(i)]);
            const int x = i % mask.width, y = i / mask.width;
            if (onBorder(x, y, mask.width, mask.height))
                region.touchesEdge = true;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next)
                if (n[0] >= 0 && n[1] >= 0 && n[0] < mask.width && n[1] < mask.height) {
                    const auto j = indexAt(n[0], n[1], mask.width);
                    if (deep(j) && !seen[j]) {
                        seen[j] = 1;
                        stack.push_back(static_cast<int>(j));
                    }
                }
        }
        regions.push_back(std::move(region));
    }
    return regions;
}

// The body of a core: its long axis, its length along that axis and its width, the core
// having lost depthLost of the body all round.
std::optional<Candidate> bodyOf(const Region& region, int width, double depthLost)
{
    const double n = static_cast<double>(region.pixels.size());
    if (n < 3)
        return std::nullopt;
    double mx = 0, my = 0;
    for (const int i : region.pixels) {
        mx += i % width;
        my += static_cast<double>(i / width);
    }
    mx /= n;
    my /= n;
    double sxx = 0, sxy = 0, syy = 0;
    for (const int i : region.pixels) {
        const double dx = i % width - mx, dy = static_cast<double>(i / width) - my;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
    Candidate body;
    body.axis = {std::cos(angle), std::sin(angle)};
    double low = 0, high = 0;
    for (const int i : region.pixels) {
        const double t = (i % width - mx) * body.axis.x + (static_cast<double>(i / width) - my) * body.axis.y;
        low = std::min(low, t);
        high = std::max(high, t);
    }
    body.halfLength = 0.5 * (high - low) + depthLost;
    body.centre = {mx + body.axis.x * 0.5 * (high + low), my + body.axis.y * 0.5 * (high + low)};
    body.halfWidth = region.depth;
    return body;
}

// The widest gap a closing bridges, and the thickest lead an opening removes: some 1 % of the
// picture's side.
int gapOf(const Raster& small)
{
    return std::max(1, static_cast<int>(std::lround(0.006 * std::max(small.width, small.height))));
}

Candidate scaled(Candidate c, double by)
{
    c.centre = {(c.centre.x + 0.5) * by - 0.5, (c.centre.y + 0.5) * by - 0.5};
    c.halfLength *= by;
    c.halfWidth *= by;
    return c;
}

Candidate across(double x, double y, double width, double height)
{
    Candidate c;
    c.centre = {x + width / 2 - 0.5, y + height / 2 - 0.5};
    if (width >= height) {
        c.axis = {1, 0};
        c.halfLength = width / 2;
        c.halfWidth = height / 4;
    } else {
        c.axis = {0, 1};
        c.halfLength = height / 2;
        c.halfWidth = width / 4;
    }
    return c;
}

} // namespace

bool Ground::isGround(double x, double y) const
{
    const int mx = std::clamp(static_cast<int>((x + 0.5) / scale), 0, width - 1);
    const int my = std::clamp(static_cast<int>((y + 0.5) / scale), 0, height - 1);
    return map.empty() || map[indexAt(mx, my, width)];
}

double offGround(const Ground& ground, const Lab& colour)
{
    double d = 1e300;
    for (const Lab& g : ground.colours)
        d = std::min(d, distance(colour, g, 0.5));
    return d;
}

Ground groundOf(const Raster& picture)
{
    const Raster small = scaledDown(picture, kDetectionSize);
    const std::size_t pixels = small.pixels.size();
    // The ground's colours are found on a regular sample of some 20,000 pixels, and its edge's.
    const std::size_t step = std::max<std::size_t>(1, pixels / kSampled);
    std::vector<Lab> labs;
    std::vector<std::size_t> sampledAt;
    for (std::size_t i = 0; i < pixels; i += step) {
        labs.push_back(labOf(small.pixels[i]));
        sampledAt.push_back(i);
    }
    std::vector<Lab> border;
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            if (onBorder(x, y, small.width, small.height))
                border.push_back(labOf(small.pixels[indexAt(x, y, small.width)]));
    const std::vector<Lab> centres = clusters(labs, border);
    std::vector<double> area(centres.size()), edge(centres.size());
    for (const Lab& c : labs)
        area[static_cast<std::size_t>(nearest(centres, c))] += 1.0 / static_cast<double>(labs.size());
    for (const Lab& c : border)
        edge[static_cast<std::size_t>(nearest(centres, c))] += 1.0 / static_cast<double>(border.size());
    std::vector<std::size_t> order(centres.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return area[a] > area[b]; });
    Ground ground;
    for (const std::size_t k : order)
        if (area[k] >= 0.2 || (edge[k] >= 0.5 && area[k] >= 0.1))
            ground.colours.push_back(centres[k]);
    // Where the ground is: pixels of one of its colours that, with their neighbours of the
    // same colour, reach the picture's edge or cover much of it. A body of the same colour as
    // a panel's frame, or as a board's holes, lies as an island of that colour in another,
    // and is no ground, though the other colour joins it to the frame.
    ground.width = small.width;
    ground.height = small.height;
    ground.scale = small.scale / picture.scale;
    ground.map.assign(pixels, 0);
    // Of the picture smoothed over three pixels, so that noise leaves no holes in it; each
    // colour's mask opened, so that a lead of the frame's colour does not join the body to it.
    const std::vector<Lab> smooth = labsOf(smoothed(small));
    const int opening = gapOf(small);
    std::vector<unsigned char> seen(pixels);
    std::vector<int> stack, part;
    for (const Lab& colour : ground.colours) {
        Mask like{small.width, small.height, std::vector<unsigned char>(pixels)};
        const double near = ground.threshold * ground.threshold;
        for (std::size_t i = 0; i < pixels; ++i) {
            const double dl = 0.5 * (smooth[i].l - colour.l), da = smooth[i].a - colour.a,
                         db = smooth[i].b - colour.b;
            like.on[i] = dl * dl + da * da + db * db <= near ? 1 : 0;
        }
        like = grown(shrunk(like, opening), opening);
        std::fill(seen.begin(), seen.end(), 0);
        for (std::size_t start = 0; start < pixels; ++start) {
            if (seen[start] || !like.on[start])
                continue;
            part.clear();
            bool edgeReached = false;
            stack.push_back(static_cast<int>(start));
            seen[start] = 1;
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                part.push_back(i);
                const int x = i % small.width, y = i / small.width;
                edgeReached = edgeReached || onBorder(x, y, small.width, small.height);
                const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& n : next)
                    if (n[0] >= 0 && n[1] >= 0 && n[0] < small.width && n[1] < small.height) {
                        const std::size_t j = indexAt(n[0], n[1], small.width);
                        if (!seen[j] && like.on[j]) {
                            seen[j] = 1;
                            stack.push_back(static_cast<int>(j));
                        }
                    }
            }
            if (edgeReached || static_cast<double>(part.size()) >= 0.05 * static_cast<double>(pixels))
                for (const int i : part)
                    ground.map[static_cast<std::size_t>(i)] = 1;
        }
    }
    // A white or grey ground: light, and of little colour; its brightest cluster is white.
    const Lab* white = nullptr;
    for (const Lab& g : ground.colours)
        if (g.l > 55 && chromaOf(g) < 22 && (!white || g.l > white->l))
            white = &g;
    if (white) {
        Rgb sum;
        double n = 0;
        for (std::size_t k = 0; k < labs.size(); ++k)
            if (distance(labs[k], *white) < 8) {
                const Rgb& p = small.pixels[sampledAt[k]];
                sum.r += p.r;
                sum.g += p.g;
                sum.b += p.b;
                n += 1;
            }
        if (n > 0)
            ground.white = Rgb{static_cast<float>(sum.r / n), static_cast<float>(sum.g / n),
                               static_cast<float>(sum.b / n)};
    }
    return ground;
}

std::vector<Candidate> findBodies(const Raster& picture, const Ground& ground, std::optional<Rect> guide)
{
    const Raster small = scaledDown(picture, kDetectionSize);
    const double up = small.scale / picture.scale;
    Mask mask{small.width, small.height, std::vector<unsigned char>(ground.map.size())};
    for (std::size_t i = 0; i < mask.on.size(); ++i)
        mask.on[i] = ground.map[i] ? 0 : 1;
    // Closed, so that a band of the ground's colour (or a highlight as light as it) does not
    // cut the body up: over a gap of some 1 % of the picture's side; then opened, so that
    // specks go.
    const int closing = gapOf(small);
    mask = grown(shrunk(shrunk(grown(mask, closing), closing), 1), 1);
    const std::vector<double> depth = depthOf(mask);
    struct Scored {
        Candidate candidate;
        double score;
    };
    std::vector<Scored> found;
    const double area = static_cast<double>(small.width) * small.height;
    // The body is the thick part of whatever it touches (leads, a lead's shadow, the edge of a
    // panel): its core stands apart once the mask is cut at some depth. Each depth's parts
    // that keep off the picture's edge are candidates.
    for (const double least : {1.5, 2.5, 4.0, 6.0, 9.0, 14.0, 21.0}) {
        for (const Region& region : regionsOf(mask, depth, least)) {
            if (region.touchesEdge || static_cast<double>(region.pixels.size()) < 12 ||
                region.depth < 1.5 * least)
                continue;
            const std::optional<Candidate> body = bodyOf(region, small.width, least);
            if (!body || body->halfLength > 0.5 * std::max(small.width, small.height))
                continue;
            const double elongation = body->halfLength / std::max(1.0, body->halfWidth);
            if (elongation < 1.4 || elongation > 8 || static_cast<double>(region.pixels.size()) > 0.5 * area)
                continue;
            // A body is some two to five times as long as it is thick; the larger the better.
            const double shape = std::abs(std::log(elongation / 3));
            const bool same = std::any_of(found.begin(), found.end(), [&](const Scored& f) {
                const Candidate& c = f.candidate;
                return std::hypot(c.centre.x / up - body->centre.x, c.centre.y / up - body->centre.y) <
                           body->halfWidth &&
                       std::abs(c.axis.x * body->axis.x + c.axis.y * body->axis.y) > 0.95;
            });
            if (!same)
                found.push_back({scaled(*body, up), std::log(body->halfLength * body->halfWidth) - shape});
        }
    }
    std::sort(found.begin(), found.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < found.size() && i < kMostCandidates; ++i)
        candidates.push_back(found[i].candidate);
    if (guide) {
        // Whatever of the frame lies on the picture; a frame off it, or of no size, is none.
        const double s = 1 / picture.scale;
        const double left = std::max(0.0, guide->x * s), top = std::max(0.0, guide->y * s);
        const double right =
            std::min<double>(picture.width, (static_cast<double>(guide->x) + guide->width) * s);
        const double bottom =
            std::min<double>(picture.height, (static_cast<double>(guide->y) + guide->height) * s);
        if (right - left >= 8 && bottom - top >= 4)
            candidates.push_back(across(left, top, right - left, bottom - top));
    }
    // A picture twice as long as it is high is a crop of the body (a photo of a scene is
    // seldom wider than 16:9); any picture is, where nothing else looks like a body.
    const double aspect = static_cast<double>(std::max(picture.width, picture.height)) /
                          std::max(1, std::min(picture.width, picture.height));
    if (aspect >= 1.9 || candidates.empty()) {
        Candidate whole = across(0, 0, picture.width, picture.height);
        whole.halfLength *= 0.98;
        whole.wholePicture = true;
        if (aspect >= 1.9)
            candidates.insert(candidates.begin(), whole);
        else
            candidates.push_back(whole);
    }
    return candidates;
}

std::optional<Candidate> refined(const Raster& picture, const Ground& ground, const Candidate& candidate)
{
    if (candidate.wholePicture)
        return candidate;
    if (!(candidate.halfLength >= 2 && candidate.halfWidth >= 1))
        return std::nullopt;
    const Point u = candidate.axis, v{-u.y, u.x};
    // Far enough along for a candidate that is half a body, cut by a band of the ground's colour.
    const double reachT = 2.6 * candidate.halfLength + 2, reachS = 2.0 * candidate.halfWidth + 2;
    const int steps = static_cast<int>(reachT);
    const int across = std::max(2, static_cast<int>(reachS));
    // At each step along the axis, how far across the body reaches each way from the axis.
    std::vector<double> widths;
    std::vector<double> middles;
    // A highlight as light as the ground, or a band of its colour, is stepped over: the body
    // reaches as far as its last pixel off the ground before a gap of a fifth of its width.
    const int gapAllowed = std::max(2, static_cast<int>(0.4 * candidate.halfWidth));
    const auto reach = [&](int t, double sign) {
        int last = 0, gap = 0;
        for (int s = 0; s <= across && gap <= gapAllowed; ++s) {
            const Rgb p = picture.sample(candidate.centre.x + u.x * t + sign * v.x * s,
                                         candidate.centre.y + u.y * t + sign * v.y * s);
            const double x = candidate.centre.x + u.x * t + sign * v.x * s,
                         y = candidate.centre.y + u.y * t + sign * v.y * s;
            if (ground.isGround(x, y) && offGround(ground, labOf(p)) <= ground.threshold) {
                ++gap;
            } else {
                last = s;
                gap = 0;
            }
        }
        return last;
    };
    for (int t = -steps; t <= steps; ++t) {
        const int up = reach(t, 1), down = reach(t, -1);
        widths.push_back(up + down + 1.0);
        middles.push_back((up - down) / 2.0);
    }
    // The body's full width: the widest that holds, as a median, over a stretch as long as the
    // body is thick, within the candidate's own length (which may run on along its leads to
    // whatever they touch); of the stretches nearly as wide, the one nearest the candidate's
    // middle, where the walk out to the body's ends starts.
    const int window = std::max(3, static_cast<int>(2 * candidate.halfWidth));
    const int own = std::min(steps, static_cast<int>(candidate.halfLength));
    std::vector<double> held;
    std::vector<double> stretch;
    for (int c = -own; c <= own; ++c) {
        stretch.clear();
        for (int t = c - window / 2; t <= c + window / 2; ++t)
            if (t >= -steps && t <= steps)
                stretch.push_back(widths[static_cast<std::size_t>(t + steps)]);
        const auto half = static_cast<std::ptrdiff_t>(stretch.size() / 2);
        std::nth_element(stretch.begin(), stretch.begin() + half, stretch.end());
        held.push_back(stretch[static_cast<std::size_t>(half)]);
    }
    const double widest = *std::max_element(held.begin(), held.end());
    double full = 0;
    auto middle = static_cast<std::size_t>(steps);
    for (int c = 0; c <= own && full == 0; ++c)
        for (const int at : {-c, c})
            if (full == 0 && held[static_cast<std::size_t>(at + own)] >= kNearlyAsWide * widest) {
                full = held[static_cast<std::size_t>(at + own)];
                middle = static_cast<std::size_t>(at + steps);
            }
    if (full < 3)
        return std::nullopt;
    std::size_t first = middle, last = middle;
    const double least = 0.55 * full;
    // Out from the middle until the width falls to a lead's; a short dip (a band of the
    // ground's own colour) is stepped over.
    const auto walk = [&](std::size_t& end, int direction) {
        int gap = 0;
        for (std::size_t i = middle; i < widths.size();
             i = static_cast<std::size_t>(static_cast<int>(i) + direction)) {
            if (widths[i] >= least) {
                end = i;
                gap = 0;
            } else if (++gap > std::max(2.0, 0.35 * full)) {
                break;
            }
            if (i == 0)
                break;
        }
    };
    walk(last, 1);
    walk(first, -1);
    if (last <= first + 3)
        return std::nullopt;
    Candidate body = candidate;
    double shift = 0;
    std::vector<double> inside(middles.begin() + static_cast<std::ptrdiff_t>(first),
                               middles.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    std::nth_element(inside.begin(), inside.begin() + static_cast<std::ptrdiff_t>(inside.size() / 2),
                     inside.end());
    shift = inside[inside.size() / 2];
    const double mid = (static_cast<double>(first) + static_cast<double>(last)) / 2 - steps;
    body.centre = {candidate.centre.x + u.x * mid + v.x * shift,
                   candidate.centre.y + u.y * mid + v.y * shift};
    body.halfLength = (static_cast<double>(last) - static_cast<double>(first) + 1) / 2;
    body.halfWidth = full / 2;
    return body;
}

} // namespace vision
