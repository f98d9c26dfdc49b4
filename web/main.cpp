// What the page tells the window (web/site/page.js, its `form`): one exported function an
// event, in the order of the list there, and nothing else reaches the program. A control is
// named by its entry's number in the description; a text comes as its UTF-8 bytes and their
// count, in memory the page lends for the call; a value field's text as three such texts,
// before, in and after its selection (web/value_field.h). The other way, the window tells the
// page what it shows through web/page.h.

#include "form/arrangement.h"
#include "web/form1.h"
#include "web/page.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace {

std::unique_ptr<web::TForm1> window;

std::string_view text(const char* bytes, std::size_t count) { return {bytes, count}; }

web::FieldText fieldText(const char* before, std::size_t beforeBytes, const char* selected,
                         std::size_t selectedBytes, const char* after, std::size_t afterBytes)
{
    return {std::string(before, beforeBytes), std::string(selected, selectedBytes),
            std::string(after, afterBytes)};
}

} // namespace

// A value field's text, in the arguments of an event.
#define FIELD_TEXT                                                                                           \
    const char *before, std::size_t beforeBytes, const char *selected, std::size_t selectedBytes,            \
        const char *after, std::size_t afterBytes
#define SHOWN fieldText(before, beforeBytes, selected, selectedBytes, after, afterBytes)

extern "C" {

// The page is ready for the window: the window is made, on the page's makers.
EMSCRIPTEN_KEEPALIVE void onStart()
{
    window = std::make_unique<web::TForm1>();
    web::page::newVersion(form::kNewVersion, form::kNewVersionButton);
}

// The window's box stands in the page: the show event of the page in front.
EMSCRIPTEN_KEEPALIVE void onShown() { window->shown(); }

// A value field's events; true asks the page to cancel the event's default.
EMSCRIPTEN_KEEPALIVE bool onKeyDown(int field, const char* key, std::size_t keyBytes, bool ctrl, bool alt,
                                    bool meta, bool shift, FIELD_TEXT)
{
    return window->keyDown(field, text(key, keyBytes), {ctrl, alt, meta, shift}, SHOWN);
}

EMSCRIPTEN_KEEPALIVE bool onBeforeInput(int field, const char* inputType, std::size_t inputTypeBytes,
                                        const char* data, std::size_t dataBytes, FIELD_TEXT)
{
    return window->beforeInput(field, text(inputType, inputTypeBytes), text(data, dataBytes), SHOWN);
}

EMSCRIPTEN_KEEPALIVE void onInput(int field, bool composing, FIELD_TEXT)
{
    window->input(field, composing, SHOWN);
}

EMSCRIPTEN_KEEPALIVE void onCompositionEnd(int field, FIELD_TEXT) { window->compositionEnd(field, SHOWN); }

// A paste or a drop, its text's head.
EMSCRIPTEN_KEEPALIVE void onPaste(int field, const char* pasted, std::size_t pastedBytes, FIELD_TEXT)
{
    window->paste(field, text(pasted, pastedBytes), SHOWN);
}

// The caret moved by the pointer, or the field lost the focus: a run of typing ends.
EMSCRIPTEN_KEEPALIVE void onEndRun(int field) { window->endRun(field); }

// The user chose the item at index of a selector's list.
EMSCRIPTEN_KEEPALIVE void onChosen(int selector, int index) { window->chosen(selector, index); }

// The user chose the tab at index: by a click, or by the tab keys on the strip.
EMSCRIPTEN_KEEPALIVE void onTabChosen(int pageControl, int index) { window->tabChosen(pageControl, index); }

EMSCRIPTEN_KEEPALIVE void onLinkClicked(int link) { window->linkClicked(link); }
// A key went down on the link, or repeats; true: the page is not to act on it itself.
EMSCRIPTEN_KEEPALIVE bool onLinkKey(int link, const char* key, std::size_t keyBytes, bool ctrl, bool alt,
                                    bool meta, bool shift, bool repeat)
{
    return window->linkKey(link, text(key, keyBytes), {ctrl, alt, meta, shift}, repeat);
}

// The band's indicator a press at (x, y) on a resistor picture finds, fractions of the picture's
// width and height in the arrangement shown (form::Arrangement), under a pointer or a finger
// (form::Press); -1 for none. The page opens its menu, or shows the pointer's hand over it.
EMSCRIPTEN_KEEPALIVE int onBandAt(int picture, int arrangement, int press, double x, double y)
{
    return window->bandAt(picture, static_cast<form::Arrangement>(arrangement),
                          static_cast<form::Press>(press), x, y);
}

// The scale at which a page width CSS pixels wide shows the arrangement (form::scale); 0 where
// the window's does not fit.
EMSCRIPTEN_KEEPALIVE double onScale(int arrangement, double width)
{
    return form::scale(static_cast<form::Arrangement>(arrangement), width);
}

// A band's menu asked for on its indicator; the value field's menu.
EMSCRIPTEN_KEEPALIVE void onOpenBandMenu(int indicator) { window->openBandMenu(indicator); }
EMSCRIPTEN_KEEPALIVE void onOpenValueMenu(int field, FIELD_TEXT) { window->openValueMenu(field, SHOWN); }

// The item of that number of the menu open on anchor was chosen (web/menu.h); with the anchor's
// text, where it is a value field.
EMSCRIPTEN_KEEPALIVE void onMenuChosen(int anchor, unsigned item, FIELD_TEXT)
{
    window->menuChosen(anchor, item, SHOWN);
}

EMSCRIPTEN_KEEPALIVE void onErrorBoxClosed() { window->errorBoxClosed(); }

} // extern "C"
