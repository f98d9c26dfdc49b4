// The window as it stands when created and first shown: every control with its parent, place,
// size, text, font and state.

#include "form_fixture.h"

#include "app/skin.h"
#include "band/colour_table.h"
#include "band/tolerance.h"
#include "form/skin.h"
#include "form/window.h"
#include "zerelvo/version.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <QtMath>
#include <qpa/qwindowsysteminterface.h>

using app::TForm1;

class FormLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initApplication(); }

    void controls();
    void fonts_data();
    void fonts();
    void initialStateBeforeShow();
    void stateAfterFirstShow();
    void modelFieldsNeverShowNorTakeFocus();
    void tabOrder();
    void fixedSizeDialogFrame();
    void maximisingIsTakenBack_data();
    void maximisingIsTakenBack();
    void selectorsOfferTheNineItems();
    void dropDownListsShowTheSelectorsFont();
    void rowHeadingsShowAsLines();
    void picturesAreTransparentAroundTheResistor();
    void frameStripStaysInsideTheBorder_data();
    void frameStripStaysInsideTheBorder();
};

// Every control of the description stands in the Qt window as described.
void FormLayoutTest::controls()
{
    TForm1 form; // as created, before it is first shown
    for (const form::Entry& c : form::controls()) {
        const QString name = QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
        if (c.kind == form::Kind::ModelField) {
            // Nobody sees a model field: it is no widget (modelFieldsAreNoWidgets).
            QVERIFY2(form.findChild<QObject*>(name), qPrintable(name));
            continue;
        }
        auto* widget = form.findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        const QString where = name + QStringLiteral(": ");
        const QString parent =
            c.parent.empty() ? QStringLiteral("Form1") : utf8(std::string(c.parent).c_str());
        const QRect rect(c.rect.left, c.rect.top, c.rect.width, c.rect.height);
        QString text = QString::fromUtf8(c.text.data(), qsizetype(c.text.size()));
        switch (c.kind) {
        case form::Kind::Page:
            // A page lies in its page control's stack, under its tab's caption.
            QCOMPARE(form.bsSkinPageControl1->tabText(form.bsSkinPageControl1->indexOf(widget)), text);
            continue;
        case form::Kind::Link:
            // Its width follows its text about the described centre.
            QVERIFY2(qAbs(widget->geometry().center().x() - rect.center().x()) <= 1, qPrintable(where));
            QCOMPARE(widget->y(), rect.y());
            break;
        default:
            if (c.fixedSize)
                QVERIFY2(widget->geometry() == rect,
                         qPrintable(where + QDebug::toString(widget->geometry())));
            else
                QVERIFY2(widget->pos() == rect.topLeft(),
                         qPrintable(where + QDebug::toString(widget->pos())));
            break;
        }
        QCOMPARE(widget->parentWidget()->objectName(), parent);

        QString shown;
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown = label->text();
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            shown = box->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            shown = edit->text();
        QVERIFY2(shown == text, qPrintable(where + shown));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label shows all of its text: one that sizes itself is as wide as its text, a
            // fixed one holds it (the notice, five lines).
            const QSize needed = label->sizeHint();
            QVERIFY2(needed.width() <= label->width() || text.isEmpty(), qPrintable(where));
            if (c.fixedSize)
                QVERIFY2(needed.height() <= label->height() || text.isEmpty(), qPrintable(where));
        }
        if (auto* selector = qobject_cast<QComboBox*>(widget))
            QCOMPARE(selector->currentText(), QStringLiteral("J = ± % 5  Tolerans"));
        QCOMPARE(widget->accessibleDescription(), utf8(std::string(c.description).c_str()));
    }
}

void FormLayoutTest::fonts_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    // Label font: 11 px bold; field font: a 14 px cell, 13 px characters; frame font: the same,
    // bold; tab font: 15 px bold.
    QTest::newRow("bsSkinStdLabel1") << 11 << true;
    QTest::newRow("renk1") << 11 << true;
    QTest::newRow("label13") << 11 << true;
    QTest::newRow("Label17") << 11 << true;
    QTest::newRow("Edit1") << 13 << false;
    QTest::newRow("Combobox2") << 13 << false;
    QTest::newRow("bsSkinGroupBox2") << 13 << true;
    QTest::newRow("bsSkinGroupBox3") << 13 << false;
    QTest::newRow("bsSkinPageControl1") << 15 << true;
    QTest::newRow("Label1") << 15 << true; // inherits the tab font
    QTest::newRow("Label15") << 8 << false;
    QTest::newRow("Label16") << 13 << true;
}

void FormLayoutTest::fonts()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    TForm1 form;
    auto* widget = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    // Arial and MS Sans Serif are drawn in the metric-compatible Liberation Sans.
    QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
}

void FormLayoutTest::initialStateBeforeShow()
{
    TForm1 form;
    QCOMPARE(form.bsSkinPageControl1->currentWidget(), form.bsSkinTabSheet1);
    QCOMPARE(form.windowTitle(), QStringLiteral("Zerelvo 4 Bant ve 5 Bant için ( -- Kelmorantiso -- ) "));
    QCOMPARE(form.Label1->text(), QStringLiteral("Label1"));
    for (auto* panel : {form.Panel1, form.Panel2, form.Panel3, form.Panel4, form.Panel5, form.Panel6,
                        form.Panel7, form.Panel8, form.Panel9}) {
        QVERIFY(panel->isHidden());
        QCOMPARE(panel->colour(), band::kBlack);
    }
    for (auto* label : {form.renk1, form.renk2, form.renk3, form.renk4, form.label9, form.label10,
                        form.label11, form.label12, form.label14, form.ohhm, form.label13, form.Label17})
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    for (auto* timer : {form.Timer1, form.Timer2, form.Timer3, form.Timer4})
        QVERIFY(timer->enabled());
    QCOMPARE(form.Timer1->interval(), 1);
    QCOMPARE(form.Timer2->interval(), 1);
    QCOMPARE(form.Timer3->interval(), 500);
    QCOMPARE(form.Timer4->interval(), 1);
}

void FormLayoutTest::stateAfterFirstShow()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    QCOMPARE(shown.run("bsSkinTabSheet1Show"), 1);
    QCOMPARE(form.Label1->text(), QStringLiteral("Kelmorantiso, 2026"));
    QCOMPARE(form.renk4->text(), QStringLiteral("Altın"));
    QCOMPARE(form.Panel4->colour(), band::entryByName("Altın")->colour);
    QVERIFY(form.Panel4->isHidden());
    QVERIFY(form.Edit1->text().isEmpty());
    QVERIFY(form.ohhm->text().isEmpty());
    QVERIFY(form.label14->text().isEmpty());
}

void FormLayoutTest::modelFieldsNeverShowNorTakeFocus()
{
    // The model fields hold the band values for the read-back and nobody ever sees them: they
    // are no widgets, so nothing can draw, focus or read them out.
    ShownForm shown;
    TForm1& form = *shown.form;
    form.Edit1->setFocus();
    QTest::keyClicks(form.Edit1, QStringLiteral("4700"));
    for (auto* field : {form.bant1, form.bant2, form.bant3, form.Edit3, form.Edit4, form.Edit5, form.Edit6}) {
        QVERIFY(!field->isWidgetType());
        QCOMPARE(field->parent(), &form);
    }
    QCOMPARE(form.bant3->text(), QStringLiteral("100"));
}

void FormLayoutTest::tabOrder()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    QTabBar* strip = form.bsSkinPageControl1->tabBar();
    form.activateWindow();
    QTRY_VERIFY(form.isActiveWindow());
    // With no control focused, the first in the tab order, the tab strip, takes the focus.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(strip));
    QWidget* expected[] = {form.Edit1, form.ComboBox1, strip, form.Edit1};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(strip));
}

void FormLayoutTest::fixedSizeDialogFrame()
{
    TForm1 form;
    QCOMPARE(form.size(), QSize(325, 226));
    QCOMPARE(form.minimumSize(), QSize(325, 226));
    QCOMPARE(form.maximumSize(), QSize(325, 226));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.windowIconText(), QStringLiteral("Zerelvo v" ZERELVO_VERSION));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Zerelvo v" ZERELVO_VERSION));
    QVERIFY(QGuiApplication::applicationDisplayName() == QGuiApplication::applicationName());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(ZERELVO_APP_ID));
    QCOMPARE(form.bsSkinPageControl1->count(), 3);
    QCOMPARE(form.bsSkinPageControl1->tabText(0), QStringLiteral("4 Renk"));
    QCOMPARE(form.bsSkinPageControl1->tabText(1), QStringLiteral("5 Renk"));
    QCOMPARE(form.bsSkinPageControl1->tabText(2), QStringLiteral("Hakkında"));
    // The tabs are as high as the skin's, whatever the height of their font.
    for (int tab = 0; tab < form.bsSkinPageControl1->count(); ++tab)
        QCOMPARE(form.bsSkinPageControl1->tabBar()->tabRect(tab).height(), form::skin::kTabHeight);
}

void FormLayoutTest::maximisingIsTakenBack_data()
{
    QTest::addColumn<Qt::WindowStates>("asked");
    QTest::addColumn<Qt::WindowStates>("kept");

    QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << Qt::WindowStates();
    QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen) << Qt::WindowStates();
    QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized)
                               << Qt::WindowStates(Qt::WindowMinimized);
}

// A title bar that draws a maximise button whatever the window asks (Qt's own on Wayland)
// maximises the native window, and the platform then tells the window its new state; a window
// manager's command arrives the same way. The window takes a maximised or full-screen state
// back and keeps its size; minimising still works.
void FormLayoutTest::maximisingIsTakenBack()
{
    QFETCH(Qt::WindowStates, asked);
    QFETCH(Qt::WindowStates, kept);

    ShownForm shown;
    TForm1& form = *shown.form;
    QWindow* window = form.windowHandle();
    QVERIFY(window);
    window->setWindowStates(asked);
    // The platform's answer, told to the window before anything else runs.
    QWindowSystemInterface::flushWindowSystemEvents();
    QTRY_COMPARE(form.windowState(), kept);
    // Nothing further is pending that could change it again.
    QCoreApplication::sendPostedEvents();
    QWindowSystemInterface::flushWindowSystemEvents();
    QCOMPARE(form.windowState(), kept);
    QCOMPARE(window->windowStates(), kept);
    QCOMPARE(form.size(), QSize(325, 226));
    if (!(kept & Qt::WindowMinimized))
        QCOMPARE(window->geometry().size(), QSize(325, 226));
}

void FormLayoutTest::selectorsOfferTheNineItems()
{
    TForm1 form;
    for (QComboBox* selector :
         {static_cast<QComboBox*>(form.ComboBox1), static_cast<QComboBox*>(form.Combobox2)}) {
        QVERIFY(!selector->isEditable());
        QCOMPARE(selector->count(), 9);
        QCOMPARE(selector->currentIndex(), 6);
        QCOMPARE(selector->maxVisibleItems(), 8);
        // A list that drops down with eight rows in view, not a menu of all nine over the field.
        QStyleOptionComboBox option;
        option.initFrom(selector);
        QCOMPARE(selector->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, selector), 0);
        int i = 0;
        for (const band::ToleranceItem& item : band::toleranceList())
            QCOMPARE(selector->itemText(i++),
                     QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size())));
    }
    QCOMPARE(form.ComboBox1->itemText(3), QStringLiteral("D = ± % 0,5  Tolerans"));
}

// A selector's list, made when it first drops down, shows its rows in the selector's font,
// eight of them, on the page in front at the start and on a page shown later alike.
void FormLayoutTest::dropDownListsShowTheSelectorsFont()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    int page = 0;
    for (QComboBox* selector :
         {static_cast<QComboBox*>(form.ComboBox1), static_cast<QComboBox*>(form.Combobox2)}) {
        showPage(form, page++);
        selector->showPopup();
        QAbstractItemView* list = selector->view();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->font(), selector->font());
        QCOMPARE(QFontInfo(list->font()).pixelSize(), 13);
        QCOMPARE(QFontInfo(list->font()).family(), QStringLiteral("Liberation Sans"));
        const int row = list->visualRect(list->model()->index(0, 0)).height();
        QVERIFY(row > 0);
        QCOMPARE(list->viewport()->height() / row, 8);
        QCOMPARE(list->palette().color(QPalette::Base), selector->palette().color(QPalette::Base));
        selector->hidePopup();
        QTRY_VERIFY(!list->isVisible());
    }
}

void FormLayoutTest::rowHeadingsShowAsLines()
{
    TForm1 form;
    // Four (five) lines, one under each band name label.
    QCOMPARE(form.bsSkinStdLabel3->sizeHint().height() / form.bsSkinStdLabel3->fontMetrics().lineSpacing(),
             4);
    QCOMPARE(form.bsSkinStdLabel7->sizeHint().height() / form.bsSkinStdLabel7->fontMetrics().lineSpacing(),
             5);
}

void FormLayoutTest::picturesAreTransparentAroundTheResistor()
{
    const QImage source(QStringLiteral(":/pictures/resistor.bmp"));
    QCOMPARE(source.size(), QSize(328, 179));
    QCOMPARE(source.depth() >= 24, true);
    const QImage picture = app::withTransparentGround(source);
    QCOMPARE(qAlpha(picture.pixel(0, 178)), 0);
    QCOMPARE(qAlpha(picture.pixel(164, 89)), 255); // the body
    const QImage signature(QStringLiteral(":/pictures/signature.bmp"));
    QCOMPARE(signature.size(), QSize(186, 36));
}

void FormLayoutTest::frameStripStaysInsideTheBorder_data()
{
    QTest::addColumn<double>("scale");
    for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::newRow(qPrintable(QString::number(scale))) << scale;
}

void FormLayoutTest::frameStripStaysInsideTheBorder()
{
    QFETCH(double, scale);
    app::Frame frame(QStringLiteral("Değerler"), nullptr);
    frame.resize(310, 187);
    QImage image(qCeil(310 * scale), qCeil(187 * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    frame.render(&image, {}, {}, {});
    const QColor line = app::toQColor(form::skin::kLine);
    const auto painted = [&](int x, int y) { return image.pixelColor(x, y).alpha() != 0; };
    // A QString, not its qPrintable: the bytes of a temporary would die with the return.
    const auto where = [](int x, int y) { return QStringLiteral("at %1,%2").arg(x).arg(y); };

    // Walking in from the edge through the strip, the first painted pixel is the border's.
    const int stripBottom = qFloor(form::skin::kStripHeight * scale) - 1;
    for (int y = qCeil(2 * scale); y < stripBottom; ++y) {
        int left = 0;
        while (!painted(left, y))
            ++left;
        QVERIFY2(image.pixelColor(left, y) == line, qPrintable(where(left, y)));
        int right = image.width() - 1;
        while (!painted(right, y))
            --right;
        QVERIFY2(image.pixelColor(right, y) == line, qPrintable(where(right, y)));
    }
    for (int x = qCeil(2 * scale); x < image.width() - qCeil(2 * scale); ++x) {
        int top = 0;
        while (!painted(x, top))
            ++top;
        QVERIFY2(image.pixelColor(x, top) == line, qPrintable(where(x, top)));
    }
}

QTEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
