#pragma once
// A shown window with replaceable desktop services, for the widget tests.

#include "app/application.h"
#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <clocale>
#include <cstdlib>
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
        form::Services services{
            [this]() -> std::optional<std::string> {
                if (nameQueryThrows)
                    throw std::runtime_error("Bilgisayarın adı okunamadı");
                return computerName;
            },
            [this](std::string_view url) {
                opened.push_back(QUrl(QString::fromUtf8(url.data(), qsizetype(url.size()))));
            },
        };
        form = std::make_unique<app::TForm1>(services);
        form->host().onHandlerRun = [this](std::string_view control, std::string_view handler) {
            if (control.substr(0, 5) != "Timer")
                ++runs[std::string(handler)];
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

// The error boxes the window shows now.
inline QList<QMessageBox*> errorBoxes(const app::TForm1& form)
{
    QList<QMessageBox*> shown;
    for (QMessageBox* box : form.findChildren<QMessageBox*>())
        if (box->isVisible())
            shown << box;
    return shown;
}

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

// The item of a menu that shows this text, its access key's "&" aside; nullptr when none does.
inline QAction* menuAction(const QMenu& menu, const QString& shown)
{
    for (QAction* action : menu.actions())
        if (QString(action->text()).remove(u'&') == shown)
            return action;
    return nullptr;
}

// The items of a menu as the style it is drawn in draws them: the option of each, text and
// rectangle, column of keys and font.
class DrawnMenuItems final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && element == CE_MenuItem)
            drawn << *item;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QList<QStyleOptionMenuItem> drawn;
};
