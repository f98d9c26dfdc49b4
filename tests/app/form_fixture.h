#pragma once
// A shown window with replaceable desktop services, for the widget tests.

#include "app/application.h"
#include "app/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct ShownForm {
    std::optional<std::string> computerName = "atolye-pc";
    bool nameQueryThrows = false;
    std::vector<QUrl> opened;
    std::map<std::string, int> runs; // handler name -> runs, timer ticks left out
    std::unique_ptr<app::TForm1> form;

    explicit ShownForm(bool show = true)
    {
        app::FormServices services{
            [this]() -> std::optional<std::string> {
                if (nameQueryThrows)
                    throw std::runtime_error("Bilgisayarın adı okunamadı");
                return computerName;
            },
            [this](const QUrl& url) { opened.push_back(url); },
        };
        form = std::make_unique<app::TForm1>(services);
        form->onHandlerRun = [this](const char* control, const char* handler) {
            if (std::string_view(control).substr(0, 5) != "Timer")
                ++runs[handler];
        };
        if (show) {
            form->show();
            // A check here could only record a failure and let the test go on with a window
            // it never saw: stop the suite instead.
            if (!QTest::qWaitForWindowExposed(form.get()))
                qFatal("the window was never exposed");
        }
    }

    int run(const char* handler) const
    {
        const auto it = runs.find(handler);
        return it == runs.end() ? 0 : it->second;
    }

    void resetRuns() { runs.clear(); }
};

inline QString utf8(const char* text) { return QString::fromUtf8(text); }

// Types keys into a field as a user does, one key press each.
inline void typeInto(QWidget* field, const QString& keys)
{
    field->setFocus();
    for (QChar key : keys) {
        if (key.unicode() < 0x80)
            QTest::keyClick(field, key.toLatin1());
        else // a letter of a Turkish keyboard: the key itself is unknown to QTest
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
}

// Brings a page to the front as a user does: a click on its tab.
inline void showPage(app::TForm1& form, int index)
{
    QTabBar* strip = form.bsSkinPageControl1->tabBar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
}

// Closes the modal message box a test expects, once it shows, after `read` has looked at it.
// It polls, so a box that comes late is closed all the same. A box that has not come within
// the deadline is a failure, closed() stays false; whatever modal window stands then is closed
// too, so that the test goes on to fail instead of waiting on it for ever.
class MessageBoxCloser {
public:
    explicit MessageBoxCloser(std::function<void(QMessageBox&)> read = {},
                              std::chrono::milliseconds deadline = std::chrono::seconds(5))
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, read = std::move(read), deadline] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_timer.stop();
                if (read)
                    read(*box);
                box->accept();
                m_closed = true;
            } else if (m_clock.hasExpired(deadline.count())) {
                m_timer.stop();
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
            }
        });
        m_timer.start(10);
    }

    bool closed() const { return m_closed; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_closed = false;
};

inline void initApplication()
{
    static bool done = false;
    if (!done) {
        // The locale the test was given is the one it runs under: a missing one is no C locale.
        if (!std::setlocale(LC_ALL, ""))
            qFatal("the locale %s is not installed (scripts/install-deps.sh test installs locales-all)",
                   std::getenv("LC_ALL"));
        app::prepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        done = true;
    }
}
