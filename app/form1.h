#pragma once
// The program's one window, in Qt. Its fields are its controls, named as in the window
// description (form/window.h: Edit1, renk1, Panel4, Timer2 ...), so code and description match
// one to one. What happens on its events is decided once for every front end, by the host
// (form/host.h): this class makes a Qt control of each kind from the description, hands each to
// the host with its event slots, tells the host when the window is first shown and when another
// page comes to the front, and opens the error box the host's reporter asks for.

#include "app/containers.h"
#include "app/drawn_controls.h"
#include "app/link.h"
#include "app/message_timer.h"
#include "app/model_field.h"
#include "app/selector.h"
#include "app/value_field.h"
#include "form/host.h"

#include <QWidget>

#include <string>
#include <string_view>

namespace app {

// The desktop's own services: the host name, and the desktop's opener for web pages.
form::Services desktopServices();

class TForm1 final : public QWidget, private form::Window, private form::ErrorOutput {
public:
    explicit TForm1(form::Services services = desktopServices(), QWidget* parent = nullptr);
    ~TForm1() override;

    // Page control and its pages.
    PageControl* bsSkinPageControl1;
    QWidget* bsSkinTabSheet1; // "4 Renk"
    QWidget* bsSkinTabSheet2; // "5 Renk"
    QWidget* bsSkinTabSheet3; // "Hakkında"

    // Four-band page.
    Frame* bsSkinGroupBox1;
    Label* bsSkinStdLabel1;
    Label* bsSkinStdLabel2;
    ValueField* Edit1;
    Selector* ComboBox1;
    Frame* bsSkinGroupBox2;
    Picture* Image2;
    Label* ohhm;
    Label* bsSkinStdLabel3;
    Label* renk1;
    Label* renk2;
    Label* renk3;
    Label* renk4;
    Indicator* Panel4;
    Indicator* Panel3;
    Indicator* Panel2;
    Indicator* Panel1;

    // Five-band page.
    Frame* bsSkinGroupBox4;
    Label* bsSkinStdLabel4;
    Label* bsSkinStdLabel5;
    ValueField* ohm2;
    Selector* Combobox2;
    Frame* bsSkinGroupBox5;
    Label* bsSkinStdLabel7;
    Label* label9;
    Label* label10;
    Label* label11;
    Label* label12;
    Label* label14;
    Picture* Image1;
    Label* label13;
    Indicator* Panel9;
    Indicator* Panel8;
    Indicator* Panel7;
    Indicator* Panel6;
    Indicator* Panel5;

    // About page.
    Label* Label15;
    Link* Label16;
    Picture* Image3;
    Label* Label1;
    Frame* bsSkinGroupBox3;
    Label* Label17;

    // Model fields: hidden; no widgets at all (app/model_field.h).
    ModelField* bant1;
    ModelField* bant2;
    ModelField* bant3;
    ModelField* Edit3;
    ModelField* Edit4;
    ModelField* Edit5;
    ModelField* Edit6;

    MessageTimer* Timer1; // 1 ms: re-applies the four-band tolerance band while a value is present
    MessageTimer* Timer2; // 1 ms: four-band read-back
    MessageTimer* Timer3; // 500 ms: caption marquee
    MessageTimer* Timer4; // 1 ms: five-band read-back

    // The host of the window's behaviour: the event handlers (Edit1Change, Timer3Timer,
    // bsSkinTabSheet3Show ...) over this window, their tracing (onHandlerRun), and the error
    // reporter that guards them and whatever else the program does for an event.
    form::Host& host() { return m_host; }
    form::Handlers& handlers() { return m_host.handlers(); }
    form::ErrorReporter& errors() { return m_host.errors(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();

    // form::Window: the caption is the window's title.
    std::string caption() const override;
    void setCaption(std::string_view caption) override;
    // form::ErrorOutput: a box beside the window, a line on standard error.
    void showBox(std::string_view title, std::string_view text) override;
    void log(std::string_view line) noexcept override;

    form::ChangeMonitor m_monitor;
    form::Host m_host;
};

} // namespace app
