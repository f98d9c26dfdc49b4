#include "app/accessibility.h"

#include "app/drawn_controls.h"
#include "app/form1.h"
#include "app/link.h"
#include "app/menu.h"
#include "app/text.h"
#include "app/value_field.h"
#include "form/band_menu.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QGroupBox>
#include <QPointer>
#include <QStyle>

namespace app {
namespace {

// A label is named by its text alone, so an empty label has an empty name; what a listener
// needs besides ("1.Renk") is the description. A prompt says which field it names.
class LabelInterface : public QAccessibleWidget {
public:
    explicit LabelInterface(QLabel* label, QAccessible::Role role = QAccessible::StaticText)
        : QAccessibleWidget(label, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy())
            found.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        return found;
    }

protected:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// The link of the about page: a link that a reader can press, as a click or Enter does.
class LinkInterface final : public LabelInterface {
public:
    explicit LinkInterface(Link* link)
        : LabelInterface(link, QAccessible::Link)
    {
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + LabelInterface::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<Link*>(widget())->activate();
        else
            LabelInterface::doAction(name);
    }
};

// A value field: editable text whose every write by a reader's editing call takes the field's
// way of a paste (cut at a NUL, to what fits, never part of a character), as a paste does; the
// toolkit's own interface would set the text past the field's rules. Named by its prompt.
class ValueFieldInterface final : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface {
public:
    explicit ValueFieldInterface(ValueField* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            field()->replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // Reading.
    QString text(int startOffset, int endOffset) const override
    {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { field()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        field()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override
    {
        // From the cursor's place, by the advance of the text between it and offset; the field
        // never holds enough to scroll.
        const QFontMetrics metrics = field()->fontMetrics();
        const QString all = field()->text();
        const QRect cursor = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(field()->cursorPosition()));
        const int width = offset < all.size() ? metrics.horizontalAdvance(all.mid(offset, 1)) : 0;
        return {field()->mapToGlobal(QPoint(x, cursor.top())), QSize(width, cursor.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { field()->setCursorPosition(startIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Writing: the way of a paste.
    void deleteText(int startOffset, int endOffset) override
    {
        field()->replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { field()->replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        field()->replaceText(startOffset, endOffset, text);
    }

private:
    ValueField* field() const { return static_cast<ValueField*>(widget()); }
};

// A band indicator is a button that opens its band's menu of colours: named by the colour it
// paints while the encoder shows it (a hidden one has no name), described by its place
// ("1.Renk"). Showing the menu, or pressing the button, opens the menu, as a click on the band
// does; the colour shown is its current item, so that a reader starts from it.
class IndicatorInterface final : public QAccessibleWidget {
public:
    explicit IndicatorInterface(Indicator* indicator)
        : QAccessibleWidget(indicator, QAccessible::ButtonMenu)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return qtText(indicator()->accessibleName());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionName(const QString& name) const override
    {
        return actionNames().contains(name) ? qtText(form::kBandAction) : QString();
    }
    QString localizedActionDescription(const QString& name) const override
    {
        return localizedActionName(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& name) override
    {
        if (actionNames().contains(name) && indicator()->openMenu)
            indicator()->openMenu();
    }

private:
    Indicator* indicator() const { return static_cast<Indicator*>(widget()); }
};

// A frame is named by its own title. Qt's interface takes the title of the frame around it
// first, so the result frame inside "Değerler" would be read as "Değerler".
class FrameInterface final : public QAccessibleWidget {
public:
    explicit FrameInterface(QGroupBox* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QGroupBox*>(widget())->title();
        return QAccessibleWidget::text(t);
    }
};

// A menu text as it reads: the "&" that marks the access key left out, "&&" one "&".
QString withoutAccessMark(const QString& text)
{
    QString read;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        read += text[i];
    }
    return read;
}

// A menu text's access key as the toolkit tells a menu item's: Alt and the letter after the
// "&", as it is written; empty for a text with none.
QString accessKeyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + text[i + 1];
        ++i;
    }
    return {};
}

// An item of the program's menus whose hint names no key (a band's colour, "4700 ohm E24"):
// read as the toolkit reads a menu item, named by its text alone, its access key its
// accelerator, and described by its hint, which the toolkit's own interface has no place for.
class HintedItemInterface final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HintedItemInterface(Menu* menu, QAction* action)
        : m_menu(menu)
        , m_action(action)
    {
    }

    bool isValid() const override { return m_menu && m_action; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const form::MenuEntry* item = entry();
        if (!item)
            return {};
        switch (t) {
        case QAccessible::Name:
            return withoutAccessMark(m_action->text());
        case QAccessible::Description:
            return qtText(item->hint);
        case QAccessible::Accelerator: // as the toolkit tells every menu item's: "Alt+k"
            return accessKeyOf(m_action->text());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return isValid() ? m_menu->actionGeometry(m_action).translated(m_menu->mapToGlobal(QPoint(0, 0)))
                         : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.invisible = !m_menu->isVisible() || !m_action->isVisible();
        state.focused = m_menu->activeAction() == m_action;
        state.hotTracked = m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, m_menu) != 0;
        state.disabled = !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        return state;
    }

    // Pressed, it is chosen, as a click on it does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid() && m_action->isEnabled())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const form::MenuEntry* entry() const { return isValid() ? m_menu->entryOf(m_action) : nullptr; }

    QPointer<Menu> m_menu;
    QPointer<QAction> m_action;
};

// The action's item, when it is one of the program's menus' with a hint that names no key.
Menu* hintedItemsMenu(QAction* action)
{
    auto* menu = dynamic_cast<Menu*>(action->parent());
    const form::MenuEntry* item = menu ? menu->entryOf(action) : nullptr;
    return item && !item->hint.empty() && item->key == form::MenuKey::None ? menu : nullptr;
}

QAccessibleInterface* windowInterface(const QString&, QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object)) {
        Menu* menu = hintedItemsMenu(action);
        return menu ? new HintedItemInterface(menu, action) : nullptr;
    }
    // The classes have no meta-object of their own; Qt asks under the names of their bases.
    if (auto* link = dynamic_cast<Link*>(object))
        return new LinkInterface(link);
    if (auto* label = dynamic_cast<Label*>(object))
        return new LabelInterface(label);
    // Every frame of the window: asked for while its base is still being built, as it sets its
    // title, when the frame is no app::Frame yet.
    if (auto* frame = qobject_cast<QGroupBox*>(object))
        return new FrameInterface(frame);
    if (auto* field = dynamic_cast<ValueField*>(object))
        return new ValueFieldInterface(field);
    if (auto* indicator = dynamic_cast<Indicator*>(object))
        return new IndicatorInterface(indicator);
    if (auto* window = dynamic_cast<TForm1*>(object))
        return new QAccessibleWidget(window, QAccessible::Window); // named by its accessibleName
    if (auto* picture = dynamic_cast<Picture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic); // named by its accessibleName
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    (void)installed;
}

} // namespace app
