#pragma once
// A reading (vision/reader.h) as a row of plain numbers, the way it crosses from the photo
// reader's own program (web/reader.cpp, reader.wasm, fetched the first time the reading window
// opens) to the page's program: colours and tolerances by their index in band's tables, every
// place and score as it is. The page's program turns the row back into the reading it was and
// hands that to form/reading's rules, as it would a reading of its own.
//
// The row: the body (0, or 1 and its from.x, from.y, to.x, to.y, halfWidth), the number of
// proposals, and each proposal: its band count, its value's significand and exponent, its
// tolerance's index, its score, and each band: its colour's index, its score, its runner-up's
// index (-1 for none), that one's score, its place's from.x, from.y, to.x, to.y, halfWidth.

#include "vision/reader.h"

#include <optional>
#include <span>
#include <vector>

namespace web {

std::vector<double> readingNumbers(const vision::Reading& reading);
// The reading a row of readingNumbers gives back; nothing where the row is none of theirs (cut
// short, longer, an index out of a table, a band count that is no code's).
std::optional<vision::Reading> readingFromNumbers(std::span<const double> numbers);

} // namespace web
