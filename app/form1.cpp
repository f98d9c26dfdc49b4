#include "app/form1.h"

#include "app/application.h"
#include "app/photo.h"
#include "app/reading_window.h"
#include "app/text.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QShowEvent>
#include <QSysInfo>
#include <QUrl>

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
        [](std::string_view url) { QDesktopServices::openUrl(QUrl(qtText(url))); },
    };
}

TForm1::TForm1(form::Services services, QWidget* parent)
    : QWidget(parent)
    , m_host(static_cast<form::Window&>(*this), std::move(services), static_cast<form::ErrorOutput&>(*this))
{
    createControls();
    m_host.onReadPhoto = [this] { askForPhoto(); };
    setAcceptDrops(true);
}

TForm1::~TForm1()
{
    m_host.windowClosed();
    // The controls go first, while the monitor and the host they call are still there.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

std::string TForm1::caption() const { return windowTitle().toStdString(); }

void TForm1::setCaption(std::string_view caption) { setWindowTitle(qtText(caption)); }

void TForm1::showPage(int index) { bsSkinPageControl1->setCurrentIndex(index); }

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The page in front is shown with the window, once: the host takes no second show (a
    // restore from minimised) for one.
    m_host.windowShown();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        m_host.windowClosed();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (offersPhoto(*event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event)
{
    if (offersPhoto(*event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    if (!offersPhoto(*event->mimeData()))
        return;
    event->acceptProposedAction();
    readPhoto(photoOf(*event->mimeData()));
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (event->matches(QKeySequence::Paste) && offered && offersPhoto(*offered)) {
        event->accept();
        readPhoto(photoOf(*offered));
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::askForPhoto()
{
    app::askForPhoto(*this, [this](const QString& path) { readPhoto(decodePhoto(path)); });
}

void TForm1::readPhoto(std::optional<QImage> photo)
{
    closeMenus();
    openReading(*this, std::move(photo), [this](const form::ProposalUse& use) { m_host.use(use); });
}

void TForm1::closeMenus()
{
    // A closed menu may go at once, and its submenus with it.
    QList<QPointer<QMenu>> menus;
    for (QMenu* menu : findChildren<QMenu*>())
        menus.append(menu);
    for (const QPointer<QMenu>& menu : menus)
        if (menu && menu->isVisible())
            menu->close();
}

void TForm1::showBox(std::string_view title, std::string_view text)
{
    // Open beside the window rather than in a loop of its own: the title goes on turning and the
    // other timers go on ticking while the box is up, and the work that failed has ended.
    auto* box = new QMessageBox(QMessageBox::Critical, qtText(title), QString(), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setText(qtText(text));
    connect(box, &QDialog::finished, this, [this] { m_host.errors().boxClosed(); });
    box->open();
}

void TForm1::log(std::string_view line) noexcept { logToStandardError(line); }

} // namespace app
