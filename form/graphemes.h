#pragma once
// User-perceived characters: extended grapheme clusters of Unicode 15.0. A letter with a
// combining accent, a flag of two regional indicators or a family of emoji joined by
// zero-width joiners is one character to a reader, and the value fields count and cut by
// these, never splitting one. Free of any toolkit, so every front end counts alike.

#include <cstddef>
#include <string_view>

namespace form {

// The number of user-perceived characters of a UTF-8 text. A byte that is not part of
// well-formed UTF-8 counts as one character of its own.
std::size_t graphemeCount(std::string_view text);

// The bytes taken by the first count user-perceived characters of a UTF-8 text; all of it
// when it has no more. Reads no further into text than those characters and the first code
// point after them, so a long text costs no more than its head.
std::size_t leadingGraphemesLength(std::string_view text, std::size_t count);

} // namespace form
