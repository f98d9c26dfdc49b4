#pragma once
// A value field. It holds at most form::kValueMaxCharacters characters, and never part of
// one, however the text comes in (form/value_rules.h):
// - each character a key press types, or an input method or a dead key composes, is offered
//   to onKeyPress first, which may swallow it (the window's key filter lets digits and
//   backspace through); a swallowed character types nothing and the key goes nowhere else; a
//   character that would not fit is refused before it goes in, so nothing is told of it;
// - keys that type nothing (arrows, Home, End, Delete) edit and move as usual;
// - a paste (Shift+Insert, the context menu, the middle button), a drop and a write by
//   assistive technology go in unfiltered, cut at a NUL or a line break and to what fits.
// Its band side is form/value_field_control.h, which decides the program's writes and the
// single toggling undo step (form/undo.h), which Alt+Backspace and the menu's Geri Al take; the
// toolkit's own history is reachable by no key, menu or assistive call. Ctrl+Tab and
// Ctrl+Shift+Tab go on to the page control. Its menu is the program's own, in Turkish
// (app/value_menu.h), with the bands of its page after the edit items.

#include "form/menu.h"
#include "form/polling.h"
#include "form/value_field_control.h"
#include "form/value_menu.h"

#include <QClipboard>
#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QMimeData;

namespace app {

class ValueField final : public QLineEdit {
public:
    ValueField(QWidget* parent, form::ChangeMonitor& monitor);
    form::ValueFieldControl& control() { return m_control; }
    // Sees each typed character first; setting it to 0 makes the field ignore it.
    std::function<void(char32_t&)> onKeyPress;
    // The field's whole menu for its state (Host::valueMenu), and what choosing an item of it
    // that is no edit command does (Host::choose).
    std::function<form::Menu(const form::EditState&)> menuItems;
    std::function<void(const form::MenuEntry&)> onChoose;

    // The way of a paste: the clipboard's text, cut to what fits, an edit of its own.
    void pasteClipboard();
    // Puts text in place of the characters from start to end (UTF-16 offsets) as a paste
    // does, an edit of its own; for assistive technology.
    void replaceText(int start, int end, const QString& text);
    // Does what the item of the field's menu does.
    void command(form::EditCommand command);
    // What the items of the field's menu depend on.
    form::EditState editState() const;

    // The field's undo (it hides the toolkit's): puts back the text before the last edit; a
    // second undo redoes it.
    void undo();
    bool canUndo() const { return m_control.canUndo(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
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

    // Runs work, which may edit the text as the user does, as one edit of that kind for the
    // undo step.
    template <typename Work>
    void edit(form::UndoStep::Edit kind, Work&& work);
    void type(std::u32string_view typed);
    // Whether the typed character may go in place of the selection (or at the cursor).
    bool fitsTyped(char32_t character) const;
    // The text before and after the selection (or the cursor), in UTF-16 offsets.
    std::pair<int, int> selectionRange() const;
    void pasteFrom(QClipboard::Mode mode);
    // The way of a paste for a text's head: what fits in place of the selection, an edit of its
    // own.
    void pasteText(std::string_view head);
    // The part of head that fits in place of the characters from start to end (UTF-16
    // offsets); a view into head.
    std::string_view fittingAt(int start, int end, std::string_view head) const;
    // Puts the fitting part of head in place of the selection; false when none of it fits.
    bool insertFitting(std::string_view head);

    form::ValueFieldControl m_control;
    bool m_editing = false;           // within edit()
    std::optional<Dragged> m_dragged; // while a drag from elsewhere is over the field
};

} // namespace app
