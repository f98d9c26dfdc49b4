#include "app/selector.h"

#include "app/keys.h"
#include "app/text.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace app {

Selector::Selector(QWidget* parent, form::ChangeMonitor& monitor)
    : QComboBox(parent)
    , m_control(monitor)
{
    for (const std::string& item : m_control.items())
        addItem(qtText(item));
    setCurrentIndex(m_control.index());
    m_control.show = [this](int index) { setCurrentIndex(index); };
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { m_control.chosen(index); });
}

void Selector::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab would otherwise search the list for a tab character.
    const std::u32string text = event->text().toStdU32String();
    if (form::turnsPage(keyPressOf(*event, text))) {
        event->ignore(); // on to the page control
        return;
    }
    QComboBox::keyPressEvent(event);
}

void Selector::wheelEvent(QWheelEvent* event)
{
    // Scrolling the page past a selector leaves its tolerance alone.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace app
