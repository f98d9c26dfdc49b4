#pragma once
// The about page's link, as every front end makes it: where it stands, and which keys open it.
// It takes the focus by Tab and shows it with a focus frame around its text.

#include "form/value_rules.h"
#include "form/window.h"

namespace form {

// The room for the focus frame on either side of the link's text, in pixels at 96 dpi.
inline constexpr int kLinkFrameRoom = 2;

// The link's place for a text this wide: the text and the focus frame's room on either side,
// centred about the place the description gives it, at its top and of its height. In pixels of
// one resolution: the described place, the text's width and the room all at it.
constexpr Rect linkPlace(const Rect& described, int textWidth, int frameRoom = kLinkFrameRoom)
{
    const int width = textWidth + 2 * frameRoom;
    return {described.left + (described.width - width) / 2, described.top, width, described.height};
}

// Whether a key press opens the link, as a click does: Enter or Space, once per press, with no
// modifier (Shift+Space, Ctrl+Enter and the rest open nothing).
constexpr bool opensLink(const KeyPress& press)
{
    return (press.key == Key::Enter || press.key == Key::Space) && !press.ctrl && !press.alt && !press.meta &&
           !press.shift;
}

} // namespace form
