#include "app/value_menu.h"

#include "app/text.h"
#include "app/value_field.h"
#include "form/value_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace app {
namespace {

// Shows key beside the item, drawn from the action's shortcut rather than written into its
// text, so that a screen reader hears the item's name alone and the key apart. An action that
// only a context menu holds is never triggered by its shortcut (the menu stands in no menu bar
// or other menu), so the key stays the field's own, handled once, by the field.
void showKey(QAction* action, QKeyCombination key)
{
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
}

QKeyCombination keyOf(form::MenuKey key)
{
    switch (key) {
    case form::MenuKey::ShiftDelete:
        return Qt::SHIFT | Qt::Key_Delete;
    case form::MenuKey::CtrlInsert:
        return Qt::CTRL | Qt::Key_Insert;
    case form::MenuKey::ShiftInsert:
        return Qt::SHIFT | Qt::Key_Insert;
    case form::MenuKey::None:
        break;
    }
    return {};
}

} // namespace

QMenu* createValueMenu(ValueField& field)
{
    auto* menu = new QMenu(&field);
    menu->setObjectName(QStringLiteral("valueMenu"));
    const form::EditState state = field.editState();
    for (const form::MenuItem& item : form::valueMenu()) {
        if (item.separatorBefore)
            menu->addSeparator();
        QAction* action = menu->addAction(qtText(item.text));
        QObject::connect(action, &QAction::triggered, &field,
                         [&field, command = item.command] { field.command(command); });
        if (item.key != form::MenuKey::None)
            showKey(action, keyOf(item.key));
        action->setEnabled(form::enabled(item.command, state));
    }
    if (field.onMenu)
        field.onMenu(*menu);
    return menu;
}

void addMenuKey(ValueField& field)
{
    auto* open = new QAction(&field);
    open->setShortcut(Qt::SHIFT | Qt::Key_F10);
    // Only while the field has the focus; the field's menu is the field's.
    open->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(open, &QAction::triggered, &field, [&field] {
        // Where the toolkit opens a menu for the Menu key: the middle of the text cursor.
        const QPoint at = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, field.mapToGlobal(at));
        QCoreApplication::sendEvent(&field, &event);
    });
    field.addAction(open);
}

} // namespace app
