// Soak: the window on a real X server, driven through XTest (the X server's own input path)
// by a seeded random sequence of user actions, a number of steps or a time long: keystrokes,
// pastes of hostile texts, tolerance choices and page switches. After every step what the
// window shows (band names, indicator colours and visibility as painted, model fields,
// read-back) must agree with the same handlers run on in-memory controls with the same texts
// (form/testing), and memory must not grow.
//   soak_driver STEPS SECONDS SEED    stops at whichever limit comes first; 0 is no limit

#include "app/application.h"
#include "app/form1.h"
#include "app/skin.h"
#include "app/testing/settle.h"
#include "form/testing/model_window.h"
#include "form/window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <random>
#include <set>
#include <string>

namespace {

// Real input through the X server, as a keyboard and a mouse would give it. Each action ends
// with a mark, a client message to the window sent after the input on the same connection: the
// X server hands a client its events in the order it made them, so once the window's
// connection has read the mark, it has read the action's input too, however late a busy
// machine lets it read (a quiet spell of the window's timers alone can pass before that).
class XInput : public QAbstractNativeEventFilter {
public:
    XInput()
        : m_display(XOpenDisplay(nullptr))
    {
    }
    ~XInput() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;
    explicit operator bool() const { return m_display != nullptr; }

    // The window the marks go to; the application's own connection reads them.
    void markTo(WId window)
    {
        m_window = static_cast<Window>(window);
        m_markAtom = XInternAtom(m_display, "ZERELVO_SOAK_MARK", False);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    // Whether the window's connection has read every action's input.
    bool arrived() const { return m_read == m_sent; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* mark = static_cast<const xcb_client_message_event_t*>(message);
        if (mark->type != m_markAtom)
            return false;
        m_read = mark->data.data32[0];
        return true;
    }

    void key(KeySym symbol, KeySym modifier = NoSymbol)
    {
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        if (code == 0)
            return;
        const KeyCode mod = modifier == NoSymbol ? 0 : XKeysymToKeycode(m_display, modifier);
        if (mod)
            XTestFakeKeyEvent(m_display, mod, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        if (mod)
            XTestFakeKeyEvent(m_display, mod, False, CurrentTime);
        mark();
    }

    void click(QPoint global)
    {
        XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        mark();
    }

private:
    void mark()
    {
        if (m_window != 0) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = m_window;
            event.xclient.message_type = m_markAtom;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(++m_sent);
            XSendEvent(m_display, m_window, False, NoEventMask, &event);
        }
        XSync(m_display, False);
    }

    Display* m_display;
    Window m_window = 0;
    Atom m_markAtom = None;
    std::uint32_t m_sent = 0;
    std::uint32_t m_read = 0;
};

// Resident memory of our own (heap, stacks, anonymous maps), without the pages of mapped
// files such as fonts, which grow as new letters are drawn for the first time.
long residentKiB(const char* kind = "RssAnon:")
{
    malloc_trim(0); // freed memory the allocator keeps is no leak
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(kind))
            return line.mid(static_cast<qsizetype>(std::strlen(kind))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// XTest input reaches the window through the X server, a little later than it is sent: the
// window has it once its connection has read the action's mark, and has done all it will once
// its polling timers have then slept a while. On a busy machine that can take long: the
// deadlines only keep a window that never settles from holding the soak up, and what it shows
// then is compared all the same.
void settle(const app::TForm1& form, const XInput& input)
{
    QElapsedTimer clock;
    clock.start();
    // Waits for the window's events, woken at the deadline by a timer of its own.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(5000);
    while (!input.arrived() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    app::testing::settle(form, std::chrono::milliseconds(25), std::chrono::seconds(5));
}

std::string text(const QLabel* label) { return label->text().toStdString(); }

class Soak {
public:
    Soak(app::TForm1& form, const form::Services& services, XInput& input, unsigned seed)
        : m_form(form)
        , m_input(input)
        , m_random(seed)
        , m_model(services)
    {
        // As the window was first shown.
        m_model.show("bsSkinTabSheet1");
    }

    bool step();
    int steps() const { return m_steps; }
    // Different value texts the window held: proof that the input reached it.
    std::size_t distinctValues() const { return m_values.size(); }
    const std::string& failure() const { return m_failure; }

private:
    void act();
    void mirror();
    bool agree();
    bool expect(bool ok, const std::string& what);
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    QLineEdit* valueField() { return m_page == 1 ? static_cast<QLineEdit*>(m_form.ohm2) : m_form.Edit1; }
    QPoint centreOf(QWidget* w, QRect r) { return w->mapToGlobal(r.center()); }
    // The window's control of that name in the description.
    template <typename Widget>
    const Widget* widget(const std::string& name) const
    {
        for (QObject* object : m_form.findChildren<QObject*>(QString::fromStdString(name)))
            if (auto* found = dynamic_cast<const Widget*>(object))
                return found;
        std::fprintf(stderr, "soak: the window has no control %s\n", name.c_str());
        std::abort();
    }

    app::TForm1& m_form;
    XInput& m_input;
    std::mt19937 m_random;
    form::ModelWindow m_model;
    int m_page = 0;
    int m_steps = 0;
    std::string m_failure;
    std::string m_lastAction;
    std::set<std::string> m_values;
};

bool Soak::step()
{
    act();
    settle(m_form, m_input);
    mirror();
    ++m_steps;
    return agree();
}

void Soak::act()
{
    static const char kTyped[] = "0123456789abcxyz ,.-";
    static const char* const kHostile[] = {
        "123456789012",
        "4,7k",
        "abcçğış",
        "+-.,/*",
        "😀12😀",
        "\u05e9\u05dc\u05d5\u05dd12",
        "9\t1\x01"
        "2",
        "1234567😀",
        "  47  ",
        "٣٤٥",
        "0000000000",
        "\xe2\x80\xae"
        "321",
    };
    const int action = pick(20);
    if (m_page == 2 && action < 17) {
        // Nothing to type on the about page: back to a band page.
        const int page = pick(2);
        m_input.click(centreOf(m_form.bsSkinPageControl1->tabBar(),
                               m_form.bsSkinPageControl1->tabBar()->tabRect(page)));
        m_lastAction = "tab " + std::to_string(page);
        return;
    }
    QLineEdit* field = valueField();
    if (!field->hasFocus())
        m_input.click(field->mapToGlobal(field->rect().center()));
    if (action < 8) {
        const char c = kTyped[pick(sizeof kTyped - 1)];
        const KeySym symbols[] = {XK_space, XK_comma, XK_period, XK_minus};
        KeySym symbol = static_cast<KeySym>(c);
        for (std::size_t i = 0; i < 4; ++i)
            if (c == " ,.-"[i])
                symbol = symbols[i];
        m_input.key(symbol);
        m_lastAction = std::string("type '") + c + "'";
    } else if (action < 13) {
        const KeySym keys[] = {XK_BackSpace, XK_Delete, XK_Left,   XK_Right,
                               XK_Home,      XK_End,    XK_Return, XK_Escape};
        const KeySym key = keys[pick(8)];
        m_input.key(key);
        m_lastAction = std::string("key ") + XKeysymToString(key);
    } else if (action < 15) {
        const char* hostile = kHostile[pick(std::size(kHostile))];
        QApplication::clipboard()->setText(QString::fromUtf8(hostile));
        if (pick(2))
            m_input.key(XK_Insert, XK_Shift_L); // pastes
        else
            m_input.key(XK_v, XK_Control_L); // swallowed
        m_lastAction = std::string("paste '") + hostile + "'";
    } else if (action < 17) {
        // A tolerance choice from the keyboard: Tab to the selector, a few steps up or down.
        m_input.key(XK_Tab);
        const int steps = 1 + pick(4);
        const KeySym direction = pick(2) ? XK_Down : XK_Up;
        for (int i = 0; i < steps; ++i)
            m_input.key(direction);
        m_lastAction = "tolerance " + std::to_string(direction == XK_Down ? steps : -steps);
    } else {
        const int page = pick(3);
        m_input.click(centreOf(m_form.bsSkinPageControl1->tabBar(),
                               m_form.bsSkinPageControl1->tabBar()->tabRect(page)));
        m_lastAction = "tab " + std::to_string(page);
    }
}

// The same texts through the handlers on in-memory controls, as the window's events run them.
void Soak::mirror()
{
    const int page = m_form.bsSkinPageControl1->currentIndex();
    if (page != m_page) {
        m_page = page;
        m_model.show(m_form.bsSkinPageControl1->widget(page)->objectName().toStdString());
    }
    m_values.insert(m_form.Edit1->text().toStdString() + '|' + m_form.ohm2->text().toStdString());
    for (auto& [name, field] : m_model.fields()) // what the user typed
        field.setText(widget<app::ValueField>(name)->text().toStdString());
    for (auto& [name, selector] : m_model.selectors())
        selector.setText(widget<QComboBox>(name)->currentText().toStdString());
    m_model.tickPolling();
}

bool Soak::expect(bool ok, const std::string& what)
{
    if (!ok && m_failure.empty())
        m_failure = "step " + std::to_string(m_steps) + " (" + m_lastAction + "): " + what;
    return ok;
}

bool Soak::agree()
{
    bool ok = true;
    for (const auto& [name, model] : m_model.labels()) {
        // A label the handlers never wrote shows the description's text.
        const std::string expected =
            model.writes() > 0 ? model.caption() : std::string(form::find(name)->text);
        const std::string shown = text(widget<QLabel>(name));
        ok &= expect(shown == expected, name + " shows '" + shown + "', expected '" + expected + "'");
    }
    for (auto& [name, expected] : m_model.fields())
        ok &=
            expect(widget<app::ValueField>(name)->text().toStdString() == expected.text(), name + " differs");
    for (auto& [name, expected] : m_model.edits())
        ok &=
            expect(widget<app::ModelField>(name)->text().toStdString() == expected.text(), name + " differs");
    for (const auto& [name, expected] : m_model.timers())
        ok &= expect(widget<app::MessageTimer>(name)->enabled() == expected.enabled(), name + " differs");

    const QImage painted = m_form.grab().toImage();
    for (const auto& [name, expected] : m_model.panels()) {
        const auto* shown = widget<app::Indicator>(name);
        ok &= expect(shown->isVisibleTo(shown->parentWidget()) == expected.visible(),
                     name + " visibility differs");
        ok &= expect(shown->colour() == expected.colour(), name + " colour differs");
        if (shown->isVisible()) {
            const QPoint centre = shown->mapTo(&m_form, shown->rect().center());
            const QColor pixel = painted.pixelColor(centre * painted.devicePixelRatio());
            ok &= expect(pixel == app::toQColor(expected.colour()),
                         name + " is painted " + pixel.name().toStdString());
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    const long steps = argc > 1 ? std::atol(argv[1]) : 1000;
    const long seconds = argc > 2 ? std::atol(argv[2]) : 0;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1;
    if (steps <= 0 && seconds <= 0) {
        std::fprintf(stderr, "soak: no limit: give a number of steps or of seconds\n");
        return 2;
    }
    QApplication application(argc, argv);
    app::prepareApplication(application);
    XInput input;
    if (!input) {
        std::fprintf(stderr, "soak: no X display\n");
        return 2;
    }

    form::Services services = app::desktopServices();
    services.openUrl = [](std::string_view) {};
    app::TForm1 form(services);
    app::centreOnDesktop(form);
    form.show();
    form.activateWindow();
    input.markTo(form.winId());
    settle(form, input);

    Soak soak(form, services, input, seed);
    QElapsedTimer clock;
    clock.start();
    long warmRss = 0;
    while ((steps <= 0 || soak.steps() < steps) && (seconds <= 0 || clock.elapsed() < seconds * 1000)) {
        if (!soak.step()) {
            std::fprintf(stderr, "soak: FAIL at %s (seed %u)\n", soak.failure().c_str(), seed);
            return 1;
        }
        if (soak.steps() == 200)
            warmRss = residentKiB();
        if (std::getenv("SOAK_VERBOSE") && soak.steps() % 200 == 0)
            std::printf(
                "soak: step %d, resident %ld KiB anonymous, %ld KiB of files, %ld KiB shared memory\n",
                soak.steps(), residentKiB(), residentKiB("RssFile:"), residentKiB("RssShmem:"));
    }
    const long endRss = residentKiB();
    std::printf("soak: %d steps in %.1f s, seed %u, %zu different values; resident %ld KiB after warm-up, "
                "%ld KiB at the end\n",
                soak.steps(), static_cast<double>(clock.elapsed()) / 1000, seed, soak.distinctValues(),
                warmRss, endRss);
    if (warmRss == 0) {
        std::fprintf(stderr, "soak: FAIL: ended before the warm-up was over; memory unchecked\n");
        return 1;
    }
    if (soak.distinctValues() < 20) {
        std::fprintf(stderr, "soak: FAIL: the input hardly reached the window\n");
        return 1;
    }
    // Past the warm-up, caches are full: a leak of 1.3 KiB a step shows over the 800 steps after
    // it in a run of 1000, and a leak half that size over twice as many.
    if (endRss - warmRss > 1024) {
        std::fprintf(stderr, "soak: FAIL: memory grew by %ld KiB\n", endRss - warmRss);
        return 1;
    }
    std::printf("soak: every step agreed with the band library\n");
    return 0;
}
