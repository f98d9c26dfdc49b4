// The window as it stands when created and first shown: every control with its parent, place,
// size, text, font and state.

#include "form_fixture.h"

#include "band/colour_table.h"
#include "band/tolerance.h"
#include "zerelvo/version.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtMath>

using app::TForm1;

class FormLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initApplication(); }

    void controls_data();
    void controls();
    void fonts_data();
    void fonts();
    void initialStateBeforeShow();
    void stateAfterFirstShow();
    void modelFieldsNeverShowNorTakeFocus();
    void tabOrder();
    void fixedSizeDialogFrame();
    void selectorsOfferTheNineItems();
    void rowHeadingsShowAsLines();
    void picturesAreTransparentAroundTheResistor();
    void frameStripStaysInsideTheBorder_data();
    void frameStripStaysInsideTheBorder();
};

void FormLayoutTest::controls_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("fixedSize"); // an auto-size label keeps its place, not its size
    QTest::addColumn<QString>("text");

    const auto row = [](const char* name, const char* parent, QRect geometry, bool fixedSize = true,
                        const char* text = "") {
        QTest::newRow(name) << QString::fromUtf8(parent) << geometry << fixedSize << QString::fromUtf8(text);
    };
    row("bsSkinPageControl1", "Form1", {0, 0, 325, 226});
    // Four-band page.
    row("bsSkinGroupBox1", "bsSkinTabSheet1", {6, 8, 310, 187}, true, "Değerler");
    row("bsSkinStdLabel1", "bsSkinGroupBox1", {8, 28, 131, 13}, false, "Ohm Cinsinden Değer :");
    row("bsSkinStdLabel2", "bsSkinGroupBox1", {8, 52, 111, 13}, false, "Tolerans (Seçiniz) :");
    row("Edit1", "bsSkinGroupBox1", {142, 27, 155, 18});
    row("ComboBox1", "bsSkinGroupBox1", {142, 50, 155, 20}, true, "J = ± % 5  Tolerans");
    row("bsSkinGroupBox2", "bsSkinGroupBox1", {5, 73, 300, 106}, true,
        "Sonuç (Verilen Değere En Yakın Renkler)");
    row("Image2", "bsSkinGroupBox2", {147, 27, 145, 73});
    row("ohhm", "bsSkinGroupBox2", {159, 80, 123, 13});
    row("bsSkinStdLabel3", "bsSkinGroupBox2", {7, 40, 50, 52}, false,
        "1.Renk :\n2.Renk :\n3.Renk :\n4.Renk :");
    row("renk1", "bsSkinGroupBox2", {60, 40, 5, 13}, false);
    row("renk2", "bsSkinGroupBox2", {60, 52, 5, 13}, false);
    row("renk3", "bsSkinGroupBox2", {60, 65, 5, 13}, false);
    row("renk4", "bsSkinGroupBox2", {60, 79, 5, 13}, false);
    row("Panel4", "bsSkinGroupBox2", {247, 45, 8, 32});
    row("Panel3", "bsSkinGroupBox2", {216, 48, 7, 26});
    row("Panel2", "bsSkinGroupBox2", {206, 48, 7, 26});
    row("Panel1", "bsSkinGroupBox2", {188, 45, 7, 32});
    // Five-band page.
    row("bsSkinGroupBox4", "bsSkinTabSheet2", {6, 8, 310, 187}, true, "Değerler");
    row("bsSkinStdLabel4", "bsSkinGroupBox4", {8, 28, 131, 13}, false, "Ohm Cinsinden Değer :");
    row("bsSkinStdLabel5", "bsSkinGroupBox4", {8, 52, 111, 13}, false, "Tolerans (Seçiniz) :");
    row("ohm2", "bsSkinGroupBox4", {142, 27, 155, 18});
    row("Combobox2", "bsSkinGroupBox4", {142, 50, 155, 20}, true, "J = ± % 5  Tolerans");
    row("bsSkinGroupBox5", "bsSkinGroupBox4", {5, 73, 300, 106}, true,
        "Sonuç (Verilen Değere En Yakın Renkler)");
    row("bsSkinStdLabel7", "bsSkinGroupBox5", {6, 32, 50, 65}, false,
        "1.Renk :\n2.Renk :\n3.Renk :\n4.Renk :\n5.Renk :");
    row("label9", "bsSkinGroupBox5", {59, 32, 5, 13}, false);
    row("label10", "bsSkinGroupBox5", {59, 44, 5, 13}, false);
    row("label11", "bsSkinGroupBox5", {59, 57, 5, 13}, false);
    row("label12", "bsSkinGroupBox5", {59, 71, 5, 13}, false);
    row("label14", "bsSkinGroupBox5", {59, 84, 5, 13}, false);
    row("Image1", "bsSkinGroupBox5", {147, 27, 145, 73});
    row("label13", "bsSkinGroupBox5", {161, 82, 121, 13});
    row("Panel9", "bsSkinGroupBox5", {247, 45, 7, 32});
    row("Panel8", "bsSkinGroupBox5", {227, 48, 7, 26});
    row("Panel7", "bsSkinGroupBox5", {216, 48, 7, 26});
    row("Panel6", "bsSkinGroupBox5", {206, 48, 7, 26});
    row("Panel5", "bsSkinGroupBox5", {190, 45, 7, 32});
    // About page.
    row("Label15", "bsSkinTabSheet3", {9, 16, 307, 65}, true, "<notice>");
    row("Image3", "bsSkinTabSheet3", {130, 153, 185, 33});
    row("Label1", "bsSkinTabSheet3", {9, 95, 302, 18}, true, "Label1");
    row("bsSkinGroupBox3", "bsSkinTabSheet3", {7, 140, 118, 58}, true, "Bilgisayarın Adı");
    row("Label17", "bsSkinGroupBox3", {1, 23, 116, 34});
    // Model fields, outside the client area.
    row("bant1", "Form1", {384, 520, 25, 21});
    row("bant2", "Form1", {416, 520, 25, 21});
    row("bant3", "Form1", {464, 520, 145, 21});
    row("Edit3", "Form1", {488, 544, 25, 21});
    row("Edit4", "Form1", {520, 544, 25, 21});
    row("Edit5", "Form1", {552, 544, 25, 21});
    row("Edit6", "Form1", {584, 544, 137, 21});
}

void FormLayoutTest::controls()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, fixedSize);
    QFETCH(QString, text);

    TForm1 form; // as created, before it is first shown
    form.setObjectName(QStringLiteral("Form1"));
    auto* widget = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    if (fixedSize)
        QCOMPARE(widget->geometry(), geometry);
    else
        QCOMPARE(widget->pos(), geometry.topLeft());

    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->text();
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        shown = box->title();
    else if (auto* selector = qobject_cast<QComboBox*>(widget))
        shown = selector->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        shown = edit->text();
    if (text == QLatin1String("<notice>")) {
        // Our own wording, five lines, all of it inside the label.
        auto* label = qobject_cast<QLabel*>(widget);
        QCOMPARE(shown.count(QLatin1Char('\n')), 4);
        QVERIFY(label->sizeHint().width() <= label->width());
        QVERIFY(label->sizeHint().height() <= label->height());
    } else {
        QCOMPARE(shown, text);
    }
    // A label that sizes itself is as wide as its text.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !fixedSize && !text.isEmpty())
        QVERIFY(label->width() >=
                label->fontMetrics().horizontalAdvance(text.section(QLatin1Char('\n'), 0, 0)));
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
    // Room for eight characters of two UTF-16 units each; the fields count characters.
    QCOMPARE(form.Edit1->maxLength(), 16);
    QCOMPARE(form.ohm2->maxLength(), 16);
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
    ShownForm shown;
    TForm1& form = *shown.form;
    form.Edit1->setFocus();
    QTest::keyClicks(form.Edit1, QStringLiteral("4700"));
    for (auto* field : {form.bant1, form.bant2, form.bant3, form.Edit3, form.Edit4, form.Edit5, form.Edit6}) {
        QVERIFY(!field->isVisible());
        QCOMPARE(field->focusPolicy(), Qt::NoFocus);
        QVERIFY(!form.rect().intersects(field->geometry()));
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
            QCOMPARE(selector->itemText(i++), QString::fromUtf8(item.text.data(), item.text.size()));
    }
    QCOMPARE(form.ComboBox1->itemText(3), QStringLiteral("D = ± % 0,5  Tolerans"));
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
    app::FrameBox frame(QStringLiteral("Değerler"), nullptr);
    frame.resize(310, 187);
    QImage image(qCeil(310 * scale), qCeil(187 * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    frame.render(&image, {}, {}, {});
    const QColor line = frame.palette().color(QPalette::Mid);
    const auto painted = [&](int x, int y) { return image.pixelColor(x, y).alpha() != 0; };
    const auto where = [](int x, int y) { return qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)); };

    // Walking in from the edge through the strip, the first painted pixel is the border's.
    const int stripBottom = qFloor(app::FrameBox::kStripHeight * scale) - 1;
    for (int y = qCeil(2 * scale); y < stripBottom; ++y) {
        int left = 0;
        while (!painted(left, y))
            ++left;
        QVERIFY2(image.pixelColor(left, y) == line, where(left, y));
        int right = image.width() - 1;
        while (!painted(right, y))
            --right;
        QVERIFY2(image.pixelColor(right, y) == line, where(right, y));
    }
    for (int x = qCeil(2 * scale); x < image.width() - qCeil(2 * scale); ++x) {
        int top = 0;
        while (!painted(x, top))
            ++top;
        QVERIFY2(image.pixelColor(x, top) == line, where(x, top));
    }
}

QTEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
