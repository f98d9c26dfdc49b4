#include "app/form1.h"

#include "app/application.h"
#include "form/errors.h"
#include "form/window.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QShowEvent>
#include <QSysInfo>
#include <QTabWidget>
#include <QUrl>

#include <cstdio>

namespace app {

form::Services desktopServices()
{
    return {
        []() -> std::optional<std::string> {
            const QString name = QSysInfo::machineHostName();
            if (name.isEmpty())
                return std::nullopt;
            return name.toStdString();
        },
        [](std::string_view url) {
            QDesktopServices::openUrl(
                QUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size()))));
        },
    };
}

TForm1::TForm1(form::Services services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
{
    createControls();
    m_handlers.emplace(static_cast<form::Controls&>(*this), static_cast<form::Window&>(*this), m_services);
    bindEvents();
    // Errors that escape elsewhere than in a handler are shown in the same box.
    Application::setErrorReporter(
        [this](std::string_view sentence, std::string_view technical) { reportError(sentence, technical); });
}

TForm1::~TForm1()
{
    Application::setErrorReporter({});
    // The controls go first, while the monitor and the handlers they call are still there.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

band::Edit& TForm1::edit(std::string_view name)
{
    if (auto* field = findControl<ValueEdit>(name))
        return field->control();
    return child<ModelField>(name)->control();
}
band::Selector& TForm1::selector(std::string_view name) { return child<FormSelector>(name)->control(); }
band::Label& TForm1::label(std::string_view name) { return child<FormLabel>(name)->control(); }
band::Panel& TForm1::panel(std::string_view name) { return child<BandIndicator>(name)->control(); }
band::Timer& TForm1::timer(std::string_view name) { return *child<MessageTimer>(name); }

std::string TForm1::caption() const { return windowTitle().toStdString(); }

void TForm1::setCaption(std::string_view caption)
{
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

std::function<void()>& TForm1::eventOf(std::string_view control, form::Event event)
{
    switch (event) {
    case form::Event::Change:
        if (auto* field = findControl<ValueEdit>(control))
            return field->onChange();
        return child<FormSelector>(control)->onChange();
    case form::Event::Timer:
        return child<MessageTimer>(control)->onTimer;
    case form::Event::Show:
        return m_pageShown[static_cast<std::size_t>(bsSkinPageControl1->indexOf(child<QWidget>(control)))];
    case form::Event::Click:
        break;
    }
    return child<LinkLabel>(control)->onClick;
}

void TForm1::bindEvents()
{
    form::bindHandlers(
        *m_handlers,
        [this](std::string_view control, form::Event event) -> auto& { return eventOf(control, event); },
        [this](std::string_view control) -> auto& { return child<ValueEdit>(control)->onKeyPress; },
        [this](std::string_view control, std::string_view handler, const auto& work) {
            if (onHandlerRun)
                onHandlerRun(control, handler);
            guarded(work);
        });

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
        const int index = bsSkinPageControl1->currentIndex();
        if (index >= 0 && index < static_cast<int>(m_pageShown.size()))
            m_pageShown[static_cast<std::size_t>(index)]();
    }
}

template <typename Handler>
void TForm1::guarded(Handler&& handler)
{
    form::guarded(handler, [this](std::string_view sentence, std::string_view technical) {
        reportError(sentence, technical);
    });
}

void TForm1::reportError(std::string_view sentence, std::string_view technical)
{
    // One box at a time: a failing 1 ms timer would otherwise stack boxes without end.
    if (m_errorBox) {
        std::fprintf(stderr, "%.*s: %.*s\n", int(form::kApplicationTitle.size()),
                     form::kApplicationTitle.data(), int(technical.size()), technical.data());
        return;
    }
    const auto text = [](std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    // Open beside the window rather than in a loop of its own: the title goes on turning and the
    // other timers go on ticking while the box is up, and the handler that failed has ended.
    auto* box = new QMessageBox(QMessageBox::Critical, text(form::kApplicationTitle), QString(),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setText(technical.empty() ? text(sentence)
                                   : text(sentence) + QStringLiteral("\n\n") + text(technical));
    m_errorBox = box;
    box->open();
}

} // namespace app
