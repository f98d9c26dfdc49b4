#include "web/form1.h"

#include "band/characters.h"
#include "form/band_menu.h"
#include "form/errors.h"
#include "form/skin.h"
#include "form/value_menu.h"

#include <emscripten/emscripten.h>

#include <stdexcept>

namespace web {
namespace {

std::string_view kindName(const form::Entry& entry)
{
    switch (entry.kind) {
    case form::Kind::PageControl:
        return "PageControl";
    case form::Kind::Page:
        return "Page";
    case form::Kind::Frame:
        return "Frame";
    case form::Kind::Label:
        // A prompt is the label element of the field it names.
        return entry.labelFor.empty() ? "Label" : "Prompt";
    case form::Kind::Link:
        return "Link";
    case form::Kind::ValueField:
        return "ValueField";
    case form::Kind::Selector:
        return "Selector";
    case form::Kind::Picture:
        return "Picture";
    case form::Kind::Indicator:
        return "Indicator";
    case form::Kind::ModelField:
        break;
    }
    return {};
}

std::string pictureFile(form::Picture picture)
{
    return picture == form::Picture::Resistor ? "pictures/resistor.bmp" : "pictures/signature.bmp";
}

// The skin's numbers and colours, for the page's style sheet to paint with.
void setSkin()
{
    namespace skin = form::skin;
    val style = val::global("document")["documentElement"]["style"];
    const auto set = [&](const char* name, const std::string& value) {
        style.call<void>("setProperty", std::string(name), value);
    };
    set("--page", cssColour(skin::kPage));
    set("--button", cssColour(skin::kButton));
    set("--button-text", cssColour(skin::kButtonText));
    set("--field", cssColour(skin::kField));
    set("--text", cssColour(skin::kText));
    set("--accent", cssColour(skin::kAccent));
    set("--on-accent", cssColour(skin::kOnAccent));
    set("--line", cssColour(skin::kLine));
    set("--strip-top", cssColour(skin::kStripTop));
    set("--line-width", px(skin::kLineWidth));
    set("--swatch-line", cssColour(skin::kSwatchLine));
    set("--link", cssColour(form::kLinkColour));
    set("--window-width", px(form::kClientWidth));
    set("--window-height", px(form::kClientHeight));
}

form::Services pageServices(val page)
{
    return {
        // A page is told no computer's name.
        [] { return std::optional<std::string>(); },
        [page](std::string_view url) { page.call<void>("open", std::string(url)); },
    };
}

} // namespace

TForm1::TForm1(val page)
    : m_page(std::move(page))
    , m_host(*this, pageServices(m_page), *this)
{
    setSkin();
    createControls();
    m_host.start();
}

TForm1::~TForm1() { m_host.windowClosed(); }

template <typename Kind>
Kind& TForm1::control(std::string_view name) const
{
    const auto found = m_controls.find(name);
    if (auto* made = found == m_controls.end() ? nullptr : dynamic_cast<Kind*>(found->second.get()))
        return *made;
    throw std::logic_error("the window has no control " + std::string(name) + " of the kind asked for");
}

void TForm1::createControls()
{
    setCaption(form::kCaption);
    form::ChangeMonitor& m = m_monitor;
    for (const form::Entry& c : form::controls()) {
        if (c.kind == form::Kind::ModelField) { // no element: nobody sees it
            auto field = std::make_unique<ModelField>(m);
            m_host.add(c.name, *field, &field->onChange);
            m_modelFields.emplace(c.name, std::move(field));
            continue;
        }
        val parent = c.parent.empty() ? m_page["window"] : m_controls.at(std::string(c.parent))->element();
        val element = m_page.call<val>("make", std::string(kindName(c)), std::string(c.name), parent);
        std::unique_ptr<Control> made;
        switch (c.kind) {
        case form::Kind::PageControl:
            made = std::make_unique<PageControl>(c, element);
            break;
        case form::Kind::Page: {
            control<PageControl>(c.parent).addPage(element["tab"], element);
            element["tab"].set("textContent", std::string(c.text));
            made = std::make_unique<Page>(c, element);
            break;
        }
        case form::Kind::Frame:
            made = std::make_unique<Frame>(c, element);
            break;
        case form::Kind::Label: {
            auto label = std::make_unique<Label>(c, element, m);
            if (!c.labelFor.empty())
                element.set("htmlFor", std::string(c.labelFor));
            if (c.live)
                element.call<void>("setAttribute", std::string("role"), std::string("status"));
            m_host.add(c.name, label->control());
            label->control().setCaption(c.text);
            made = std::move(label);
            break;
        }
        case form::Kind::Link: {
            auto link = std::make_unique<Link>(c, element);
            element.set("href", std::string(form::kWebPage));
            element.set("textContent", std::string(c.text));
            m_host.addClick(c.name, link->onClick);
            made = std::move(link);
            break;
        }
        case form::Kind::ValueField: {
            auto field = std::make_unique<ValueField>(c, element, m);
            m_host.add(c.name, field->control(), &field->onChange());
            m_host.addKeyPress(c.name, field->onKeyPress);
            made = std::move(field);
            break;
        }
        case form::Kind::Selector: {
            auto selector = std::make_unique<Selector>(c, element, m);
            m_host.add(c.name, selector->control(), selector->onChange());
            made = std::move(selector);
            break;
        }
        case form::Kind::Picture:
            made = std::make_unique<Picture>(c, element);
            m_page.call<void>("picture", element, pictureFile(c.picture),
                              c.picture == form::Picture::Resistor);
            break;
        case form::Kind::Indicator: {
            auto indicator = std::make_unique<Indicator>(c, element, m);
            element.set("title", std::string(form::kBandToolTip));
            m_host.add(c.name, indicator->control());
            made = std::move(indicator);
            break;
        }
        case form::Kind::ModelField:
            break;
        }
        m_controls.emplace(c.name, std::move(made));
    }
    // The description's order is the stacking order, which puts a page's last band first; Tab
    // goes through a page's bands from the first, so they stand in the page in band order, each
    // as high in the stack as the description places it.
    int layer = 0;
    for (const form::Entry& c : form::controls()) {
        ++layer;
        if (c.kind == form::Kind::Indicator)
            m_controls.at(std::string(c.name))->element()["style"].set("zIndex", layer);
    }
    for (const form::SettableBand& band : form::settableBands()) {
        val indicator = m_controls.at(std::string(band.indicator))->element();
        indicator["parentElement"].call<void>("append", indicator);
    }

    // The polling timers sleep while nothing changes; the marquee keeps its beat.
    for (const form::TimerSpec& t : form::timers()) {
        auto timer = std::make_unique<MessageTimer>(t.intervalMs, t.polls ? &m : nullptr);
        m_host.add(t.name, *timer, timer->onTimer);
        m_timers.emplace(t.name, std::move(timer));
    }

#define FORM_CONTROL(kind, name) name = &control<kind>(#name);
#define FORM_MODEL_FIELD(name) name = m_modelFields.at(#name).get();
#define FORM_TIMER(name) name = m_timers.at(#name).get();
#include "form/window_fields.inc" // every field, by its name in the description
}

void TForm1::shown()
{
    m_host.run([&] { m_host.windowShown(); });
}

bool TForm1::keyDown(const std::string& field, const std::string& key, bool ctrl, bool alt, bool meta)
{
    bool cancel = false;
    m_host.run([&] { cancel = control<ValueField>(field).keyDown(key, ctrl, alt, meta); });
    return cancel;
}

bool TForm1::beforeInput(const std::string& field, const std::string& inputType, const std::string& data)
{
    bool cancel = true;
    m_host.run([&] { cancel = control<ValueField>(field).beforeInput(inputType, data); });
    return cancel;
}

void TForm1::input(const std::string& field, bool composing)
{
    m_host.run([&] { control<ValueField>(field).input(composing); });
}

void TForm1::compositionEnd(const std::string& field)
{
    m_host.run([&] { control<ValueField>(field).compositionEnd(); });
}

void TForm1::paste(const std::string& field, const std::string& text)
{
    m_host.run([&] { control<ValueField>(field).paste(text); });
}

void TForm1::endRun(const std::string& field)
{
    m_host.run([&] { control<ValueField>(field).endRun(); });
}

void TForm1::chosen(const std::string& selector)
{
    m_host.run([&] { control<Selector>(selector).chosen(); });
}

void TForm1::selectPage(int index, bool focus)
{
    PageControl& pages = *bsSkinPageControl1;
    if (!m_host.pageSelected(index))
        return;
    pages.select(index, focus);
}

void TForm1::tabClicked(int index)
{
    m_host.run([&] { selectPage(index, true); });
}

bool TForm1::tabKey(const std::string& key)
{
    const int count = bsSkinPageControl1->count();
    const int current = bsSkinPageControl1->current();
    int next = -1;
    if (key == "ArrowRight")
        next = (current + 1) % count;
    else if (key == "ArrowLeft")
        next = (current + count - 1) % count;
    else if (key == "Home")
        next = 0;
    else if (key == "End")
        next = count - 1;
    if (next < 0)
        return false;
    m_host.run([&] { selectPage(next, true); });
    return true;
}

void TForm1::linkClicked(const std::string& link)
{
    m_host.run([&] {
        if (control<Link>(link).onClick)
            control<Link>(link).onClick();
    });
}

const form::SettableBand* TForm1::bandAt(const std::string& frame, double x, double y) const
{
    const form::Rect& rect = control<Frame>(frame).entry().rect;
    return form::bandAt(frame, static_cast<int>(x * rect.width), static_cast<int>(y * rect.height));
}

bool TForm1::bandUnder(const std::string& frame, double x, double y) const
{
    return m_controls.contains(frame) && bandAt(frame, x, y) != nullptr;
}

void TForm1::frameClicked(const std::string& frame, double x, double y)
{
    m_host.run([&] {
        if (const form::SettableBand* band = bandAt(frame, x, y))
            openBandMenu(std::string(band->indicator));
    });
}

namespace {

// A menu item for the page: its name without the "&", and the letter after it, its access key.
val menuItem(std::string_view marked, bool enabled)
{
    std::string text;
    std::string key;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == '&' && i + 1 < marked.size()) {
            const std::size_t length = band::firstCharacterLength(marked.substr(i + 1));
            key = std::string(marked.substr(i + 1, length));
            continue;
        }
        text += marked[i];
    }
    val item = val::object();
    item.set("text", text);
    item.set("key", key);
    item.set("enabled", enabled);
    return item;
}

} // namespace

val TForm1::bandItems(std::string_view indicator)
{
    val items = val::array();
    int index = 0;
    for (const form::BandItem& band : m_host.bandMenu(indicator)) {
        val item = menuItem(band.text, band.enabled);
        item.set("colour", cssColour(band.colour->colour));
        item.set("checked", band.checked);
        item.set("band", std::string(indicator));
        item.set("index", index++);
        items.call<void>("push", item);
    }
    return items;
}

void TForm1::openBandMenu(const std::string& indicator)
{
    m_host.run([&] {
        const Indicator& band = control<Indicator>(indicator);
        const form::Entry& entry = band.entry();
        // Below the band's place, in its frame, named by the place ("1.Renk").
        m_page.call<void>("menu", control<Frame>(entry.parent).element(), band.element(), entry.rect.left,
                          entry.rect.top + entry.rect.height, bandItems(indicator),
                          std::string(entry.description));
    });
}

void TForm1::openValueMenu(const std::string& field)
{
    m_host.run([&] {
        ValueField& edit = control<ValueField>(field);
        const form::EditState state = edit.editState();
        val items = val::array();
        for (const form::MenuItem& entry : form::valueMenu()) {
            val item = menuItem(entry.text, form::enabled(entry.command, state));
            item.set("separator", entry.separatorBefore);
            item.set("field", field);
            item.set("command", static_cast<int>(entry.command));
            items.call<void>("push", item);
        }
        // The page's bands after the edit items, for the keyboard and screen readers.
        bool first = true;
        for (const form::SettableBand& band : form::settableBands(field)) {
            val item = menuItem(form::submenuText(band), true);
            item.set("separator", first);
            item.set("items", bandItems(band.indicator));
            items.call<void>("push", item);
            first = false;
        }
        // Below the field, in its frame.
        const form::Entry& entry = edit.entry();
        m_page.call<void>("menu", control<Frame>(entry.parent).element(), edit.element(), entry.rect.left,
                          entry.rect.top + entry.rect.height, items, std::string());
    });
}

void TForm1::menuCommand(const std::string& field, int command)
{
    m_host.run([&] {
        ValueField& edit = control<ValueField>(field);
        if (!form::enabled(static_cast<form::EditCommand>(command), edit.editState()))
            return;
        switch (static_cast<form::EditCommand>(command)) {
        case form::EditCommand::Undo:
            edit.undo();
            break;
        case form::EditCommand::Cut:
            m_page.call<void>("copy", edit.selectedText());
            edit.deleteSelection();
            break;
        case form::EditCommand::Copy:
            m_page.call<void>("copy", edit.selectedText());
            break;
        case form::EditCommand::Paste:
            m_page.call<void>("pasteInto", edit.element(), field); // by the paste road, once read
            break;
        case form::EditCommand::Delete:
            edit.deleteSelection();
            break;
        case form::EditCommand::SelectAll:
            edit.element().call<void>("select");
            break;
        }
    });
}

void TForm1::chooseBand(const std::string& indicator, int item)
{
    m_host.run([&] {
        const std::vector<form::BandItem> items = m_host.bandMenu(indicator);
        if (item >= 0 && static_cast<std::size_t>(item) < items.size())
            m_host.chooseBand(indicator, *items[static_cast<std::size_t>(item)].colour);
    });
}

std::string TForm1::modelText(const std::string& name) const
{
    return std::string(m_modelFields.at(name)->text());
}

std::string TForm1::caption() const { return m_caption; }

void TForm1::setCaption(std::string_view caption)
{
    m_caption = caption;
    // A document's title loses the blanks at its ends; as no-break spaces they stay, and the
    // title turns as evenly in a browser's tab as in a title bar.
    std::string title(caption);
    const auto keep = [&](std::size_t at) { title.replace(at, 1, "\u00a0"); };
    if (!title.empty() && title.back() == ' ')
        keep(title.size() - 1);
    if (!title.empty() && title.front() == ' ')
        keep(0);
    val::global("document").set("title", title);
}

void TForm1::showBox(std::string_view title, std::string_view text)
{
    m_page.call<void>("errorBox", std::string(title), std::string(text), std::string(form::kErrorBoxButton));
}

void TForm1::log(std::string_view line) noexcept
{
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "%.*s", static_cast<int>(line.size()), line.data());
}

} // namespace web
