#pragma once
// Plain in-memory controls: what tests, benchmarks, the fuzzer and any headless caller run
// the band logic on. Each keeps the promise of band/controls.h and counts the real writes it
// received, so a caller can tell that an unchanged write changed nothing.

#include "band/controls.h"

#include <functional>
#include <string>
#include <vector>

namespace band {

class ModelEdit final : public Edit {
public:
    std::string_view text() const override { return m_text; }
    void setText(std::string_view text) override;

    std::function<void()> onChange;
    int writes() const { return m_writes; }

private:
    std::string m_text;
    int m_writes = 0;
};

class ModelSelector final : public Selector {
public:
    // Starts on item `index` of `items`, which must be one of them.
    ModelSelector(std::vector<std::string> items, int index);

    std::string_view text() const override { return item(m_index); }
    void setText(std::string_view text) override;
    std::string_view item(int index) const override;

    // The chosen item.
    int index() const { return m_index; }
    int itemCount() const { return static_cast<int>(m_items.size()); }

    std::function<void()> onChange;
    int writes() const { return m_writes; }

private:
    std::vector<std::string> m_items;
    int m_index;
    int m_writes = 0;
};

class ModelLabel final : public Label {
public:
    void setCaption(std::string_view caption) override;

    const std::string& caption() const { return m_caption; }
    int writes() const { return m_writes; }

private:
    std::string m_caption;
    int m_writes = 0;
};

class ModelPanel final : public Panel {
public:
    void setColour(Colour colour) override;
    void setVisible(bool visible) override;

    Colour colour() const override { return m_colour; }
    bool visible() const { return m_visible; }
    int writes() const { return m_writes; }

private:
    Colour m_colour = kBlack;
    bool m_visible = false;
    int m_writes = 0;
};

class ModelTimer final : public Timer {
public:
    explicit ModelTimer(bool enabled = true)
        : m_enabled(enabled)
    {
    }
    void setEnabled(bool enabled) override;

    bool enabled() const { return m_enabled; }
    int writes() const { return m_writes; }

private:
    bool m_enabled;
    int m_writes = 0;
};

} // namespace band
