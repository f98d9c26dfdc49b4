#pragma once
// The program's one window, in Qt. Its fields are its controls, named as in the window
// description (form/window.h: Edit1, renk1, Panel4, Timer2 ...), so code and description match
// one to one. What its event handlers do is written once for every front end (form/handlers.h);
// this class builds the widgets from the description, hooks their events up from the binding
// table (form/wiring.h), and shows an error that escapes a handler.

#include "app/form_controls.h"
#include "app/frame_box.h"
#include "app/link_label.h"
#include "app/message_timer.h"
#include "app/picture_view.h"
#include "form/handlers.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string_view>

class QMessageBox;
class QTabWidget;

namespace app {

// The desktop's own services: the host name, and the desktop's opener for web pages.
form::Services desktopServices();

class TForm1 final : public QWidget, private form::Controls, private form::Window {
public:
    explicit TForm1(form::Services services = desktopServices(), QWidget* parent = nullptr);
    ~TForm1() override;

    // Page control and its pages.
    QTabWidget* bsSkinPageControl1;
    QWidget* bsSkinTabSheet1; // "4 Renk"
    QWidget* bsSkinTabSheet2; // "5 Renk"
    QWidget* bsSkinTabSheet3; // "Hakkında"

    // Four-band page.
    FrameBox* bsSkinGroupBox1;
    FormLabel* bsSkinStdLabel1;
    FormLabel* bsSkinStdLabel2;
    ValueEdit* Edit1;
    FormSelector* ComboBox1;
    FrameBox* bsSkinGroupBox2;
    PictureView* Image2;
    FormLabel* ohhm;
    FormLabel* bsSkinStdLabel3;
    FormLabel* renk1;
    FormLabel* renk2;
    FormLabel* renk3;
    FormLabel* renk4;
    BandIndicator* Panel4;
    BandIndicator* Panel3;
    BandIndicator* Panel2;
    BandIndicator* Panel1;

    // Five-band page.
    FrameBox* bsSkinGroupBox4;
    FormLabel* bsSkinStdLabel4;
    FormLabel* bsSkinStdLabel5;
    ValueEdit* ohm2;
    FormSelector* Combobox2;
    FrameBox* bsSkinGroupBox5;
    FormLabel* bsSkinStdLabel7;
    FormLabel* label9;
    FormLabel* label10;
    FormLabel* label11;
    FormLabel* label12;
    FormLabel* label14;
    PictureView* Image1;
    FormLabel* label13;
    BandIndicator* Panel9;
    BandIndicator* Panel8;
    BandIndicator* Panel7;
    BandIndicator* Panel6;
    BandIndicator* Panel5;

    // About page.
    FormLabel* Label15;
    LinkLabel* Label16;
    PictureView* Image3;
    FormLabel* Label1;
    FrameBox* bsSkinGroupBox3;
    FormLabel* Label17;

    // Model fields: hidden; no widgets at all (app/form_controls.h).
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

    // The event handlers (Edit1Change, Timer3Timer, bsSkinTabSheet3Show ...) over this window.
    form::Handlers& handlers() { return *m_handlers; }

    // Called each time an event runs a handler, with the control whose event it is and the
    // handler's name; for tests and tracing.
    std::function<void(std::string_view control, std::string_view handler)> onHandlerRun;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void bindEvents();
    std::function<void()>& eventOf(std::string_view control, form::Event event);
    // Runs a handler; an error that escapes it is shown, and the program goes on.
    template <typename Handler>
    void guarded(Handler&& handler);
    void reportError(std::string_view sentence, std::string_view technical);

    // form::Controls: the widgets by their names.
    band::Edit& edit(std::string_view name) override;
    band::Selector& selector(std::string_view name) override;
    band::Label& label(std::string_view name) override;
    band::Panel& panel(std::string_view name) override;
    band::Timer& timer(std::string_view name) override;
    template <typename Widget>
    Widget* findControl(std::string_view name) const; // nullptr when there is none
    template <typename Widget>
    Widget* child(std::string_view name) const; // stops the program when there is none

    // form::Window: the caption is the window's title.
    std::string caption() const override;
    void setCaption(std::string_view caption) override;

    ChangeMonitor m_monitor;
    form::Services m_services;
    std::optional<form::Handlers> m_handlers;         // made once the controls stand
    std::array<std::function<void()>, 3> m_pageShown; // the pages' show events, by tab index
    bool m_firstShowDone = false;
    QPointer<QMessageBox> m_errorBox;
};

template <typename Widget>
inline Widget* TForm1::findControl(std::string_view name) const
{
    // The controls have no meta-object of their own, so qobject_cast cannot tell them apart.
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QObject* object : findChildren<QObject*>(wanted))
        if (auto* found = dynamic_cast<Widget*>(object))
            return found;
    return nullptr;
}

template <typename Widget>
inline Widget* TForm1::child(std::string_view name) const
{
    if (auto* found = findControl<Widget>(name))
        return found;
    qFatal("The window has no control %.*s of the kind asked for", int(name.size()), name.data());
}

} // namespace app
