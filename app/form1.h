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

#include <QImage>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The desktop's own services: the host name, and the desktop's opener for web pages.
form::Services desktopServices();

class TForm1 final : public QWidget, private form::Window, private form::ErrorOutput {
public:
    explicit TForm1(form::Services services = desktopServices(), QWidget* parent = nullptr);
    ~TForm1() override;

    // Its controls and timers, fields named as in the window description and typed after their
    // kinds: Edit1 a ValueField, renk1 a Label, Panel4 an Indicator, bant1 a ModelField, Timer2
    // a MessageTimer ... (form/window_fields.inc). Timer1 re-applies the four-band tolerance
    // band while a value is present, Timer2 and Timer4 read the bands back, Timer3 turns the
    // caption.
#include "form/window_fields.inc"

    // The host of the window's behaviour: the event handlers (Edit1Change, Timer3Timer,
    // bsSkinTabSheet3Show ...) over this window, their tracing (onHandlerRun), and the error
    // reporter that guards them and whatever else the program does for an event.
    form::Host& host() { return m_host; }
    form::Handlers& handlers() { return m_host.handlers(); }
    form::ErrorReporter& errors() { return m_host.errors(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A photo dropped anywhere on the window is read (app/photo.h); the value fields take
    // their own drops.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Paste (Ctrl+V, Shift+Insert) where no control of the window takes it: a photo on the
    // clipboard is read.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    // Closes every menu open in the window, a band's or a value field's: the page they belong to
    // is hidden (form::Host::pageSelected).
    void closeMenus();
    // "Fotoğraftan Oku…": the file dialog, then the reading window for the photo chosen.
    void askForPhoto();
    // The reading window for a photo (none: it could not be decoded), whose "Kullan" puts the
    // proposal chosen on its page.
    void readPhoto(std::optional<QImage> photo);

    // form::Window: the caption is the window's title.
    std::string caption() const override;
    void setCaption(std::string_view caption) override;
    void showPage(int index) override;
    // form::ErrorOutput: a box beside the window, a line on standard error.
    void showBox(std::string_view title, std::string_view text) override;
    void log(std::string_view line) noexcept override;

    form::ChangeMonitor m_monitor;
    form::Host m_host;
};

} // namespace app
