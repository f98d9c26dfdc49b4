#include "web/json.h"

#include "band/characters.h"

namespace web {

void Json::next()
{
    if (m_text.size() > 1)
        m_text += ',';
}

void Json::name(std::string_view name)
{
    next();
    quoted(name);
    m_text += ':';
}

void Json::quoted(std::string_view text) { m_text += band::jsonString(text); }

Json& Json::set(std::string_view name, std::string_view text)
{
    this->name(name);
    quoted(text);
    return *this;
}

Json& Json::set(std::string_view name, int number)
{
    this->name(name);
    m_text += std::to_string(number);
    return *this;
}

Json& Json::set(std::string_view name, bool flag)
{
    this->name(name);
    m_text += flag ? "true" : "false";
    return *this;
}

Json& Json::set(std::string_view name, const Json& value)
{
    this->name(name);
    m_text += value.text();
    return *this;
}

Json& Json::push(std::string_view text)
{
    next();
    quoted(text);
    return *this;
}

Json& Json::push(const Json& value)
{
    next();
    m_text += value.text();
    return *this;
}

} // namespace web
