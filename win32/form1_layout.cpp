// The window built from its description (form/window.h): one control for each entry, made
// parent first in the order form::creationOrder() gives, and placed at the window's resolution.

#include "form/window.h"
#include "win32/form1.h"

#include <stdexcept>

namespace win32 {
namespace {

std::unique_ptr<ChildWindow> makeControl(const form::Entry& c, Context& context)
{
    switch (c.kind) {
    case form::Kind::PageControl:
        return std::make_unique<PageControl>(c, context);
    case form::Kind::Page:
        return std::make_unique<Page>(c, context);
    case form::Kind::Frame:
        return std::make_unique<Frame>(c, context);
    case form::Kind::Label:
        return std::make_unique<Label>(c, context);
    case form::Kind::Link:
        return std::make_unique<Link>(c, context);
    case form::Kind::ValueField:
        return std::make_unique<ValueField>(c, context);
    case form::Kind::Selector:
        return std::make_unique<Selector>(c, context);
    case form::Kind::Picture:
        return std::make_unique<Picture>(c, context);
    case form::Kind::Indicator:
        return std::make_unique<Indicator>(c, context);
    case form::Kind::ModelField:
        break;
    }
    return nullptr;
}

} // namespace

void TForm1::createControls()
{
    for (const form::Entry* entry : form::creationOrder()) {
        const form::Entry& c = *entry;
        if (c.kind == form::Kind::ModelField) {
            auto& field =
                *m_modelFields.emplace(c.name, std::make_unique<form::ModelField>(m_context.monitor))
                     .first->second;
            m_host.add(c.name, field);
            continue;
        }
        std::unique_ptr<ChildWindow> made = makeControl(c, m_context);
        const HWND parent = c.parent.empty() ? window() : control(c.parent)->window();
        made->create(parent);
        if (!made->window())
            throw std::runtime_error("the control " + std::string(c.name) + " could not be made");
        if (auto* page = dynamic_cast<Page*>(made.get()))
            dynamic_cast<PageControl&>(*control(c.parent)).addPage(*page);
        addToHost(c, *made);
        m_byName[c.name] = made.get();
        m_controls.push_back(std::move(made));
    }
    // The prompts name their fields, once both stand.
    for (const form::Entry& c : form::controls()) {
        if (c.labelFor.empty())
            continue;
        const std::wstring prompt(require<Label>(c.name)->text());
        if (auto* field = dynamic_cast<ValueField*>(control(c.labelFor)))
            field->prompt = prompt;
        else
            require<Selector>(c.labelFor)->prompt = prompt;
    }

    // The polling timers sleep while nothing changes; the marquee keeps its beat.
    UINT_PTR id = 0;
    for (const form::TimerSpec& t : form::timers()) {
        auto& timer =
            *m_timers
                 .emplace(t.name, std::make_unique<MessageTimer>(window(), ++id, t.intervalMs,
                                                                 t.polls ? &m_context.monitor : nullptr))
                 .first->second;
        m_host.add(t.name, timer, timer.onTimer);
    }

#define FORM_CONTROL(kind, name) name = require<kind>(#name);
#define FORM_MODEL_FIELD(name) name = m_modelFields.at(#name).get();
#define FORM_TIMER(name) name = m_timers.at(#name).get();
#include "form/window_fields.inc" // every field, by its name in the description

    // The window opens on the four-band page; a page's show event, at every change of the page
    // in front, by mouse, keyboard or the program.
    ShowWindow(bsSkinTabSheet1->window(), SW_SHOW);
    bsSkinPageControl1->onSelected = [this] { pageSelected(); };
}

// The host learns of each control under its name, with the slots of its events.
void TForm1::addToHost(const form::Entry& entry, ChildWindow& made)
{
    switch (entry.kind) {
    case form::Kind::ValueField: {
        auto& field = dynamic_cast<ValueField&>(made);
        m_host.add(entry.name, field.control());
        m_host.addKeyPress(entry.name, field.onKeyPress);
        break;
    }
    case form::Kind::Selector:
        m_host.add(entry.name, dynamic_cast<Selector&>(made).control());
        break;
    case form::Kind::Label:
        m_host.add(entry.name, dynamic_cast<Label&>(made).control());
        break;
    case form::Kind::Link:
        m_host.addClick(entry.name, dynamic_cast<Link&>(made).onClick);
        break;
    case form::Kind::Indicator:
        m_host.add(entry.name, dynamic_cast<Indicator&>(made).control());
        break;
    case form::Kind::PageControl:
    case form::Kind::Page:
    case form::Kind::Frame:
    case form::Kind::Picture:
    case form::Kind::ModelField:
        break;
    }
}

void TForm1::layout()
{
    // Parents before children: a page's place follows the tab strip's.
    for (const auto& made : m_controls)
        made->place();
}

} // namespace win32
