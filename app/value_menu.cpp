#include "app/value_menu.h"

#include "app/menu.h"
#include "app/value_field.h"
#include "form/value_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>

namespace app {

QMenu* createValueMenu(ValueField& field)
{
    const form::EditState state = field.editState();
    auto* menu = new Menu(
        field.menuItems ? field.menuItems(state) : form::editMenu(state),
        [&field](const form::MenuEntry& item) {
            if (item.command)
                field.command(*item.command);
            else if (field.onChoose)
                field.onChoose(item);
        },
        &field);
    menu->setObjectName(QStringLiteral("valueMenu"));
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
