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

void Selector::changeEvent(QEvent* event)
{
    // The toolkit hands a new font on to the drop-down list, and makes the list for it if it
    // has none yet: the list, a window of its own with a view of the nine rows, laid out. Until
    // the selector is first shown, the list waits for its first opening (some 1.2 million
    // instructions of the start a selector): made then, it takes the selector's font, as a
    // popup that inherits from its selector, and the first show measures the selector anew.
    if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished)) {
        QWidget::changeEvent(event); // past QComboBox's, which would make the list
        return;
    }
    QComboBox::changeEvent(event);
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
