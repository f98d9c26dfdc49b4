#include "web/form1.h"

#include "form/errors.h"
#include "web/band_menu.h"
#include "web/page.h"
#include "web/skin.h"
#include "web/value_menu.h"

#include <stdexcept>

namespace web {
namespace {

form::Services pageServices()
{
    return {
        // A page is told no computer's name.
        [] { return std::optional<std::string>(); },
        [](std::string_view url) { page::open(url); },
    };
}

} // namespace

TForm1::TForm1()
    : m_host(*this, pageServices(), *this)
{
    applySkin();
    createControls();
    m_host.start();
}

TForm1::~TForm1() { m_host.windowClosed(); }

Element* TForm1::find(int id) const
{
    return id >= 0 && static_cast<std::size_t>(id) < m_elements.size()
               ? m_elements[static_cast<std::size_t>(id)].get()
               : nullptr;
}

void TForm1::noControl(int id)
{
    throw std::logic_error("the window has no control " + std::to_string(id) + " of the kind asked for");
}

void TForm1::run(void (*work)(void*), void* context)
{
    m_host.run([&] { work(context); });
}

template <typename Kind>
Kind& TForm1::keep(std::unique_ptr<Kind> made)
{
    Kind& kept = *made;
    m_elements.at(static_cast<std::size_t>(made->id())) = std::move(made);
    return kept;
}

template <typename Kind>
Kind& TForm1::keepControl(std::unique_ptr<Kind> made)
{
    Kind& kept = keep(std::move(made));
    m_host.add(kept.entry().name, kept.control());
    return kept;
}

void TForm1::add(const form::Entry& c)
{
    form::ChangeMonitor& m = m_monitor;
    switch (c.kind) {
    case form::Kind::PageControl:
        keep(std::make_unique<PageControl>(c));
        break;
    case form::Kind::Page:
        keep(std::make_unique<Page>(c));
        break;
    case form::Kind::Frame:
        keep(std::make_unique<Frame>(c));
        break;
    case form::Kind::Label:
        keepControl(std::make_unique<Label>(c, m));
        break;
    case form::Kind::Link:
        m_host.addClick(c.name, keep(std::make_unique<Link>(c)).onClick);
        break;
    case form::Kind::ValueField:
        m_host.addKeyPress(c.name, keepControl(std::make_unique<ValueField>(c, m)).onKeyPress);
        break;
    case form::Kind::Selector:
        keepControl(std::make_unique<Selector>(c, m));
        break;
    case form::Kind::Picture:
        keep(std::make_unique<Picture>(c));
        break;
    case form::Kind::Indicator:
        keepControl(std::make_unique<Indicator>(c, m));
        break;
    case form::Kind::ModelField: { // no element: nobody sees it
        auto field = std::make_unique<ModelField>(m);
        m_host.add(c.name, *field, &field->onChange);
        m_modelFields.emplace(c.name, std::move(field));
        break;
    }
    }
}

void TForm1::createControls()
{
    setCaption(form::kCaption);
    m_elements.resize(form::controls().size());
    // In the order form gives, which is the page's: parent first, the bands of a page in band
    // order, as the Tab order and assistive technology go through them.
    for (const form::Entry* c : form::creationOrder())
        add(*c);

    // The polling timers sleep while nothing changes; the marquee keeps its beat.
    for (const form::TimerSpec& t : form::timers()) {
        auto timer = std::make_unique<MessageTimer>(t.intervalMs, t.polls ? &m_monitor : nullptr);
        m_host.add(t.name, *timer, timer->onTimer);
        m_timers.emplace(t.name, std::move(timer));
    }

#define FORM_CONTROL(kind, name) name = named<kind>(#name);
#define FORM_MODEL_FIELD(name) name = m_modelFields.at(#name).get();
#define FORM_TIMER(name) name = m_timers.at(#name).get();
#include "form/window_fields.inc" // every field, by its name in the description
}

template <typename Kind>
Kind* TForm1::named(const char* name) const
{
    return &control<Kind>(idOf(name));
}

void TForm1::shown()
{
    run([&] { m_host.windowShown(); });
}

bool TForm1::keyDown(int field, std::string_view key, Modifiers modifiers, const FieldText& shown)
{
    bool cancel = false;
    run([&] { cancel = control<ValueField>(field).keyDown(key, modifiers, shown); });
    return cancel;
}

bool TForm1::beforeInput(int field, std::string_view inputType, std::string_view data, const FieldText& shown)
{
    bool cancel = true;
    run([&] { cancel = control<ValueField>(field).beforeInput(inputType, data, shown); });
    return cancel;
}

void TForm1::input(int field, bool composing, const FieldText& shown)
{
    run([&] { control<ValueField>(field).input(composing, shown); });
}

void TForm1::compositionEnd(int field, const FieldText& shown)
{
    run([&] { control<ValueField>(field).compositionEnd(shown); });
}

void TForm1::paste(int field, std::string_view text, const FieldText& shown)
{
    run([&] { control<ValueField>(field).paste(text, shown); });
}

void TForm1::endRun(int field)
{
    run([&] { control<ValueField>(field).endRun(); });
}

void TForm1::chosen(int selector, int index)
{
    run([&] { control<Selector>(selector).chosen(index); });
}

void TForm1::tabChosen(int pageControl, int index)
{
    run([&] {
        PageControl& pages = control<PageControl>(pageControl);
        if (!m_host.pageSelected(index))
            return;
        // A menu is its page's: it goes with it.
        closeMenu();
        pages.select(index);
    });
}

void TForm1::linkClicked(int link)
{
    run([&] { control<Link>(link).clicked(); });
}

bool TForm1::linkKey(int link, std::string_view key, Modifiers modifiers, bool repeat)
{
    bool taken = false;
    run([&] { taken = control<Link>(link).keyDown(key, modifiers, repeat); });
    return taken;
}

int TForm1::bandAt(int picture, form::Arrangement arrangement, form::Press press, double x, double y) const
{
    const Picture* shown = as<Picture>(find(picture));
    const form::SettableBand* band = shown ? web::bandAt(*shown, arrangement, press, x, y) : nullptr;
    return band ? idOf(band->indicator) : -1;
}

void TForm1::closeMenu()
{
    if (!m_menu)
        return;
    m_menu.reset();
    page::closeMenu();
}

void TForm1::openBandMenu(int indicator)
{
    run([&] { m_menu = web::openBandMenu(m_host, control<Indicator>(indicator)); });
}

void TForm1::openValueMenu(int field, const FieldText& shown)
{
    run([&] { m_menu = web::openValueMenu(m_host, control<ValueField>(field), shown); });
}

void TForm1::menuChosen(int anchor, unsigned item, const FieldText& shown)
{
    run([&] {
        // Only from the menu open: one that went with its page took its choices with it.
        if (!m_menu || m_menu->anchor() != anchor)
            return;
        const OpenMenu menu = std::move(*m_menu);
        m_menu.reset();
        const form::MenuEntry* chosen = menu.item(item);
        if (!chosen)
            return;
        if (chosen->command)
            control<ValueField>(anchor).command(*chosen->command, shown);
        else
            m_host.choose(*chosen);
    });
}

void TForm1::setCaption(std::string_view caption)
{
    m_caption = caption;
    page::caption(caption);
}

void TForm1::showBox(std::string_view title, std::string_view text)
{
    page::errorBox(title, text, form::kErrorBoxButton);
}

void TForm1::log(std::string_view line) noexcept { page::log(line); }

} // namespace web
