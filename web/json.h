#pragma once
// What crosses to the page script as one value (a description entry, a menu, the skin's
// properties): the text of a JSON object or array, written member by member, which the page
// reads with JSON.parse.

#include <string>
#include <string_view>

namespace web {

class Json {
public:
    static Json object() { return Json('{', '}'); }
    static Json array() { return Json('[', ']'); }
    // A value whose JSON text is written already: a number with its decimals, an array of them.
    static Json raw(std::string text)
    {
        Json value('[', ']');
        value.m_text = std::move(text);
        value.m_close.clear();
        return value;
    }

    // An object's members.
    Json& set(std::string_view name, std::string_view text);
    Json& set(std::string_view name, const char* text) { return set(name, std::string_view(text)); }
    Json& set(std::string_view name, int number);
    Json& set(std::string_view name, bool flag);
    Json& set(std::string_view name, const Json& value);
    // An array's elements.
    Json& push(std::string_view text);
    Json& push(const Json& value);

    // The whole text, closed.
    std::string text() const { return m_text + m_close; }

private:
    Json(char open, char close)
        : m_text(1, open)
        , m_close(1, close)
    {
    }
    // Before a member or element: the comma after the one before, and an object member's name.
    void next();
    void name(std::string_view name);
    void quoted(std::string_view text);

    std::string m_text;
    std::string m_close; // empty for a raw value
};

} // namespace web
