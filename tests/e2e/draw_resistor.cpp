// Draws a photo of a resistor for the end-to-end tests, as the photo reader's own tests draw
// theirs (resources/tools/resistor_photo.h): a beige body on a light ground, its bands given
// as paints of the colour table's order (0 black ... 9 white, 10 gold, 11 silver), first band
// on the left; written as a PNG, or as a JPEG when the file's name ends so.
//   draw_resistor FILE PAINT...

#include "resources/tools/resistor_photo.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 5 || argc > 8) {
        std::fprintf(stderr, "usage: draw_resistor FILE PAINT... (three to five paints)\n");
        return 2;
    }
    pictures::PhotoScene scene;
    for (int i = 2; i < argc; ++i)
        scene.bands.push_back(std::atoi(argv[i]));
    const std::vector<std::uint8_t> pixels = pictures::drawPhoto(scene);
    const QImage image(pixels.data(), scene.width, scene.height, 4 * scene.width, QImage::Format_RGBA8888);
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "draw_resistor: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
