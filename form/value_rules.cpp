#include "form/value_rules.h"

#include "band/characters.h"
#include "form/graphemes.h"

#include <string>

namespace form {
namespace {

using namespace std::string_view_literals;

// Where a paste ends: a NUL, a carriage return, a line feed.
constexpr std::string_view kPasteEnds = "\0\r\n"sv;

} // namespace

bool fits(std::string_view text) { return graphemeCount(text) <= kValueMaxCharacters; }

bool typedFits(std::string_view before, char32_t character, std::string_view after)
{
    if (character == 0 || (character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF)
        return false;
    std::string field(before);
    band::appendUtf8(field, character);
    field.append(after);
    return fits(field);
}

std::string_view fittingPaste(std::string_view before, std::string_view pasted, std::string_view after)
{
    // The kept text and one character more than could go in are all that is ever looked at,
    // however long the paste: the search for its end too.
    const std::size_t room = kValueMaxCharacters + 1;
    pasted = pasted.substr(0, leadingGraphemesLength(pasted, room));
    // One line: the paste ends at whichever comes first. Each is a character of its own, so
    // the cut falls between two characters, and one within what could go in falls within
    // that head.
    pasted = pasted.substr(0, pasted.find_first_of(kPasteEnds));
    // The pasted characters may join those around them (an accent after a letter), so the
    // whole field is counted, from the longest head of the paste down.
    std::string field;
    for (std::size_t count = graphemeCount(pasted);; --count) {
        const std::string_view head = pasted.substr(0, leadingGraphemesLength(pasted, count));
        field.assign(before).append(head).append(after);
        if (fits(field) || count == 0)
            return head;
    }
}

std::optional<std::string_view> replacement(std::string_view before, std::string_view replaced,
                                            std::string_view text, std::string_view after)
{
    if (text.empty())
        return replaced.empty() ? std::nullopt : std::optional<std::string_view>(text);
    const std::string_view fitting = fittingPaste(before, text, after);
    if (fitting.empty())
        return std::nullopt;
    return fitting;
}

} // namespace form
