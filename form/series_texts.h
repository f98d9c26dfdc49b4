#pragma once
// What the window says of the standard series (band/series.h), in Turkish, for every front
// end: the read-back's tooltip and description while it shows a value, and the second column
// of the band menus' items. Numbers are written as the read-back writes them ("4,7 ohm").

#include "band/decimal.h"
#include "band/series.h"
#include "band/tolerance.h"

#include <optional>
#include <string>

namespace form {

// A value in ohms: "4,7 ohm", "4700 ohm".
std::string ohmText(band::Decimal value);

// Whether the value is standard, its nearest standard values when it is not, and the range
// its tolerance allows:
//   "E24 serisinde standart değer. Tolerans aralığı: 4465 – 4935 ohm"
//   "E24 serisinde standart değer değil. En yakın standart değerler: 4700 ve 5100 ohm.
//    Tolerans aralığı: 4750 – 5250 ohm"
// Zero has no nearest standard values, and is said to be none.
std::string seriesNote(const band::SeriesCheck& check);

// The read-back's tooltip: the note of its value (band/read_back.h); empty while it shows
// none, when it has no tooltip.
std::string readBackToolTip(const std::optional<band::SeriesCheck>& check);
// Its description for assistive technology: what it is (form/window.h), then the note when
// it shows a value.
std::string readBackDescription(const std::optional<band::SeriesCheck>& check);

// A value colour's hint: the value, marked with the series when it is standard in it:
// "4700 ohm E24"; "4300 ohm" unmarked in E6, or with no series.
std::string valueHint(band::Decimal value, std::optional<band::Series> series);
// A tolerance colour's hint: its tolerance as its selector item writes it, "± % 5", "± % 0,05".
std::string toleranceHint(const band::ToleranceItem& item);

} // namespace form
