#pragma once
// A tolerance selector: a fixed drop-down list of its band side's items
// (form/selector_control.h), its text always one of them. The mouse wheel changes the choice
// only while the selector has the focus; otherwise the wheel goes on to the page. Ctrl+Tab and
// Ctrl+Shift+Tab go on to the page control.

#include "form/polling.h"
#include "form/selector_control.h"

#include <QComboBox>

namespace app {

class Selector final : public QComboBox {
public:
    Selector(QWidget* parent, form::ChangeMonitor& monitor);
    form::SelectorControl& control() { return m_control; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    form::SelectorControl m_control;
};

} // namespace app
