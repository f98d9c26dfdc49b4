// Soak: the window on a real X server, driven through XTest (the X server's own input path)
// by a seeded random sequence of user actions, a number of steps or a time long: keystrokes,
// pastes of hostile texts, tolerance choices and page switches. After every step what the
// window shows (band names, indicator colours and visibility as painted, model fields,
// read-back) must agree with the band library run on the same texts, and memory must not grow.
//   soak_driver STEPS SECONDS SEED    stops at whichever limit comes first; 0 is no limit

#include "app/application.h"
#include "app/form1.h"
#include "app/testing/settle.h"
#include "band/model_form.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <random>
#include <set>
#include <string>

namespace {

// Real input through the X server, as a keyboard and a mouse would give it.
class XInput {
public:
    XInput()
        : m_display(XOpenDisplay(nullptr))
    {
    }
    ~XInput()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    explicit operator bool() const { return m_display != nullptr; }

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
        XSync(m_display, False);
    }

    void click(QPoint global)
    {
        XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XSync(m_display, False);
    }

private:
    Display* m_display;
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

// XTest input reaches the window through the X server, a little later than it is sent.
void settle(const app::TForm1& form)
{
    app::testing::settle(form, std::chrono::milliseconds(25), std::chrono::milliseconds(300));
}

std::string text(const QLabel* label) { return label->text().toStdString(); }

class Soak {
public:
    Soak(app::TForm1& form, XInput& input, unsigned seed)
        : m_form(form)
        , m_input(input)
        , m_random(seed)
    {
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

    app::TForm1& m_form;
    XInput& m_input;
    std::mt19937 m_random;
    band::ModelForm m_model;
    int m_page = 0;
    int m_steps = 0;
    std::string m_failure;
    std::string m_lastAction;
    std::set<std::string> m_values;
};

bool Soak::step()
{
    act();
    settle(m_form);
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

// The same texts through the band library, as the window's handlers take them.
void Soak::mirror()
{
    const int page = m_form.bsSkinPageControl1->currentIndex();
    if (page != m_page) {
        m_page = page;
        m_model.showPage(page);
    }
    m_values.insert(m_form.Edit1->text().toStdString() + '|' + m_form.ohm2->text().toStdString());
    m_model.Edit1.setText(m_form.Edit1->text().toStdString());
    m_model.ohm2.setText(m_form.ohm2->text().toStdString());
    m_model.ComboBox1.setText(m_form.ComboBox1->currentText().toStdString());
    m_model.Combobox2.setText(m_form.Combobox2->currentText().toStdString());
    m_model.tickAll();
}

bool Soak::expect(bool ok, const std::string& what)
{
    if (!ok && m_failure.empty())
        m_failure = "step " + std::to_string(m_steps) + " (" + m_lastAction + "): " + what;
    return ok;
}

bool Soak::agree()
{
    app::TForm1& f = m_form;
    band::ModelForm& m = m_model;
    const std::pair<const QLabel*, const band::ModelLabel*> labels[] = {
        {f.renk1, &m.renk1},     {f.renk2, &m.renk2},     {f.renk3, &m.renk3},     {f.renk4, &m.renk4},
        {f.ohhm, &m.ohhm},       {f.label9, &m.label9},   {f.label10, &m.label10}, {f.label11, &m.label11},
        {f.label12, &m.label12}, {f.label14, &m.label14}, {f.label13, &m.label13},
    };
    bool ok = true;
    for (const auto& [shown, expected] : labels)
        ok &= expect(text(shown) == expected->caption(), shown->objectName().toStdString() + " shows '" +
                                                             text(shown) + "', expected '" +
                                                             expected->caption() + "'");
    const std::pair<const QLineEdit*, const band::ModelEdit*> fields[] = {
        {f.bant1, &m.bant1}, {f.bant2, &m.bant2}, {f.bant3, &m.bant3}, {f.Edit3, &m.Edit3},
        {f.Edit4, &m.Edit4}, {f.Edit5, &m.Edit5}, {f.Edit6, &m.Edit6},
    };
    for (const auto& [shown, expected] : fields)
        ok &= expect(shown->text().toStdString() == expected->text(),
                     shown->objectName().toStdString() + " differs");
    ok &= expect(f.Timer1->enabled() == m.Timer1.enabled(), "Timer1 differs");

    const std::pair<app::BandIndicator*, const band::ModelPanel*> panels[] = {
        {f.Panel1, &m.Panel1}, {f.Panel2, &m.Panel2}, {f.Panel3, &m.Panel3},
        {f.Panel4, &m.Panel4}, {f.Panel5, &m.Panel5}, {f.Panel6, &m.Panel6},
        {f.Panel7, &m.Panel7}, {f.Panel8, &m.Panel8}, {f.Panel9, &m.Panel9},
    };
    const QImage painted = f.grab().toImage();
    for (const auto& [shown, expected] : panels) {
        const std::string name = shown->objectName().toStdString();
        ok &= expect(shown->isVisibleTo(shown->parentWidget()) == expected->visible(),
                     name + " visibility differs");
        ok &= expect(shown->colour() == expected->colour(), name + " colour differs");
        if (shown->isVisible()) {
            const QPoint centre = shown->mapTo(&f, shown->rect().center());
            const QColor pixel = painted.pixelColor(centre * painted.devicePixelRatio());
            ok &= expect(pixel == app::toQColor(expected->colour()),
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

    app::FormServices services = app::desktopServices();
    services.openUrl = [](const QUrl&) {};
    app::TForm1 form(services);
    app::centreOnDesktop(form);
    form.show();
    form.activateWindow();
    settle(form);

    Soak soak(form, input, seed);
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
    if (warmRss > 0 && endRss - warmRss > 1024) {
        std::fprintf(stderr, "soak: FAIL: memory grew by %ld KiB\n", endRss - warmRss);
        return 1;
    }
    std::printf("soak: every step agreed with the band library\n");
    return 0;
}
