#include "band/model_controls.h"

#include <utility>

namespace band {

void ModelEdit::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text.assign(text);
    ++m_writes;
    if (onChange)
        onChange();
}

ModelSelector::ModelSelector(std::vector<std::string> items, int index)
    : m_items(std::move(items))
{
    m_text = item(index);
    m_index = m_text.empty() ? -1 : index;
}

std::string_view ModelSelector::item(int index) const
{
    if (index < 0 || index >= itemCount())
        return {};
    return m_items[static_cast<std::size_t>(index)];
}

void ModelSelector::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text.assign(text);
    m_index = -1;
    for (int i = 0; i < itemCount(); ++i)
        if (m_items[static_cast<std::size_t>(i)] == text) {
            m_index = i;
            break;
        }
    ++m_writes;
    if (onChange)
        onChange();
}

void ModelLabel::setCaption(std::string_view caption)
{
    if (caption == m_caption)
        return;
    m_caption.assign(caption);
    ++m_writes;
}

void ModelPanel::setColour(Colour colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    ++m_writes;
}

void ModelPanel::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    ++m_writes;
}

void ModelTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    ++m_writes;
}

} // namespace band
