#include "band/testing/model_controls.h"

#include <algorithm>
#include <cassert>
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
    , m_index(index)
{
    assert(index >= 0 && index < itemCount());
}

std::string_view ModelSelector::item(int index) const
{
    if (index < 0 || index >= itemCount())
        return {};
    return m_items[static_cast<std::size_t>(index)];
}

void ModelSelector::setText(std::string_view text)
{
    const auto found = std::find(m_items.begin(), m_items.end(), text);
    if (found == m_items.end() || text == this->text())
        return;
    m_index = static_cast<int>(found - m_items.begin());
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
