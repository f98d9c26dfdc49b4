#pragma once
// What a paste takes from the clipboard: the head of its text.

#include <QClipboard>

#include <string>

class QString;

namespace app {

// The head of a pasted or dropped text (form::kPasteHeadUnits UTF-16 units), in UTF-8. Half a
// character at its end or inside it (a lone surrogate) arrives as the replacement character.
std::string pasteHead(const QString& text);

// The head of the text the clipboard (or, in Selection mode, the X11 selection) offers now;
// empty when it offers none.
std::string clipboardHead(QClipboard::Mode mode);

// Whether the clipboard offers text, without fetching it.
bool clipboardHasText();

} // namespace app
