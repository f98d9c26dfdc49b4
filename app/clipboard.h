#pragma once
// What a paste takes from the clipboard: the head of its text, never all of it. A value field
// holds a few characters, and a clipboard may hold hundreds of megabytes; fetching them whole
// could run out of memory in the middle of the toolkit's transfer and leave its clipboard
// broken for every paste after (Qt's X11 clipboard keeps reading the failed transfer's
// remains as the next paste's text).

#include <QClipboard>

#include <string>

class QString;

namespace app {

// The head of a pasted or dropped text (form::kPasteHeadUnits UTF-16 units), in UTF-8. Half a
// character at its end or inside it (a lone surrogate) arrives as the replacement character.
std::string pasteHead(const QString& text);

// The head of the text the clipboard (or, in Selection mode, the X11 selection) offers now;
// empty when it offers none, or when its owner does not answer. Under X11 the text comes from
// its owner over a connection of the program's own, and no more of it than the head is kept
// (app/x11_selection.h); elsewhere, and when the program itself owns the clipboard, through
// the toolkit.
std::string clipboardHead(QClipboard::Mode mode);

// Whether the clipboard offers text, without fetching it.
bool clipboardHasText();

} // namespace app
