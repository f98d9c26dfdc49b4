#include "app/value_menu.h"

#include "app/form_controls.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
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

} // namespace

QMenu* createValueMenu(ValueEdit& field)
{
    auto* menu = new QMenu(&field);
    menu->setObjectName(QStringLiteral("valueMenu"));
    const bool writable = !field.isReadOnly();
    const bool selected = field.hasSelectedText();
    const bool allSelected = field.text().isEmpty() || field.selectedText().size() == field.text().size();

    // Access keys: G, K, O, Y, S, T; no two items share one.
    QAction* undo = menu->addAction(QString::fromUtf8("&Geri Al"), &field, &QLineEdit::undo);
    undo->setEnabled(writable && field.isUndoAvailable());
    menu->addSeparator();
    QAction* cut = menu->addAction(QString::fromUtf8("&Kes"), &field, &QLineEdit::cut);
    showKey(cut, Qt::SHIFT | Qt::Key_Delete);
    cut->setEnabled(writable && selected);
    QAction* copy = menu->addAction(QString::fromUtf8("K&opyala"), &field, &QLineEdit::copy);
    showKey(copy, Qt::CTRL | Qt::Key_Insert);
    copy->setEnabled(selected);
    QAction* paste = menu->addAction(QString::fromUtf8("&Yapıştır"), &field, &ValueEdit::pasteClipboard);
    showKey(paste, Qt::SHIFT | Qt::Key_Insert);
    paste->setEnabled(writable && !QGuiApplication::clipboard()->text().isEmpty());
    QAction* erase = menu->addAction(QString::fromUtf8("&Sil"), &field, &QLineEdit::del);
    erase->setEnabled(writable && selected);
    menu->addSeparator();
    QAction* all = menu->addAction(QString::fromUtf8("&Tümünü Seç"), &field, &QLineEdit::selectAll);
    all->setEnabled(!allSelected);
    return menu;
}

void addMenuKey(ValueEdit& field)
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
