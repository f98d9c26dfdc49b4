#pragma once
// The window description's texts, UTF-8, as Qt holds them.

#include <QString>

#include <string_view>

namespace app {

inline QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace app
