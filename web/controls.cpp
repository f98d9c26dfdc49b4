#include "web/controls.h"

#include "band/characters.h"
#include "band/tolerance.h"
#include "form/skin.h"
#include "form/value_rules.h"

#include <emscripten/eventloop.h>

#include <cstdio>

namespace web {
namespace {

// The UTF-8 bytes of text before the UTF-16 unit at index, as the page counts its selection.
std::size_t utf8Offset(std::string_view text, int units)
{
    std::size_t at = 0;
    while (at < text.size() && units > 0) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units -= length == 4 ? 2 : 1;
        at += length;
    }
    return std::min(at, text.size());
}

// The UTF-16 units of UTF-8 text.
int utf16Length(std::string_view text)
{
    int units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

using band::utf32;

std::string utf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t c : characters)
        band::appendUtf8(text, c);
    return text;
}

// The bytes of text without its last character.
std::size_t withoutLastCharacter(std::string_view text)
{
    std::size_t at = text.size();
    while (at > 0 && (static_cast<unsigned char>(text[at - 1]) & 0xC0) == 0x80)
        --at;
    return at > 0 ? at - 1 : 0;
}

std::string_view alignment(form::Align align) { return align == form::Align::TopLeft ? "left" : "center"; }

} // namespace

std::string cssColour(band::Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", band::redOf(colour), band::greenOf(colour),
                  band::blueOf(colour));
    return text;
}

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

Control::Control(const form::Entry& entry, val element)
    : m_entry(entry)
    , m_element(std::move(element))
{
    val style = m_element["style"];
    if (entry.kind != form::Kind::Page) {
        style.set("left", px(entry.rect.left));
        style.set("top", px(entry.rect.top));
        // A label not of fixed size follows its text, from its place.
        if (entry.kind != form::Kind::Label || entry.fixedSize) {
            style.set("width", px(entry.rect.width));
            style.set("height", px(entry.rect.height));
        }
    }
    if (entry.font) {
        style.set("fontFamily", "\"" + std::string(entry.font->face) + "\"");
        style.set("fontSize", px(form::characterPixels(*entry.font)));
        style.set("fontWeight", entry.font->bold ? "bold" : "normal");
        style.set("textDecoration", entry.font->underline ? "underline" : "none");
    }
    style.set("textAlign", std::string(alignment(entry.align)));
    if (!entry.description.empty())
        m_element.call<void>("setAttribute", std::string("aria-description"), std::string(entry.description));
    if (!entry.accessibleName.empty())
        m_element.call<void>("setAttribute", std::string("aria-label"), std::string(entry.accessibleName));
    m_element.set("id", std::string(entry.name));
}

void Control::setText(std::string_view text) const { element().set("textContent", std::string(text)); }

void PageControl::addPage(val tab, val panel)
{
    const bool first = m_tabs.empty();
    tab.set("tabIndex", first ? 0 : -1);
    tab.call<void>("setAttribute", std::string("aria-selected"), std::string(first ? "true" : "false"));
    tab["style"].set("height", px(form::skin::kTabHeight));
    panel.set("hidden", !first);
    panel["style"].set("top", px(form::skin::kTabHeight));
    m_tabs.push_back(std::move(tab));
    m_panels.push_back(std::move(panel));
}

void PageControl::select(int index, bool focus)
{
    if (index < 0 || index >= count())
        return;
    const auto previous = static_cast<std::size_t>(m_current);
    const auto next = static_cast<std::size_t>(index);
    m_current = index;
    if (previous != next) {
        m_tabs[previous].set("tabIndex", -1);
        m_tabs[previous].call<void>("setAttribute", std::string("aria-selected"), std::string("false"));
        m_panels[previous].set("hidden", true);
    }
    m_tabs[next].set("tabIndex", 0);
    m_tabs[next].call<void>("setAttribute", std::string("aria-selected"), std::string("true"));
    m_panels[next].set("hidden", false);
    if (focus)
        m_tabs[next].call<void>("focus");
}

Frame::Frame(const form::Entry& entry, val element)
    : Control(entry, std::move(element))
{
    // The page script gave the frame its caption's element first.
    val caption = this->element()["firstElementChild"];
    caption.set("textContent", std::string(entry.text));
    caption["style"].set("height", px(form::skin::kStripHeight));
    caption["style"].set("lineHeight", px(form::skin::kStripHeight));
    caption["style"].set("padding", "0 " + px(form::skin::kTitleMargin));
}

Label::Label(const form::Entry& entry, val element, ChangeMonitor& monitor)
    : Control(entry, std::move(element))
    , m_control(*this, monitor)
{
}

void Label::Caption::setCaption(std::string_view caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_label.setText(caption);
    m_monitor.changed();
}

ValueField::ValueField(const form::Entry& entry, val element, ChangeMonitor& monitor)
    : Control(entry, std::move(element))
    , m_monitor(monitor)
    , m_control(*this)
{
}

void ValueField::Text::setText(std::string_view text)
{
    if (text == this->text())
        return;
    // A write by the program leaves nothing to undo.
    m_field.element().set("value", std::string(text));
    m_field.m_undo.reset();
    textChanged(std::string(text), m_field.m_monitor);
}

std::string ValueField::value() const { return element()["value"].as<std::string>(); }

std::pair<std::string, std::string> ValueField::aroundSelection() const
{
    const std::string all = value();
    const std::size_t start = utf8Offset(all, element()["selectionStart"].as<int>());
    const std::size_t end = std::max(start, utf8Offset(all, element()["selectionEnd"].as<int>()));
    return {all.substr(0, start), all.substr(end)};
}

std::u32string ValueField::passed(std::u32string_view typed)
{
    return form::passedCharacters(typed, [this](char32_t& key) {
        if (onKeyPress)
            onKeyPress(key);
    });
}

bool ValueField::keyDown(const std::string& key, bool ctrl, bool alt, bool meta)
{
    form::KeyPress press;
    press.key = key == "Backspace" ? form::Key::Backspace
                : key == "Delete"  ? form::Key::Delete
                : key == "Tab"     ? form::Key::Tab
                                   : form::Key::Other;
    press.ctrl = ctrl;
    press.alt = alt;
    press.meta = meta;
    // A key's name is its text when it types one character.
    const std::u32string text = utf32(key);
    if (text.size() == 1)
        press.text = text;
    if (press.key == form::Key::Backspace && alt && !ctrl) {
        undo(); // as in any edit, but from this field's one step
        return true;
    }
    const form::Keystroke stroke = form::keystroke(press);
    if (stroke.typed.empty()) {
        if (press.key == form::Key::Other)
            m_undo.endRun(); // the caret moves
        return !stroke.edits;
    }
    // Plain keys type through beforeinput, where the filter and the limit meet them as they meet
    // an on-screen keyboard's; with Ctrl they type a control character, which the filter
    // swallows, or a backspace (Ctrl+H) that the browser would not type.
    if (!ctrl)
        return false;
    if (passed(stroke.typed) == U"\b") {
        auto [before, after] = aroundSelection();
        if (value().size() == before.size() + after.size() && !before.empty())
            before.resize(withoutLastCharacter(before));
        write(before + after, before.size(), form::UndoStep::Edit::Typing);
    }
    return true;
}

bool ValueField::beforeInput(const std::string& inputType, const std::string& data)
{
    m_expected.reset();
    if (inputType == "insertText" || inputType == "insertReplacementText") {
        const std::u32string typed = utf32(data);
        const std::u32string through = passed(typed);
        const auto [before, after] = aroundSelection();
        const std::string text = utf8(through);
        if (through.empty() || !form::fits(before + text + after))
            return true; // refused before it is inserted, so nobody hears of it
        if (through == typed) {
            m_expected = form::UndoStep::Edit::Typing;
            return false;
        }
        write(before + text + after, before.size() + text.size(), form::UndoStep::Edit::Typing);
        return true;
    }
    if (inputType == "deleteContentBackward" || inputType == "deleteContentForward") {
        m_expected = form::UndoStep::Edit::Typing;
        return false;
    }
    if (inputType == "deleteByCut" || inputType == "deleteByDrag" || inputType == "deleteContent") {
        m_expected = form::UndoStep::Edit::Whole;
        return false;
    }
    if (inputType == "historyUndo")
        undo();
    if (inputType == "insertCompositionText") {
        m_expected = form::UndoStep::Edit::Typing; // cannot be refused: filtered as it ends
        return false;
    }
    // Pastes and drops come by paste(); a word's or a line's deletion is Ctrl's, whose keys the
    // filter swallows; redo is a second undo; formatting does not apply.
    return true;
}

void ValueField::input(bool composing)
{
    if (composing)
        return; // filtered once the composition ends
    if (m_expected) {
        changed(*m_expected);
        m_expected.reset();
        return;
    }
    // A write from outside the page's keys (assistive technology): the road of a paste of the
    // whole text.
    const std::string written = value();
    element().set("value", std::string(m_control.text()));
    element().call<void>("setSelectionRange", 0, utf16Length(m_control.text()));
    paste(written);
}

void ValueField::compositionEnd()
{
    // What the input method put in, between what stood before and after it, filtered as typed
    // characters are and held to the limit.
    const std::string now = value();
    const std::string_view old = m_control.text();
    std::size_t head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head])
        ++head;
    std::size_t tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    // Never within a character.
    while (head > 0 && (static_cast<unsigned char>(now[head]) & 0xC0) == 0x80)
        --head;
    while (tail > 0 && (static_cast<unsigned char>(now[now.size() - tail]) & 0xC0) == 0x80)
        --tail;
    const std::string before = now.substr(0, head);
    const std::string after = now.substr(now.size() - tail);
    std::u32string through = passed(utf32(now.substr(head, now.size() - head - tail)));
    while (!through.empty() && !form::fits(before + utf8(through) + after))
        through.pop_back();
    const std::string text = utf8(through);
    m_expected.reset();
    write(before + text + after, before.size() + text.size(), form::UndoStep::Edit::Typing);
}

void ValueField::paste(const std::string& text)
{
    if (text.empty())
        return; // an empty clipboard changes nothing, not even the selection
    const auto [before, after] = aroundSelection();
    const std::string fitting(form::fittingPaste(before, text, after));
    if (fitting.empty())
        return; // nothing of it fits: the field stays as it was
    write(before + fitting + after, before.size() + fitting.size(), form::UndoStep::Edit::Whole);
}

void ValueField::write(const std::string& text, std::size_t caret, form::UndoStep::Edit kind)
{
    if (text != value())
        element().set("value", text);
    const int at = utf16Length(std::string_view(text).substr(0, caret));
    element().call<void>("setSelectionRange", at, at);
    changed(kind);
}

void ValueField::changed(form::UndoStep::Edit kind)
{
    std::string after = value();
    m_undo.edited(m_control.text(), after, kind);
    m_control.textChanged(std::move(after), m_monitor);
}

form::EditState ValueField::editState() const
{
    form::EditState state;
    state.canUndo = m_undo.canUndo();
    const auto [before, after] = aroundSelection();
    const std::size_t all = m_control.text().size();
    state.selected = before.size() + after.size() < all;
    state.allSelected = before.empty() && after.empty();
    state.clipboardText = true; // the browser tells only when the page reads it
    return state;
}

std::string ValueField::selectedText() const
{
    const auto [before, after] = aroundSelection();
    const std::string all(m_control.text());
    return all.substr(before.size(), all.size() - before.size() - after.size());
}

void ValueField::deleteSelection()
{
    const auto [before, after] = aroundSelection();
    if (before.size() + after.size() < m_control.text().size())
        write(before + after, before.size(), form::UndoStep::Edit::Whole);
}

void ValueField::undo()
{
    const std::optional<std::string> text = m_undo.undo(m_control.text());
    if (!text)
        return;
    // Neither a write by the program nor a new edit.
    element().set("value", *text);
    const int at = utf16Length(*text);
    element().call<void>("setSelectionRange", at, at);
    m_control.textChanged(*text, m_monitor);
}

Selector::Selector(const form::Entry& entry, val element, ChangeMonitor& monitor)
    : Control(entry, std::move(element))
    , m_monitor(monitor)
    , m_items(band::toleranceItems())
    , m_control(*this)
{
    val document = val::global("document");
    for (const std::string& item : m_items) {
        // A page collapses a run of blanks into one: every blank after a blank is a no-break
        // space, so that "J = ± % 5  Tolerans" is shown and heard with its two.
        std::string shown;
        for (std::size_t i = 0; i < item.size(); ++i)
            shown += item[i] == ' ' && i > 0 && item[i - 1] == ' ' ? "\u00a0" : std::string(1, item[i]);
        val option = document.call<val>("createElement", std::string("option"));
        option.set("textContent", shown);
        this->element().call<void>("append", option);
    }
    m_control.setText(m_items.at(band::kDefaultToleranceIndex));
}

void Selector::chosen()
{
    const int index = element()["selectedIndex"].as<int>();
    if (index >= 0 && static_cast<std::size_t>(index) < m_items.size())
        m_control.textChanged(m_items[static_cast<std::size_t>(index)], m_monitor);
}

void Selector::Choice::setText(std::string_view text)
{
    const auto& items = m_selector.m_items;
    const auto found = std::find(items.begin(), items.end(), text);
    if (found == items.end())
        return; // not an item: no change
    m_selector.element().set("selectedIndex", static_cast<int>(found - items.begin()));
    textChanged(*found, m_selector.m_monitor);
}

std::string_view Selector::Choice::item(int index) const
{
    return m_selector.m_items.at(static_cast<std::size_t>(index));
}

Picture::Picture(const form::Entry& entry, val element)
    : Control(entry, std::move(element))
{
    this->element().call<void>("setAttribute", std::string("role"), std::string("img"));
}

Indicator::Indicator(const form::Entry& entry, val element, ChangeMonitor& monitor)
    : Control(entry, std::move(element))
    , m_control(monitor)
{
    m_control.onChanged = [this] { changed(); };
    changed();
}

void Indicator::changed() const
{
    element()["style"].set("backgroundColor", cssColour(m_control.colour()));
    element().set("hidden", !m_control.visible());
    element().call<void>("setAttribute", std::string("aria-label"), std::string(m_control.accessibleName()));
}

MessageTimer::MessageTimer(int intervalMs, ChangeMonitor* monitor)
    : form::PollingTimer(intervalMs, monitor)
{
    start();
}

MessageTimer::~MessageTimer() { cancel(); }

void MessageTimer::fired(void* timer) { static_cast<MessageTimer*>(timer)->tick(); }

void MessageTimer::schedule(int ms)
{
    cancel();
    m_id = emscripten_set_interval(fired, ms, this);
}

void MessageTimer::cancel()
{
    if (m_id)
        emscripten_clear_interval(m_id);
    m_id = 0;
}

} // namespace web
