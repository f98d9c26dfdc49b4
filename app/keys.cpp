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
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {key, modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier),
            modifiers.testFlag(Qt::MetaModifier), text};
}

} // namespace app
