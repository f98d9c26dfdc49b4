// The pictures the reading window's tests (reading.test.mjs) bring it, drawn by the picture
// generator's photo maker (resources/tools/resistor_photo.h) when the tests are built:
//   reading_pictures FOLDER
// writes into FOLDER
// - camera.y4m: a few frames of a resistor held across the camera's guide frame, yellow,
//   violet, red, gold (4700 ohm, ± % 5), for Chromium's fake camera (YUV4MPEG2, 4:2:0, in the
//   full range of JPEG's YCbCr, which is how Chromium shows such a file);
// - five_bands.png: a photo of a five-band resistor, brown, black, black, brown, brown (1 kohm,
//   ± % 1), for the file chooser;
// - fraction.png: one of 1,5 ohm, brown, green, gold, gold, which no page can show;
// - plain.png: a ground with no resistor on it.
// A PNG here is stored, not compressed: small pictures, and no library.

#include "resources/tools/resistor_photo.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t crc32(const std::uint8_t* bytes, std::size_t count)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void chunk(Bytes& out, const char* type, const Bytes& data)
{
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

// RGBA rows as a PNG of 8-bit RGBA, its image data in stored deflate blocks.
Bytes png(const Bytes& rgba, int width, int height)
{
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * width * 4;
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(width) * 4);
    }
    Bytes zlib{0x78, 0x01};
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t count = std::min<std::size_t>(65535, raw.size() - at);
        zlib.push_back(at + count == raw.size() ? 1 : 0);
        zlib.push_back(static_cast<std::uint8_t>(count & 0xFF));
        zlib.push_back(static_cast<std::uint8_t>(count >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~count & 0xFF));
        zlib.push_back(static_cast<std::uint8_t>((~count >> 8) & 0xFF));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + count));
    }
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(zlib, (b << 16) | a);

    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlib);
    chunk(out, "IEND", {});
    return out;
}

std::uint8_t clamped(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::min(255.0, std::max(0.0, value))));
}

// A frame's planes: Y, then Cb and Cr each averaged over 2 x 2 pixels.
Bytes yuv420(const Bytes& rgba, int width, int height)
{
    Bytes out;
    const auto at = [&](int x, int y, int channel) {
        const auto index =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return static_cast<double>(rgba[index + static_cast<std::size_t>(channel)]);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.push_back(clamped(0.299 * at(x, y, 0) + 0.587 * at(x, y, 1) + 0.114 * at(x, y, 2)));
    for (const std::array<double, 3> weights :
         {std::array<double, 3>{-0.168736, -0.331264, 0.5}, std::array<double, 3>{0.5, -0.418688, -0.081312}})
        for (int y = 0; y < height; y += 2)
            for (int x = 0; x < width; x += 2) {
                double sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        for (int c = 0; c < 3; ++c)
                            sum += weights[static_cast<std::size_t>(c)] * at(x + dx, y + dy, c);
                out.push_back(clamped(128 + sum / 4));
            }
    return out;
}

bool write(const std::string& path, const Bytes& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: reading_pictures FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;

    // The camera's frames: the resistor a little lower, then higher, as a hand holds it.
    pictures::PhotoScene held;
    held.width = 320;
    held.height = 240;
    held.bands = {4, 7, 2, pictures::kGold};
    Bytes video;
    const std::string header = "YUV4MPEG2 W320 H240 F10:1 Ip A1:1 C420jpeg\n";
    video.insert(video.end(), header.begin(), header.end());
    for (const double centreY : {0.5, 0.52, 0.48}) {
        held.centreY = centreY;
        held.seed += 1;
        const std::string frame = "FRAME\n";
        video.insert(video.end(), frame.begin(), frame.end());
        const Bytes planes = yuv420(pictures::drawPhoto(held), held.width, held.height);
        video.insert(video.end(), planes.begin(), planes.end());
    }
    ok = write(folder + "/camera.y4m", video) && ok;

    pictures::PhotoScene photo;
    photo.bands = {1, 0, 0, 1, 1};
    ok = write(folder + "/five_bands.png", png(pictures::drawPhoto(photo), photo.width, photo.height)) && ok;
    photo.bands = {1, 5, pictures::kGold, pictures::kGold};
    ok = write(folder + "/fraction.png", png(pictures::drawPhoto(photo), photo.width, photo.height)) && ok;

    constexpr int kPlainWidth = 160;
    constexpr int kPlainHeight = 120;
    Bytes plain(static_cast<std::size_t>(kPlainWidth) * kPlainHeight * 4, 235);
    ok = write(folder + "/plain.png", png(plain, kPlainWidth, kPlainHeight)) && ok;

    if (!ok)
        std::fprintf(stderr, "reading_pictures: could not write into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
