#pragma once
// A tolerance selector: a fixed drop-down list, its text always one of its items. The mouse
// wheel changes the choice only while the selector has the focus; otherwise the wheel goes on
// to the page. Ctrl+Tab and Ctrl+Shift+Tab go on to the page control.

#include "form/polling.h"
#include "form/text_control.h"

#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

namespace app {

class Selector final : public QComboBox {
public:
    Selector(QWidget* parent, form::ChangeMonitor& monitor, const std::vector<std::string>& items, int index);
    band::Selector& control() { return m_control; }
    std::function<void()>& onChange() { return m_control.onChange; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class Control final : public form::TextControl<band::Selector> {
    public:
        Control(app::Selector& selector, const std::vector<std::string>& items)
            : m_selector(selector)
            , m_items(items)
        {
        }
        void setText(std::string_view text) override;
        std::string_view item(int index) const override;

    private:
        app::Selector& m_selector;
        const std::vector<std::string> m_items;
    };
    Control m_control;
};

} // namespace app
