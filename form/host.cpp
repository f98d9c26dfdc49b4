#include "form/host.h"

#include <stdexcept>
#include <utility>

namespace form {
namespace {

std::logic_error noControl(std::string_view name, std::string_view kind)
{
    return std::logic_error("the window has no " + std::string(kind) + " " + std::string(name));
}

// The pages' names, by tab index.
std::vector<std::string_view> pages()
{
    std::vector<std::string_view> names;
    for (const Entry& entry : controls())
        if (entry.kind == Kind::Page)
            names.push_back(entry.name);
    return names;
}

} // namespace

std::vector<const Entry*> focusOrder()
{
    std::vector<const Entry*> order;
    for (const Entry& entry : controls())
        if (takesFocus(entry.kind))
            order.push_back(&entry);
    return order;
}

std::optional<int> tabOf(std::string_view page)
{
    const std::vector<std::string_view> tabs = pages();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] == page)
            return static_cast<int>(i);
    return std::nullopt;
}

Host::Host(Window& window, Services services, ErrorOutput& errors)
    : m_window(window)
    , m_services(std::move(services))
    , m_errors(errors)
    , m_pageShown(pages().size())
{
}

Host::Slots& Host::slots(std::string_view name)
{
    if (const auto known = m_controls.find(name); known != m_controls.end())
        return known->second;
    return m_controls.emplace(std::string(name), Slots{}).first->second;
}

const Host::Slots& Host::found(std::string_view name) const
{
    const auto known = m_controls.find(name);
    if (known == m_controls.end())
        throw noControl(name, "control");
    return known->second;
}

void Host::add(std::string_view name, band::Edit& edit, std::function<void()>* onChange)
{
    Slots& s = slots(name);
    s.edit = &edit;
    s.event = onChange;
}

void Host::add(std::string_view name, ValueFieldControl& field)
{
    add(name, static_cast<band::Edit&>(field), &field.onChange);
    slots(name).field = &field;
}

void Host::add(std::string_view name, band::Selector& selector, std::function<void()>& onChange)
{
    Slots& s = slots(name);
    s.selector = &selector;
    s.event = &onChange;
}

void Host::add(std::string_view name, band::Label& label) { slots(name).label = &label; }

void Host::add(std::string_view name, LabelControl& label)
{
    add(name, static_cast<band::Label&>(label));
    add(name, label.note());
}

void Host::add(std::string_view name, ReadBackNote& note) { slots(name).note = &note; }

void Host::add(std::string_view name, band::Panel& panel) { slots(name).panel = &panel; }

void Host::add(std::string_view name, band::Timer& timer, std::function<void()>& onTimer)
{
    Slots& s = slots(name);
    s.timer = &timer;
    s.event = &onTimer;
}

void Host::addKeyPress(std::string_view name, std::function<void(char32_t&)>& onKeyPress)
{
    slots(name).keyPress = &onKeyPress;
}

void Host::addClick(std::string_view name, std::function<void()>& onClick) { slots(name).event = &onClick; }

band::Edit& Host::edit(std::string_view name)
{
    if (band::Edit* edit = found(name).edit)
        return *edit;
    throw noControl(name, "edit");
}

band::Selector& Host::selector(std::string_view name)
{
    if (band::Selector* selector = found(name).selector)
        return *selector;
    throw noControl(name, "selector");
}

band::Label& Host::label(std::string_view name)
{
    if (band::Label* label = found(name).label)
        return *label;
    throw noControl(name, "label");
}

band::Panel& Host::panel(std::string_view name)
{
    if (band::Panel* panel = found(name).panel)
        return *panel;
    throw noControl(name, "band indicator");
}

band::Timer& Host::timer(std::string_view name)
{
    if (band::Timer* timer = found(name).timer)
        return *timer;
    throw noControl(name, "timer");
}

ReadBackNote& Host::readBackNote(std::string_view name)
{
    if (ReadBackNote* note = found(name).note)
        return *note;
    throw noControl(name, "read-back note");
}

std::function<void()>& Host::eventOf(std::string_view control, Event event)
{
    if (event == Event::Show) {
        if (const std::optional<int> tab = tabOf(control))
            return m_pageShown[static_cast<std::size_t>(*tab)];
        throw noControl(control, "page");
    }
    if (std::function<void()>* slot = found(control).event)
        return *slot;
    throw noControl(control, "event slot of");
}

void Host::start()
{
    m_handlers.emplace(static_cast<Controls&>(*this), m_window, m_services);
    const auto running = [this](std::string_view control, std::string_view handler, auto work) {
        return [this, control, handler, work](auto&&... args) {
            run([&] {
                if (onHandlerRun)
                    onHandlerRun(control, handler);
                work(args...);
            });
        };
    };
    for (const Binding& b : bindings())
        eventOf(b.control, b.event) =
            running(b.control, b.handlerName, [this, handler = b.handler] { (*m_handlers.*handler)(); });
    for (std::string_view control : kKeyPressFields) {
        std::function<void(char32_t&)>* slot = found(control).keyPress;
        if (!slot)
            throw noControl(control, "key press of");
        *slot = running(control, "Edit1KeyPress", [this](char32_t& key) { m_handlers->Edit1KeyPress(key); });
    }
}

std::vector<band::Colour> Host::shownColours(const SettableBand& band)
{
    const bool empty = edit(band.valueField).text().empty();
    std::vector<band::Colour> colours;
    for (const SettableBand& b : settableBands(band.valueField))
        colours.push_back(empty && b.role != BandRole::Tolerance ? band::kBlack
                                                                 : panel(b.indicator).colour());
    return colours;
}

bool Host::inFront(const SettableBand& band) const
{
    // The page is the field's first ancestor that is one.
    for (const Entry* entry = find(band.valueField); entry; entry = find(entry->parent))
        if (entry->kind == Kind::Page)
            return tabOf(entry->name) == m_pageInFront;
    return false;
}

std::vector<BandItem> Host::bandMenu(std::string_view indicator)
{
    const SettableBand* band = settableBand(indicator);
    return band ? bandItems(*band, shownColours(*band), edit(band->valueField).text())
                : std::vector<BandItem>{};
}

Menu Host::colourMenu(std::string_view indicator)
{
    const SettableBand* band = settableBand(indicator);
    return band ? form::colourMenu(*band, shownColours(*band), edit(band->valueField).text()) : Menu{};
}

Menu Host::valueMenu(std::string_view field, const EditState& state)
{
    Menu menu = editMenu(state);
    const std::span<const SettableBand> bands = settableBands(field);
    if (!bands.empty())
        menu.push_back({.type = MenuEntry::Type::Separator});
    for (const SettableBand& band : bands)
        menu.push_back(colourSubmenu(band, shownColours(band), edit(band.valueField).text()));
    return menu;
}

bool Host::choose(const MenuEntry& item)
{
    if (!item.band || !item.colour)
        return false;
    chooseBand(item.band->indicator, *item.colour);
    return true;
}

void Host::chooseBand(std::string_view indicator, const band::BandColour& colour)
{
    run([&] {
        const SettableBand* band = settableBand(indicator);
        if (!band || !inFront(*band))
            return;
        const std::optional<BandChoice> choice = bandChoice(*band, colour, shownColours(*band));
        if (!choice)
            return;
        // Through the control's own change, as if the user had typed or chosen it.
        if (choice->control == band->selector)
            selector(choice->control).setText(choice->text);
        else if (ValueFieldControl* field = found(choice->control).field)
            field->enter(choice->text);
        else
            edit(choice->control).setText(choice->text);
    });
}

void Host::windowShown()
{
    if (m_shown)
        return;
    m_shown = true;
    m_pageShown.at(static_cast<std::size_t>(m_pageInFront))();
}

bool Host::pageSelected(int index)
{
    if (index == m_pageInFront || index < 0 || static_cast<std::size_t>(index) >= m_pageShown.size())
        return false;
    m_pageInFront = index;
    if (m_shown)
        m_pageShown[static_cast<std::size_t>(index)]();
    return true;
}

} // namespace form
