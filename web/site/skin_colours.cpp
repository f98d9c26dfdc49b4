// Prints the skin's page and accent colours as one line "#rrggbb;#rrggbb", a CMake list: the web
// manifest's ground and theme, and the page's theme colour. Run once as the web build
// configures (web/site/CMakeLists.txt), so that the site takes the skin's numbers from the
// skin itself.

#include "form/skin.h"

#include <cstdio>

namespace {

void printColour(band::Colour colour)
{
    std::printf("#%02x%02x%02x", band::redOf(colour), band::greenOf(colour), band::blueOf(colour));
}

} // namespace

int main()
{
    printColour(form::skin::kPage);
    std::printf(";");
    printColour(form::skin::kAccent);
    std::printf("\n"); // emscripten's runtime writes out a line only once it is whole
    return 0;
}
