// How long the photo reader takes on a picture, beside one plain pass over its pixels (a sum
// of every byte): the part of photo_bench that runs wherever the reader builds, WebAssembly
// under node too (photo_bench --wasm runs it there on the photos it decoded). Standard C++.
//
// Usage: photo_time [--runs N] FILE...
//        photo_time [--runs N] --drawn WIDTHxHEIGHT
// A FILE holds "RGBA <width> <height>\n" and then the pixels, rows of 4 x width bytes; --drawn
// reads a resistor the picture generator draws at that size instead. One line a picture: its
// name, then the medians of N readings and of N plain passes, in milliseconds.

#include "vision/reader.h"

#include "resources/tools/resistor_photo.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

bool load(const std::string& path, Picture& picture)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    in >> magic >> picture.width >> picture.height;
    if (!in || magic != "RGBA" || picture.width <= 0 || picture.height <= 0 || in.get() != '\n')
        return false;
    picture.pixels.resize(std::size_t{4} * static_cast<std::size_t>(picture.width) *
                          static_cast<std::size_t>(picture.height));
    in.read(reinterpret_cast<char*>(picture.pixels.data()),
            static_cast<std::streamsize>(picture.pixels.size()));
    return static_cast<std::size_t>(in.gcount()) == picture.pixels.size();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void time(const std::string& name, const Picture& picture, int runs)
{
    const vision::Image image{picture.pixels.data(), picture.width, picture.height,
                              std::ptrdiff_t{4} * picture.width};
    std::vector<double> reading, pass;
    volatile unsigned sink = 0;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        const vision::Reading read = vision::readResistor(image);
        const auto done = std::chrono::steady_clock::now();
        unsigned sum = 0;
        for (const std::uint8_t byte : picture.pixels)
            sum += byte;
        sink = sink + sum + static_cast<unsigned>(read.proposals.size());
        const auto passed = std::chrono::steady_clock::now();
        reading.push_back(std::chrono::duration<double, std::milli>(done - start).count());
        pass.push_back(std::chrono::duration<double, std::milli>(passed - done).count());
    }
    std::printf("%s %.3f %.3f\n", name.c_str(), median(reading), median(pass));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 3;
    std::vector<std::string> files;
    std::string drawn;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--drawn" && i + 1 < argc)
            drawn = argv[++i];
        else
            files.push_back(arg);
    }
    if (files.empty() == drawn.empty()) {
        std::fputs("usage: photo_time [--runs N] FILE... | photo_time [--runs N] --drawn WIDTHxHEIGHT\n",
                   stderr);
        return 2;
    }
    if (!drawn.empty()) {
        pictures::PhotoScene scene;
        if (std::sscanf(drawn.c_str(), "%dx%d", &scene.width, &scene.height) != 2 || scene.width <= 0 ||
            scene.height <= 0) {
            std::fprintf(stderr, "photo_time: no size in %s\n", drawn.c_str());
            return 2;
        }
        scene.bands = {4, 7, 2, pictures::kGold};
        scene.length = 0.3;
        Picture picture{pictures::drawPhoto(scene), scene.width, scene.height};
        time("drawn_" + drawn, picture, runs);
        return 0;
    }
    int status = 0;
    for (const std::string& file : files) {
        Picture picture;
        if (load(file, picture)) {
            time(file, picture, runs);
        } else {
            std::fprintf(stderr, "photo_time: %s holds no RGBA picture\n", file.c_str());
            status = 1;
        }
    }
    return status;
}
