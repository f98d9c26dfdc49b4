// The calls of web/page.h, each on its setter of the page script's `page` (web/site/page.js). A
// text goes as its UTF-8 bytes and their count; a JSON value as its text, parsed there.

#include "web/page.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>

// At the top level: each is a function of the page's module, imported by its C name.
// clang-format off
EM_JS(void, pageMake, (const char* json, std::size_t bytes), {
    page.make(JSON.parse(UTF8ToString(json, bytes)));
});
EM_JS(void, pageSkin, (const char* json, std::size_t bytes), {
    page.skin(JSON.parse(UTF8ToString(json, bytes)));
});
EM_JS(void, pageText, (int id, const char* text, std::size_t bytes), {
    page.text(id, UTF8ToString(text, bytes));
});
EM_JS(void, pageNote, (int id, const char* toolTip, std::size_t toolTipBytes, const char* description,
                       std::size_t descriptionBytes), {
    page.note(id, UTF8ToString(toolTip, toolTipBytes), UTF8ToString(description, descriptionBytes));
});
EM_JS(void, pageColour, (int id, const char* colour, std::size_t bytes), {
    page.colour(id, UTF8ToString(colour, bytes));
});
EM_JS(void, pageShown, (int id, bool shown), {
    page.shown(id, !!shown);
});
EM_JS(void, pageSelected, (int id, int index), {
    page.selected(id, index);
});
EM_JS(void, pageValue, (int id, const char* before, std::size_t beforeBytes, const char* selected,
                        std::size_t selectedBytes, const char* after, std::size_t afterBytes), {
    page.value(id, UTF8ToString(before, beforeBytes), UTF8ToString(selected, selectedBytes),
               UTF8ToString(after, afterBytes));
});
EM_JS(void, pageMenu, (int anchor, const char* json, std::size_t bytes), {
    page.menu(anchor, JSON.parse(UTF8ToString(json, bytes)));
});
EM_JS(void, pageCloseMenu, (), {
    page.closeMenu();
});
EM_JS(void, pageCaption, (const char* caption, std::size_t bytes), {
    page.caption(UTF8ToString(caption, bytes));
});
EM_JS(void, pageNewVersion, (const char* text, std::size_t textBytes, const char* button, std::size_t buttonBytes), {
    page.newVersion(UTF8ToString(text, textBytes), UTF8ToString(button, buttonBytes));
});
EM_JS(void, pageErrorBox, (const char* title, std::size_t titleBytes, const char* text, std::size_t textBytes,
                           const char* button, std::size_t buttonBytes), {
    page.errorBox(UTF8ToString(title, titleBytes), UTF8ToString(text, textBytes), UTF8ToString(button, buttonBytes));
});
EM_JS(void, pageLog, (const char* line, std::size_t bytes), {
    console.error(UTF8ToString(line, bytes));
});
EM_JS(void, pageOpen, (const char* url, std::size_t bytes), {
    page.open(UTF8ToString(url, bytes));
});
EM_JS(void, pageCopy, (const char* text, std::size_t bytes), {
    page.copy(UTF8ToString(text, bytes));
});
EM_JS(void, pagePasteClipboard, (int field), {
    page.pasteClipboard(field);
});
// clang-format on

namespace web::page {

void make(const Json& entry)
{
    const std::string json = entry.text();
    pageMake(json.data(), json.size());
}

void skin(const Json& properties)
{
    const std::string json = properties.text();
    pageSkin(json.data(), json.size());
}

void text(int id, std::string_view text) { pageText(id, text.data(), text.size()); }

void note(int id, std::string_view toolTip, std::string_view description)
{
    pageNote(id, toolTip.data(), toolTip.size(), description.data(), description.size());
}

void colour(int id, std::string_view colour) { pageColour(id, colour.data(), colour.size()); }

void shown(int id, bool shown) { pageShown(id, shown); }

void selected(int id, int index) { pageSelected(id, index); }

void value(int id, std::string_view before, std::string_view selected, std::string_view after)
{
    pageValue(id, before.data(), before.size(), selected.data(), selected.size(), after.data(), after.size());
}

void menu(int anchor, const Json& menu)
{
    const std::string json = menu.text();
    pageMenu(anchor, json.data(), json.size());
}

void closeMenu() { pageCloseMenu(); }

void caption(std::string_view caption) { pageCaption(caption.data(), caption.size()); }

void newVersion(std::string_view text, std::string_view button)
{
    pageNewVersion(text.data(), text.size(), button.data(), button.size());
}

void errorBox(std::string_view title, std::string_view text, std::string_view button)
{
    pageErrorBox(title.data(), title.size(), text.data(), text.size(), button.data(), button.size());
}

void log(std::string_view line) noexcept { pageLog(line.data(), line.size()); }

void open(std::string_view url) { pageOpen(url.data(), url.size()); }

void copy(std::string_view text) { pageCopy(text.data(), text.size()); }

void pasteClipboard(int field) { pagePasteClipboard(field); }

} // namespace web::page
