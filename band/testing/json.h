#pragma once
// Texts written into JSON by the tools that hand the program's answers to other programs (the
// page tests' answers, the photo reader's lines): quoted, with the quote, the backslash and the
// control characters escaped; every other byte as it is, so UTF-8 stays UTF-8.

#include <string>
#include <string_view>

namespace band::testing {

std::string jsonString(std::string_view text);

} // namespace band::testing
