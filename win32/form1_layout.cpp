// The window built from its description (form/window.h): one control for each entry, made
// parent first in the description's order, and placed at the window's resolution.

#include "band/tolerance.h"
#include "form/window.h"
#include "win32/form1.h"

#include <stdexcept>

namespace win32 {
namespace {

std::unique_ptr<Control> makeControl(const form::Entry& c, Context& context)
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
        return std::make_unique<Selector>(c, context, band::toleranceItems(), band::kDefaultToleranceIndex);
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
    for (const form::Entry& c : form::controls()) {
        if (c.kind == form::Kind::ModelField) {
            m_modelFields.emplace(c.name, std::make_unique<form::ModelField>(m_context.monitor));
            continue;
        }
        std::unique_ptr<Control> made = makeControl(c, m_context);
        const HWND parent = c.parent.empty() ? window() : control(c.parent)->window();
        made->create(parent);
        if (!made->window())
            throw std::runtime_error("the control " + std::string(c.name) + " could not be made");
        if (auto* page = dynamic_cast<Page*>(made.get()))
            dynamic_cast<PageControl&>(*control(c.parent)).addPage(*page);
        m_byName[c.name] = made.get();
        m_controls.push_back(std::move(made));
    }
    // The prompts name their fields, once both stand.
    for (const form::Entry& c : form::controls()) {
        if (c.labelFor.empty())
            continue;
        const std::wstring prompt(require<Label>(c.name)->text());
        if (auto* field = find<ValueField>(c.labelFor))
            field->prompt = prompt;
        else
            require<Selector>(c.labelFor)->prompt = prompt;
    }

    // The polling timers sleep while nothing changes; the marquee keeps its beat.
    UINT_PTR id = 0;
    for (const form::TimerSpec& t : form::timers())
        m_timers.emplace(t.name, std::make_unique<MessageTimer>(window(), ++id, t.intervalMs,
                                                                t.polls ? &m_context.monitor : nullptr));

#define FORM_CONTROL(name) name = require<std::remove_pointer_t<decltype(name)>>(#name);
#define FORM_MODEL_FIELD(name) name = m_modelFields.at(#name).get();
#define FORM_TIMER(name) name = m_timers.at(#name).get();
#include "form/window_fields.inc" // every field, by its name in the description
#undef FORM_CONTROL
#undef FORM_MODEL_FIELD
#undef FORM_TIMER

    // The window opens on the four-band page.
    ShowWindow(bsSkinTabSheet1->window(), SW_SHOW);
}

void TForm1::layout()
{
    // Parents before children: a page's place follows the tab strip's.
    for (const auto& made : m_controls)
        made->place();
}

} // namespace win32
