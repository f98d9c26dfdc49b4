#include "app/keys.h"

#include <QKeyEvent>

namespace app {

form::KeyPress keyPressOf(const QKeyEvent& event, const std::u32string& text)
{
    form::Key key = form::Key::Other;
    switch (event.key()) {
    case Qt::Key_Backspace:
        key = form::Key::Backspace;
        break;
    case Qt::Key_Delete:
        key = form::Key::Delete;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        key = form::Key::Tab;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: // the keypad's
        key = form::Key::Enter;
        break;
    case Qt::Key_Space:
        key = form::Key::Space;
        break;
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    form::KeyPress press;
    press.key = key;
    press.ctrl = modifiers.testFlag(Qt::ControlModifier);
    press.alt = modifiers.testFlag(Qt::AltModifier);
    press.meta = modifiers.testFlag(Qt::MetaModifier);
    press.shift = modifiers.testFlag(Qt::ShiftModifier);
    press.text = text;
    return press;
}

} // namespace app
