#include "app/menu.h"

#include "app/skin.h"
#include "app/text.h"
#include "form/skin.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace app {
namespace {

// The swatch of a colour, side pixels wide: exactly the colour inside the swatch's line, drawn
// for the screen's pixels (ratio) so that both stay sharp at any scale, and the same on a
// disabled item (form/menu.h).
QIcon swatch(band::Colour colour, int size, qreal ratio)
{
    using namespace form::skin;
    const int side = qRound(size * ratio);
    const int line = qMax(1, qRound(kLineWidth * ratio));
    QPixmap pixmap(side, side);
    pixmap.fill(toQColor(kSwatchLine));
    QPainter(&pixmap).fillRect(line, line, side - 2 * line, side - 2 * line, toQColor(colour));
    pixmap.setDevicePixelRatio(ratio);
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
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

Menu::Menu(form::Menu items, Choose choose, QWidget* parent)
    : QMenu(parent)
    , m_items(std::move(items))
    , m_choose(std::move(choose))
{
    QActionGroup* group = nullptr;
    // As large as the style draws a menu item's picture, as Windows sizes it by its check mark.
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const qreal ratio = devicePixelRatio();
    for (const form::MenuEntry& item : m_items) {
        QAction* action = nullptr;
        switch (item.type) {
        case form::MenuEntry::Type::Separator:
            action = addSeparator();
            break;
        case form::MenuEntry::Type::Submenu: {
            auto* submenu = new Menu(item.items, m_choose, this);
            submenu->setTitle(qtText(item.text));
            action = addMenu(submenu);
            break;
        }
        case form::MenuEntry::Type::Item:
            action = addAction(qtText(item.text));
            if (item.swatch)
                action->setIcon(swatch(*item.swatch, size, ratio));
            if (item.radio) {
                if (!group) {
                    group = new QActionGroup(this);
                    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
                }
                action->setCheckable(true);
                group->addAction(action);
            }
            action->setChecked(item.checked);
            action->setEnabled(item.enabled);
            if (item.key != form::MenuKey::None) {
                // Only a context menu holds the action, so its shortcut triggers nothing: the key
                // stays the field's own, handled once, by the field.
                action->setShortcut(keyOf(item.key));
                action->setShortcutContext(Qt::WidgetShortcut);
                action->setShortcutVisibleInContextMenu(true);
            }
            connect(action, &QAction::triggered, this, [this, &item] { m_choose(item); });
            break;
        }
        m_actions.push_back(action);
    }
}

void Menu::startOnCheckedItem()
{
    if (const form::MenuEntry* start = form::startEntry(m_items))
        setActiveAction(m_actions.at(static_cast<std::size_t>(start - m_items.data())));
}

const form::MenuEntry* Menu::entryOf(const QAction* action) const
{
    const auto at = std::find(m_actions.begin(), m_actions.end(), action);
    return at == m_actions.end() ? nullptr : &m_items[static_cast<std::size_t>(at - m_actions.begin())];
}

void Menu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    const form::MenuEntry* item = entryOf(action);
    if (!item || item->hint.empty())
        return;
    // In the column of keys, in place of the name the toolkit gives the shortcut.
    const qsizetype tab = option->text.indexOf(u'\t');
    option->text = (tab < 0 ? option->text : option->text.left(tab)) + u'\t' + qtText(item->hint);
    if (item->key != form::MenuKey::None)
        return; // the toolkit measures the column by the shortcut
    // The toolkit measures the column only by the items' shortcuts: a hint that is none has the
    // column reserved as wide as the widest such hint, which the style adds to an item's width
    // as it sizes it and keeps free for the hint as it draws it.
    int widest = 0;
    for (const form::MenuEntry& entry : m_items)
        if (entry.key == form::MenuKey::None && !entry.hint.empty())
            widest = qMax(widest, option->fontMetrics.horizontalAdvance(qtText(entry.hint)));
    option->reservedShortcutWidth = qMax(option->reservedShortcutWidth, widest);
}

void Menu::keyPressEvent(QKeyEvent* event)
{
    QAction* before = activeAction();
    const bool wasOpen = before && before->menu() && before->menu()->isVisible();
    QMenu::keyPressEvent(event);
    // The toolkit starts a submenu that a key opens (an arrow, Enter, its access key) on its
    // first item; it starts on the checked one instead.
    QAction* now = activeAction();
    if (now && now->menu() && now->menu()->isVisible() && !(wasOpen && now == before))
        if (auto* submenu = dynamic_cast<Menu*>(now->menu()))
            submenu->startOnCheckedItem();
}

void Menu::hideEvent(QHideEvent* event)
{
    QMenu::hideEvent(event);
    // Told once, by the menu that opened first, once the toolkit has closed them all; a submenu
    // left for its menu is no return.
    if (qobject_cast<QMenu*>(parentWidget()))
        return;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || QApplication::activePopupWidget())
                return;
            QAccessibleEvent back(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&back);
        },
        Qt::QueuedConnection);
}

} // namespace app
