#pragma once
// The program's one window. Its fields are its controls, named as in the window description
// (Edit1, renk1, Panel4, Timer2 ...), and its methods are the event handlers, named control
// plus event (Edit1Change, bsSkinTabSheet3Show ...), so code and window description match one
// to one. All state lives in the controls; every handler rewrites its outputs from its inputs.
//
// The road of a keystroke: ValueEdit filters the key -> Edit1 changes -> Edit1Change runs the
// four-band encoder over the controls -> the polling timers wake -> Timer2Timer reads the
// model fields back into ohhm.

#include "app/form_controls.h"
#include "app/frame_box.h"
#include "app/link_label.h"
#include "app/message_timer.h"
#include "app/picture_view.h"
#include "band/form.h"
#include "zerelvo/version.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QTabWidget;
class QUrl;

namespace app {

// Where the about page gets the computer's name; nothing when the query fails.
using ComputerNameSource = std::function<std::optional<std::string>()>;
// Hands a web address to the desktop's opener.
using UrlOpener = std::function<void(const QUrl&)>;

struct FormServices {
    ComputerNameSource computerName;
    UrlOpener openUrl;
};

// The desktop's own services: the host name, and the desktop's opener for web pages.
FormServices desktopServices();

class TForm1 final : public QWidget {
public:
    explicit TForm1(FormServices services = desktopServices(), QWidget* parent = nullptr);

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
    QLabel* Label15;
    LinkLabel* Label16;
    PictureView* Image3;
    FormLabel* Label1;
    FrameBox* bsSkinGroupBox3;
    FormLabel* Label17;

    // Model fields: hidden, outside the client area, never focused.
    FormEdit* bant1;
    FormEdit* bant2;
    FormEdit* bant3;
    FormEdit* Edit3;
    FormEdit* Edit4;
    FormEdit* Edit5;
    FormEdit* Edit6;

    MessageTimer* Timer1; // 1 ms: re-applies the four-band tolerance band while a value is present
    MessageTimer* Timer2; // 1 ms: four-band read-back
    MessageTimer* Timer3; // 500 ms: caption marquee
    MessageTimer* Timer4; // 1 ms: five-band read-back

    // Event handlers.
    void Edit1Change();
    void Ohm2Change();
    void ComboBox1Change();
    void ComboBox2Change();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Edit1KeyPress(char32_t& key);
    void bsSkinTabSheet1Show();
    void bsSkinTabSheet2Show();
    void bsSkinTabSheet3Show();
    void Label16Click();

    // Called each time an event runs a handler, with the control whose event it is and the
    // handler's name; for tests and tracing.
    std::function<void(const char* control, const char* handler)> onHandlerRun;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void bindEvents();
    // Runs a handler; an error that escapes it is shown, and the program goes on.
    template <typename Handler>
    void guarded(Handler&& handler);
    void reportError(const QString& message);

    // The controls as the band logic sees them.
    band::Form bandForm();

    ChangeMonitor m_monitor;
    FormServices m_services;
    std::array<std::function<void()>, 3> m_pageShown; // the pages' show events, by tab index
    bool m_firstShowDone = false;
    bool m_errorBoxOpen = false;
};

// The application's title: what the desktop shows for the program outside its title bar. Qt
// on X11 also makes it the window's class, which the desktop entry's StartupWMClass names.
inline constexpr const char* kApplicationTitle = "Zerelvo v" ZERELVO_VERSION;

} // namespace app
