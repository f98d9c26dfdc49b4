#pragma once
// photo_read's lines: a reading or an error as one JSON object.

#include "vision/reader.h"

#include <string>
#include <string_view>

namespace vision::testing {

std::string jsonLine(std::string_view file, const Reading& reading);
std::string jsonError(std::string_view file, std::string_view error);
// "± % 5" of "J = ± % 5  Tolerans": the item's tolerance alone.
std::string toleranceText(const band::ToleranceItem& item);
// The value in ohm as a JSON number, exactly: 0.47, 4700.
std::string ohmText(band::Decimal value);

} // namespace vision::testing
