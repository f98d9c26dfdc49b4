#include "app/form1.h"

#include "app/key_filter.h"
#include "band/characters.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QShowEvent>
#include <QSysInfo>
#include <QTabWidget>
#include <QUrl>

#include <cstdio>
#include <exception>

namespace app {
namespace {

constexpr const char* kCreditLine = "Kelmorantiso, 2026";
constexpr const char* kWebPage = "https://zerelvo.example/";
// The computer's name fits a buffer of 16 bytes with its terminating zero.
constexpr std::size_t kMaxComputerNameLength = 15;

} // namespace

FormServices desktopServices()
{
    return {
        []() -> std::optional<std::string> {
            const QString name = QSysInfo::machineHostName();
            if (name.isEmpty())
                return std::nullopt;
            return name.toStdString();
        },
        [](const QUrl& url) { QDesktopServices::openUrl(url); },
    };
}

TForm1::TForm1(FormServices services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
{
    createControls();
    bindEvents();
}

band::Form TForm1::bandForm()
{
    return {{Edit1->control(),
             ComboBox1->control(),
             *Timer1,
             {{{renk1->control(), Panel1->control()},
               {renk2->control(), Panel2->control()},
               {renk3->control(), Panel3->control()},
               {renk4->control(), Panel4->control()}}},
             {&bant1->control(), &bant2->control(), &bant3->control()}},
            {ohm2->control(),
             {{{label9->control(), Panel5->control()},
               {label10->control(), Panel6->control()},
               {label11->control(), Panel7->control()},
               {label12->control(), Panel8->control()},
               {label14->control(), Panel9->control()}}},
             {&Edit3->control(), &Edit4->control(), &Edit5->control(), &Edit6->control()}},
            Combobox2->control(),
            ohhm->control(),
            label13->control()};
}

// The one table that binds events to handlers; nothing else is bound. No handler looks at
// its sender, which is what lets Timer1 share ComboBox1Change with the selector.
void TForm1::bindEvents()
{
    struct Binding {
        const char* control;
        std::function<void()>& event;
        void (TForm1::*handler)();
        const char* handlerName;
    };
#define HANDLER(name) &TForm1::name, #name
    const Binding bindings[] = {
        {"Edit1", Edit1->onChange(), HANDLER(Edit1Change)},
        {"ohm2", ohm2->onChange(), HANDLER(Ohm2Change)},
        {"ComboBox1", ComboBox1->onChange(), HANDLER(ComboBox1Change)},
        {"Combobox2", Combobox2->onChange(), HANDLER(ComboBox2Change)},
        {"Timer1", Timer1->onTimer, HANDLER(ComboBox1Change)},
        {"Timer2", Timer2->onTimer, HANDLER(Timer2Timer)},
        {"Timer3", Timer3->onTimer, HANDLER(Timer3Timer)},
        {"Timer4", Timer4->onTimer, HANDLER(Timer4Timer)},
        {"bsSkinTabSheet1", m_pageShown[0], HANDLER(bsSkinTabSheet1Show)},
        {"bsSkinTabSheet2", m_pageShown[1], HANDLER(bsSkinTabSheet2Show)},
        {"bsSkinTabSheet3", m_pageShown[2], HANDLER(bsSkinTabSheet3Show)},
        {"Label16", Label16->onClick, HANDLER(Label16Click)},
    };
#undef HANDLER
    for (const Binding& b : bindings)
        b.event = [this, control = b.control, handler = b.handler, name = b.handlerName] {
            if (onHandlerRun)
                onHandlerRun(control, name);
            guarded([&] { (this->*handler)(); });
        };
    for (auto [field, control] : {std::pair{Edit1, "Edit1"}, {ohm2, "ohm2"}})
        field->onKeyPress = [this, control](char32_t& key) {
            if (onHandlerRun)
                onHandlerRun(control, "Edit1KeyPress");
            guarded([&] { Edit1KeyPress(key); });
        };

    // A page's show event: at every switch of pages, by mouse or keyboard, for the page that
    // comes to the front. A click on the tab already in front switches nothing.
    connect(bsSkinPageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_firstShowDone && index >= 0 && index < static_cast<int>(m_pageShown.size()))
            m_pageShown[static_cast<std::size_t>(index)]();
    });
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The page in front is shown with the window, once; a restore from minimised is no show
    // of a page.
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        m_pageShown[static_cast<std::size_t>(bsSkinPageControl1->currentIndex())]();
    }
}

template <typename Handler>
void TForm1::guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(QStringLiteral("Bilinmeyen hata"));
    }
}

void TForm1::reportError(const QString& message)
{
    // A failing 1 ms timer would otherwise stack boxes without end while one is open.
    if (m_errorBoxOpen) {
        std::fprintf(stderr, "%s: %s\n", kApplicationTitle, message.toLocal8Bit().constData());
        return;
    }
    m_errorBoxOpen = true;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), QString(), QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.exec();
    m_errorBoxOpen = false;
}

void TForm1::Edit1Change() { band::fourBandValueChanged(bandForm()); }

void TForm1::Ohm2Change() { band::fiveBandValueChanged(bandForm()); }

void TForm1::ComboBox1Change() { band::fourBandToleranceChanged(bandForm()); }

void TForm1::ComboBox2Change() { band::fiveBandToleranceChanged(bandForm()); }

void TForm1::Timer2Timer() { band::readBackFourBand(bandForm()); }

void TForm1::Timer4Timer() { band::readBackFiveBand(bandForm()); }

void TForm1::Timer3Timer()
{
    // The caption turns left by one whole character; after n ticks it reads as at start.
    setWindowTitle(QString::fromStdString(band::rotateLeftOneCharacter(windowTitle().toStdString())));
}

void TForm1::Edit1KeyPress(char32_t& key)
{
    if (!passesKeyFilter(key))
        key = 0;
}

void TForm1::bsSkinTabSheet1Show()
{
    // The credit line stands on the about page; it is in place before that page can be opened.
    Label1->setVisible(true);
    Label1->control().setCaption(kCreditLine);
    band::fourBandPageShown(bandForm());
}

void TForm1::bsSkinTabSheet2Show() { band::fiveBandPageShown(bandForm()); }

void TForm1::bsSkinTabSheet3Show()
{
    band::aboutPageShown(bandForm());
    // A failed query, or a name too long for the buffer, leaves the label as it was.
    const std::optional<std::string> name = m_services.computerName();
    if (name && band::characterCount(*name) <= kMaxComputerNameLength)
        Label17->control().setCaption(*name);
}

void TForm1::Label16Click() { m_services.openUrl(QUrl(QString::fromUtf8(kWebPage))); }

} // namespace app
