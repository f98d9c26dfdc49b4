#pragma once
// A menu of form/menu.h drawn by Qt: an action an item, in its order, with its text and access
// key, its hint in the second column, its swatch, its check and its submenu; choosing one hands
// the item back. Qt draws what follows a tab in an item's text in the column of keys; the hint
// is put there as the item is drawn, never into the action's text, so that a screen reader
// hears the item's name alone. An item's key stays its action's shortcut, which a reader gets
// as its accelerator and Qt measures the column by; a hint that names no key ("4700 ohm E24")
// has the column made as wide as the widest such hint, and a reader gets it as the item's
// description (app/accessibility.h). A submenu opened from the keyboard
// starts on its checked item, as a band's menu opened by a reader does. Once the last menu has
// closed, a reader hears the focus come back to where it was (the value field): the toolkit
// tells nothing of it after a submenu or a band's menu.

#include "form/menu.h"

#include <QMenu>

#include <functional>
#include <vector>

namespace app {

class Menu final : public QMenu {
public:
    using Choose = std::function<void(const form::MenuEntry& item)>;
    Menu(form::Menu items, Choose choose, QWidget* parent);

    // Makes the item the menu starts on (form::startEntry) the current one, when it has one.
    void startOnCheckedItem();
    // The item an action of this menu shows; nullptr for any other action.
    const form::MenuEntry* entryOf(const QAction* action) const;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const form::Menu m_items;
    std::vector<QAction*> m_actions; // m_items' actions, in order
    Choose m_choose;
};

} // namespace app
