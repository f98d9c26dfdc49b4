// What the page script may call: the window, made on the page's makers, with every event of its
// elements; the rule that makes a picture's ground transparent; how much of a pasted or dropped
// text can matter.

#include "form/skin.h"
#include "form/value_rules.h"
#include "web/form1.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <vector>

namespace {

// image: the page's ImageData of a picture, its pixels as the bytes R, G, B, A, which on this
// little-endian machine are the words 0xAABBGGRR: the ground's colour is found and left out
// as in any other word order.
void clearGround(emscripten::val image)
{
    const int width = image["width"].as<int>();
    const int height = image["height"].as<int>();
    if (width <= 0 || height <= 0)
        return;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    emscripten::val bytes = image["data"];
    emscripten::val view(emscripten::typed_memory_view(pixels.size() * sizeof(std::uint32_t),
                                                       reinterpret_cast<unsigned char*>(pixels.data())));
    view.call<void>("set", bytes);
    form::skin::clearGround(pixels, width, height);
    bytes.call<void>("set", view);
}

} // namespace

EMSCRIPTEN_BINDINGS(zerelvo)
{
    using web::TForm1;
    emscripten::class_<TForm1>("TForm1")
        .constructor<emscripten::val>()
        .function("shown", &TForm1::shown)
        .function("keyDown", &TForm1::keyDown)
        .function("beforeInput", &TForm1::beforeInput)
        .function("input", &TForm1::input)
        .function("compositionEnd", &TForm1::compositionEnd)
        .function("paste", &TForm1::paste)
        .function("endRun", &TForm1::endRun)
        .function("chosen", &TForm1::chosen)
        .function("tabClicked", &TForm1::tabClicked)
        .function("tabKey", &TForm1::tabKey)
        .function("linkClicked", &TForm1::linkClicked)
        .function("frameClicked", &TForm1::frameClicked)
        .function("bandUnder", &TForm1::bandUnder)
        .function("openBandMenu", &TForm1::openBandMenu)
        .function("chooseBand", &TForm1::chooseBand)
        .function("openValueMenu", &TForm1::openValueMenu)
        .function("menuCommand", &TForm1::menuCommand)
        .function("errorBoxClosed", &TForm1::errorBoxClosed)
        .function("modelText", &TForm1::modelText);
    emscripten::function("clearGround", &clearGround);
    emscripten::constant("pasteHeadUnits", static_cast<int>(form::kPasteHeadUnits));
}
