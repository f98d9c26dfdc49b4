#pragma once
// What every proposal of the reader must be, for the tests and the fuzzer: a resistor code of
// IEC 60062 that the colour table can show, its value and tolerance those of its bands, its
// scores shares, its places inside the image.

#include "vision/reader.h"

#include <string>

namespace vision::testing {

// Empty when the proposal is a code; else what is wrong with it.
std::string codeFault(const Proposal& proposal);
// The same for a whole reading: at most kMaxProposals, no two alike, best first, each a code
// whose bands lie within width x height (give or take a pixel).
std::string readingFault(const Reading& reading, int width, int height);

} // namespace vision::testing
