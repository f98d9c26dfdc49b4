#pragma once
// A Qt key press as the value fields' rules see it (form/value_rules.h).

#include "form/value_rules.h"

#include <string>

class QKeyEvent;

namespace app {

// The rules' view of the key press; text, what the key types, must outlive the result.
form::KeyPress keyPressOf(const QKeyEvent& event, const std::u32string& text);

} // namespace app
