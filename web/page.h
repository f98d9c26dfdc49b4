#pragma once
// What the window tells the page script (web/site/page.js), one call a thing the page shows.
// This is the whole of it, one way; the other way, the page tells the window what the user did
// through the events of web/main.cpp. The page makes and owns every element and attribute
// (roles, states, the Tab order, what assistive technology reads); the window knows an element
// only by its entry's number in the description (form::controls()), hands the element's maker
// that entry, and then says what changes. No other code of the window reaches the page.

#include "web/json.h"

#include <string_view>

namespace web::page {

// An element for a control of the description: entry is its entry (web/element.h), with what
// its kind adds. The page puts it last in its parent's element.
void make(const Json& entry);
// The skin: its colours, and each arrangement's size, font and lengths (web/skin.h).
void skin(const Json& properties);

// A label's caption; an indicator's name, the colour it shows.
void text(int id, std::string_view text);
// A read-back's note (form/read_back_note.h): what its tooltip says, which its live region also
// announces after the caption, and its description for assistive technology.
void note(int id, std::string_view toolTip, std::string_view description);
// An indicator's colour, as CSS writes it.
void colour(int id, std::string_view colour);
// An indicator shown or hidden.
void shown(int id, bool shown);
// The page control's page in front; a selector's item.
void selected(int id, int index);
// A value field's text, selected between before and after (the caret alone where nothing is).
void value(int id, std::string_view before, std::string_view selected, std::string_view after);

// Opens a menu on the element anchor, below it or wherever it fits on the screen (web/menu.h);
// the page tells the choice through the event menuChosen. The open menu closes.
void menu(int anchor, const Json& menu);
void closeMenu();

// The window's caption, in the caption strip above the window (the document's title is the
// application's, which stands still).
void caption(std::string_view caption);
// The line the page shows when a new build of it is waiting, and its button's text.
void newVersion(std::string_view text, std::string_view button);
// The error box, beside the window, which goes on.
void errorBox(std::string_view title, std::string_view text, std::string_view button);
// A line on the console, as an error.
void log(std::string_view line) noexcept;

// Opens the web page in a new tab.
void open(std::string_view url);
// Puts text on the clipboard, for the user's cut or copy.
void copy(std::string_view text);
// Reads the clipboard, as the browser lets a page for the user's paste (asking the user the
// first time), and tells what it read into that value field as a paste.
void pasteClipboard(int field);

} // namespace web::page
