#pragma once
// The window's controls, each a small Qt widget that also offers the band library's control
// interface (control()). The interface keeps the promise of band/controls.h: a write of the
// value a control already holds changes nothing, repaints nothing and raises nothing, and a
// change of an edit's or a selector's text raises its change event before the write returns.
// Every real change is told to the ChangeMonitor, which wakes the polling timers.

#include "app/message_timer.h"
#include "band/controls.h"
#include "form/polling.h"
#include "form/text_control.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMimeData;

namespace app {

QColor toQColor(band::Colour colour);

using form::TextControl;

// A hidden model field: the band value it holds, as text, for the read-back. Nobody sees it,
// so it is no widget: nothing draws it, no focus reaches it, and assistive technology neither
// finds it nor hears of its changes.
class ModelField final : public QObject {
public:
    ModelField(QObject* parent, ChangeMonitor& monitor);
    band::Edit& control() { return m_field; }
    QString text() const;

private:
    form::ModelField m_field;
};

// A value field. It holds at most form::kValueMaxCharacters characters, and never part of
// one, whichever road the text comes by (form/value_rules.h):
// - each character a key press types, or an input method or a dead key composes, is offered
//   to onKeyPress first, which may swallow it (the window's key filter lets digits and
//   backspace through); a swallowed character types nothing and the key goes nowhere else;
// - keys that type nothing (arrows, Home, End, Delete) edit and move as usual;
// - a paste (Shift+Insert, the context menu, the middle button), a drop and a write by
//   assistive technology go in unfiltered, cut at a NUL and to what fits.
// Ctrl+Tab and Ctrl+Shift+Tab go on to the page control.
class ValueEdit final : public QLineEdit {
public:
    ValueEdit(QWidget* parent, ChangeMonitor& monitor);
    band::Edit& control() { return m_control; }
    std::function<void()>& onChange() { return m_control.onChange; }
    // Sees each typed character first; setting it to 0 makes the field ignore it.
    std::function<void(char32_t&)> onKeyPress;

    // The paste road: the clipboard's text, cut to what fits, in one undo step.
    void pasteClipboard();
    // Puts text in place of the characters from start to end (UTF-16 offsets) by the paste
    // road; for assistive technology.
    void replaceText(int start, int end, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // The field's own Turkish menu (app/value_menu.h).
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class Control final : public TextControl<band::Edit> {
    public:
        explicit Control(ValueEdit& edit)
            : m_edit(edit)
        {
        }
        void setText(std::string_view text) override;

    private:
        ValueEdit& m_edit;
    };

    // What a drop from another control would bring: the head of its text (UTF-8), and
    // whether that head is all of it.
    struct Dragged {
        std::string head;
        bool whole = true;
    };
    static Dragged dragged(const QMimeData& data);
    enum class DropFit { Whole, Part, Nothing };
    // How much of the dragged text would go in at the UTF-16 offset at.
    DropFit dropFit(int at, const Dragged& dragged) const;
    void judgeDrop(QDragMoveEvent* event);
    void type(std::u32string_view typed);
    void pasteFrom(QClipboard::Mode mode);
    // The paste road for a text's head: what fits in place of the selection, in one undo step.
    void pasteText(std::string_view head);
    // The part of head that fits in place of the characters from start to end (UTF-16
    // offsets); a view into head.
    std::string_view fittingAt(int start, int end, std::string_view head) const;
    // Puts the fitting part of head in place of the selection; false when none of it fits.
    bool insertFitting(std::string_view head);
    void endUndoStep();

    Control m_control{*this};
    std::optional<Dragged> m_dragged; // while a drag from elsewhere is over the field
};

// A fixed drop-down list: its text is always one of its items. The mouse wheel changes the
// choice only while the selector has the focus; otherwise the wheel goes on to the page.
class FormSelector final : public QComboBox {
public:
    FormSelector(QWidget* parent, ChangeMonitor& monitor, const std::vector<std::string>& items, int index);
    band::Selector& control() { return m_control; }
    std::function<void()>& onChange() { return m_control.onChange; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class Control final : public TextControl<band::Selector> {
    public:
        Control(FormSelector& selector, const std::vector<std::string>& items)
            : m_selector(selector)
            , m_items(items)
        {
        }
        void setText(std::string_view text) override;
        std::string_view item(int index) const override;

    private:
        FormSelector& m_selector;
        const std::vector<std::string> m_items;
    };
    Control m_control;
};

// A label. Always plain text, never rich text, whatever reaches it.
class FormLabel : public QLabel {
public:
    // An auto-size label fits itself to its text on every change.
    FormLabel(QWidget* parent, ChangeMonitor& monitor, bool autoSize);
    band::Label& control() { return m_control; }

private:
    class Control final : public band::Label {
    public:
        explicit Control(FormLabel& label)
            : m_label(label)
        {
        }
        void setCaption(std::string_view caption) override;

    private:
        FormLabel& m_label;
    };
    Control m_control{*this};
    ChangeMonitor& m_monitor;
    const bool m_autoSize;
};

// A band indicator: a plain filled rectangle over the resistor picture.
class BandIndicator final : public QWidget {
public:
    BandIndicator(QWidget* parent, ChangeMonitor& monitor);
    band::Panel& control() { return m_control; }
    band::Colour colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void nameChanged();

    class Control final : public band::Panel {
    public:
        explicit Control(BandIndicator& panel)
            : m_panel(panel)
        {
        }
        void setColour(band::Colour colour) override;
        void setVisible(bool visible) override;

    private:
        BandIndicator& m_panel;
    };
    Control m_control{*this};
    ChangeMonitor& m_monitor;
    band::Colour m_colour = band::kBlack;
};

} // namespace app
