#include "form/errors.h"

#include "form/window.h"

#include <algorithm>

namespace form {

void ErrorReporter::report(std::string_view sentence, std::string_view technical) noexcept
{
    if (!m_boxOpen) {
        try {
            const std::string text = boxText(sentence, technical);
            m_boxOpen = true;
            m_output.showBox(kApplicationTitle, text);
            return;
        } catch (...) {
            m_boxOpen = false;
        }
    }
    Line buffer;
    m_output.log(logLine(sentence, technical, buffer));
}

std::string ErrorReporter::boxText(std::string_view sentence, std::string_view technical)
{
    std::string text(sentence);
    if (!technical.empty())
        text.append("\n\n").append(technical);
    return text;
}

std::string_view ErrorReporter::logLine(std::string_view sentence, std::string_view technical, Line& buffer)
{
    std::size_t used = 0;
    const auto append = [&](std::string_view part) {
        std::size_t n = std::min(part.size(), buffer.size() - used);
        // Cut between characters, never inside one.
        while (n < part.size() && n > 0 && (static_cast<unsigned char>(part[n]) & 0xC0) == 0x80)
            --n;
        std::copy_n(part.data(), n, buffer.data() + used);
        used += n;
    };
    append(kApplicationTitle);
    append(": ");
    append(sentence);
    if (!technical.empty()) {
        append(" (");
        append(technical);
        append(")");
    }
    return {buffer.data(), used};
}

} // namespace form
