#include "form/handlers.h"

#include "band/characters.h"
#include "form/value_rules.h"
#include "form/window.h"

#include <utility>

namespace form {

Handlers::Handlers(Controls& controls, Window& window, Services services)
    : m_window(window)
    , m_services(std::move(services))
    , m_form(form::bandForm(controls))
    , m_Label1(controls.label("Label1"))
    , m_Label17(controls.label("Label17"))
    , m_ohhmNote(controls.readBackNote("ohhm"))
    , m_label13Note(controls.readBackNote("label13"))
{
}

void Handlers::Edit1Change() { band::fourBandValueChanged(m_form); }

void Handlers::Ohm2Change() { band::fiveBandValueChanged(m_form); }

void Handlers::ComboBox1Change() { band::fourBandToleranceChanged(m_form); }

void Handlers::ComboBox2Change() { band::fiveBandToleranceChanged(m_form); }

void Handlers::Timer2Timer()
{
    band::readBackFourBand(m_form);
    m_ohhmNote.setCheck(band::fourBandReadBackCheck(m_form));
}

void Handlers::Timer4Timer()
{
    band::readBackFiveBand(m_form);
    m_label13Note.setCheck(band::fiveBandReadBackCheck(m_form));
}

void Handlers::Timer3Timer()
{
    // The caption turns left by one whole character; after n ticks it reads as at start.
    m_window.setCaption(band::rotateLeftOneCharacter(m_window.caption()));
}

void Handlers::Edit1KeyPress(char32_t& key)
{
    if (!passesKeyFilter(key))
        key = 0;
}

void Handlers::bsSkinTabSheet1Show()
{
    // The credit line stands on the about page; it is in place before that page can be opened.
    m_Label1.setCaption(kCreditLine);
    band::fourBandPageShown(m_form);
}

void Handlers::bsSkinTabSheet2Show() { band::fiveBandPageShown(m_form); }

void Handlers::bsSkinTabSheet3Show()
{
    band::aboutPageShown(m_form);
    // A failed query, or a name too long for the buffer, leaves the label as it was.
    const std::optional<std::string> name = m_services.computerName();
    if (name && band::characterCount(*name) <= kMaxComputerNameLength)
        m_Label17.setCaption(*name);
}

void Handlers::Label16Click() { m_services.openUrl(kWebPage); }

} // namespace form
