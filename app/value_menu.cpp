#include "app/value_menu.h"

#include "app/form_controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

namespace app {
namespace {

// An item's text with the key that does the same, in the desktop's own way of writing keys.
QString withKey(const char* text, QKeyCombination key)
{
    return QString::fromUtf8(text) + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

QMenu* createValueMenu(ValueEdit& field)
{
    auto* menu = new QMenu(&field);
    menu->setObjectName(QStringLiteral("valueMenu"));
    const bool writable = !field.isReadOnly();
    const bool selected = field.hasSelectedText();
    const bool allSelected = field.text().isEmpty() || field.selectedText().size() == field.text().size();

    QAction* undo = menu->addAction(QString::fromUtf8("Geri Al"), &field, &QLineEdit::undo);
    undo->setEnabled(writable && field.isUndoAvailable());
    menu->addSeparator();
    QAction* cut = menu->addAction(withKey("Kes", Qt::SHIFT | Qt::Key_Delete), &field, &QLineEdit::cut);
    cut->setEnabled(writable && selected);
    QAction* copy = menu->addAction(withKey("Kopyala", Qt::CTRL | Qt::Key_Insert), &field, &QLineEdit::copy);
    copy->setEnabled(selected);
    QAction* paste =
        menu->addAction(withKey("Yapıştır", Qt::SHIFT | Qt::Key_Insert), &field, &ValueEdit::pasteClipboard);
    paste->setEnabled(writable && !QGuiApplication::clipboard()->text().isEmpty());
    QAction* erase = menu->addAction(QString::fromUtf8("Sil"), &field, &QLineEdit::del);
    erase->setEnabled(writable && selected);
    menu->addSeparator();
    QAction* all = menu->addAction(QString::fromUtf8("Tümünü Seç"), &field, &QLineEdit::selectAll);
    all->setEnabled(!allSelected);
    return menu;
}

} // namespace app
