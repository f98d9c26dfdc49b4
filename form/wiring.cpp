#include "form/wiring.h"

#include "form/handlers.h"

#include <array>

namespace form {

band::Form bandForm(Controls& c)
{
    const auto band = [&](std::string_view name, std::string_view indicator) {
        return band::BandView{c.label(name), c.panel(indicator)};
    };
    return {
        .fourBand = {c.edit("Edit1"),
                     c.selector("ComboBox1"),
                     c.timer("Timer1"),
                     {band("renk1", "Panel1"), band("renk2", "Panel2"), band("renk3", "Panel3"),
                      band("renk4", "Panel4")},
                     {&c.edit("bant1"), &c.edit("bant2"), &c.edit("bant3")}},
        .fiveBand = {c.edit("ohm2"),
                     {band("label9", "Panel5"), band("label10", "Panel6"), band("label11", "Panel7"),
                      band("label12", "Panel8"), band("label14", "Panel9")},
                     {&c.edit("Edit3"), &c.edit("Edit4"), &c.edit("Edit5"), &c.edit("Edit6")}},
        .fiveBandSelector = c.selector("Combobox2"),
        .fourBandReadBack = c.label("ohhm"),
        .fiveBandReadBack = c.label("label13"),
    };
}

namespace {

#define HANDLER(name) #name, &Handlers::name
constexpr std::array<Binding, 12> kBindings{{
    {"Edit1", Event::Change, HANDLER(Edit1Change)},
    {"ohm2", Event::Change, HANDLER(Ohm2Change)},
    {"ComboBox1", Event::Change, HANDLER(ComboBox1Change)},
    {"Combobox2", Event::Change, HANDLER(ComboBox2Change)},
    {"Timer1", Event::Timer, HANDLER(ComboBox1Change)},
    {"Timer2", Event::Timer, HANDLER(Timer2Timer)},
    {"Timer3", Event::Timer, HANDLER(Timer3Timer)},
    {"Timer4", Event::Timer, HANDLER(Timer4Timer)},
    {"bsSkinTabSheet1", Event::Show, HANDLER(bsSkinTabSheet1Show)},
    {"bsSkinTabSheet2", Event::Show, HANDLER(bsSkinTabSheet2Show)},
    {"bsSkinTabSheet3", Event::Show, HANDLER(bsSkinTabSheet3Show)},
    {"Label16", Event::Click, HANDLER(Label16Click)},
}};
#undef HANDLER

} // namespace

std::span<const Binding> bindings() { return kBindings; }

} // namespace form
