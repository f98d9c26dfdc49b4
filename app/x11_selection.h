#pragma once
// The head of an X11 selection's text, read from its owner over a display connection of the
// program's own, a window of its own asking. The toolkit's clipboard fetches a text whole; here
// no more than the head is ever held, however large the text: an owner that hands it over in
// parts (the INCR protocol) is heard out to the end, its parts past the head let go unread.
// A fresh window for every request, so no remains of an earlier transfer can pass for the
// answer to this one.

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace app {

// The first headBytes bytes of the text the selection ("CLIPBOARD", "PRIMARY") holds, as UTF-8
// (or Latin-1 where its owner offers no UTF-8), decoded; empty when it holds no text or its
// owner does not answer in time. Nothing when the program runs on no X11 display or cannot
// open a connection to it.
std::optional<QString> x11SelectionHead(std::string_view selection, std::size_t headBytes);

} // namespace app
