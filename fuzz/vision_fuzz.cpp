// Arbitrary pixels, sizes and guide frames through the photo reader: it never faults, and
// whatever it proposes is a resistor code (vision/testing/proposal_check.h); a violation
// aborts, so libFuzzer keeps the input that caused it.
//
// Input: a first byte whose low bit chooses what is read,
//   0: pixels: the next two bytes are the width and the height (1 to 256 each), then the
//      pixels, RGBA, the input's bytes repeated to fill the picture;
//   1: a drawn resistor (resources/tools/resistor_photo.h): the next bytes choose its size,
//      bands (any paints, not only those of a code), body, ground, turn, light, highlight,
//      noise and blur, and every further byte is XORed into the picture's bytes in turn;
// and, when bit 1 of the first byte is set, a guide frame from four more bytes that may lie
// partly or wholly off the picture.

#include "vision/reader.h"
#include "vision/testing/proposal_check.h"

#include "resources/tools/resistor_photo.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t next() { return at < size ? data[at++] : 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in{data, size};
    const std::uint8_t mode = in.next();
    std::optional<vision::Rect> guide;
    if (mode & 2)
        guide = vision::Rect{in.next() - 64, in.next() - 64, in.next() * 2 - 16, in.next() * 2 - 16};
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    if ((mode & 1) == 0) {
        width = 1 + in.next();
        height = 1 + in.next();
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        const std::size_t rest = size > in.at ? size - in.at : 0;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = rest ? data[in.at + i % rest] : 0;
    } else {
        pictures::PhotoScene scene;
        scene.width = 32 + in.next() * 2;
        scene.height = 16 + in.next() * 2;
        scene.bands.resize(3 + in.next() % 3);
        for (int& b : scene.bands)
            b = in.next() % 12;
        scene.body = {in.next(), in.next(), in.next()};
        scene.ground = {in.next(), in.next(), in.next()};
        scene.angle = in.next() * (360.0 / 256);
        scene.length = 0.2 + in.next() / 255.0;
        scene.reversed = in.next() & 1;
        scene.light = {0.5 + in.next() / 255.0, 0.5 + in.next() / 255.0, 0.5 + in.next() / 255.0};
        scene.highlight = in.next() / 255.0;
        scene.noise = in.next() / 16.0;
        scene.blur = in.next() % 3;
        scene.seed = in.next();
        width = scene.width;
        height = scene.height;
        pixels = pictures::drawPhoto(scene);
        for (std::size_t i = 0; in.at < size; ++i)
            pixels[i % pixels.size()] ^= in.next();
    }
    const vision::Reading reading =
        vision::readResistor(vision::Image{pixels.data(), width, height, std::ptrdiff_t{4} * width}, guide);
    if (const std::string fault = vision::testing::readingFault(reading, width, height); !fault.empty()) {
        std::fprintf(stderr, "vision_fuzz: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
