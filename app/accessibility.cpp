#include "app/accessibility.h"

#include "app/drawn_controls.h"
#include "app/form1.h"
#include "app/link.h"
#include "app/text.h"
#include "app/value_field.h"
#include "form/band_menu.h"

#include <QAccessibleWidget>
#include <QGroupBox>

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

QAccessibleInterface* windowInterface(const QString&, QObject* object)
{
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
