// The photo reader's own program for the page, reader.wasm: the page fetches and compiles it the
// first time the reading window opens, so that a visitor who reads no photo downloads none of
// it. It is the reader alone (vision/), with no glue script: the page script (web/site/reading.js)
// lends it the pixels of a picture, asks for a reading, and hands the row of numbers it gives
// (web/reading_numbers.h) to the page's program, which does the rest.

#include "vision/reader.h"
#include "web/reading_numbers.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> pixels;
std::vector<double> numbers;

} // namespace

extern "C" {

// Room for a picture of that many bytes, RGBA rows, which the page writes into.
EMSCRIPTEN_KEEPALIVE std::uint8_t* readerPixels(std::size_t bytes)
{
    pixels.assign(bytes, 0);
    return pixels.data();
}

// Reads the picture in that room, width x height pixels: a photo whole, or a camera's guide
// frame with the whole of it as the guide. The count of the reading's numbers, at readerNumbers().
EMSCRIPTEN_KEEPALIVE std::size_t readerRead(int width, int height, bool guided)
{
    const vision::Image image{pixels.data(), width, height, 4 * static_cast<std::ptrdiff_t>(width)};
    vision::Reading reading;
    if (width > 0 && height > 0 &&
        pixels.size() == 4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        reading = guided ? vision::readResistor(image, vision::Rect{0, 0, width, height})
                         : vision::readResistor(image);
    numbers = web::readingNumbers(reading);
    return numbers.size();
}

EMSCRIPTEN_KEEPALIVE const double* readerNumbers() { return numbers.data(); }

} // extern "C"
