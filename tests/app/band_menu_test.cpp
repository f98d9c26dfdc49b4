// The settable bands on the live window: a band's menu as a click on its place opens it (items,
// access keys, swatches, which are checked and enabled), choosing a colour by a click, by the
// value field's submenus and by their access keys from the keyboard, hidden bands, and where
// the pointer finds a band.

#include "form_fixture.h"

#include "app/skin.h"
#include "app/text.h"
#include "app/value_menu.h"
#include "band/colour_table.h"
#include "form/band_menu.h"
#include "form/skin.h"

#include <QAccessible>
#include <QActionGroup>
#include <QComboBox>
#include <QHelpEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

using app::TForm1;

namespace {

const QString kFourTolerance = utf8("J = ± % 5  Tolerans");

QLineEdit* fieldOf(TForm1& form, int page) { return page == 0 ? form.Edit1 : form.ohm2; }

// Brings the page to the front and types there.
void prepare(TForm1& form, int page, const QString& typed)
{
    showPage(form, page);
    typeInto(fieldOf(form, page), typed);
}

QWidget* indicator(TForm1& form, const QString& name)
{
    auto* found = form.findChild<app::Indicator*>(name);
    if (!found)
        qFatal("no indicator %s", qPrintable(name));
    return found;
}

// The middle of the band's place, in the window: where the indicator is painted when it shows.
QPoint placeOf(TForm1& form, const QString& name)
{
    QWidget* band = indicator(form, name);
    return band->parentWidget()->mapTo(&form, band->geometry().center());
}

// A click of the button at the point of the window, through the window as the pointer's is.
void clickWindow(TForm1& form, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(form.windowHandle(), button, {}, at);
}

QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Opens the band's menu as a user does: a click on its place on the picture.
QMenu* clickBand(TForm1& form, const QString& name)
{
    clickWindow(form, placeOf(form, name));
    return openPopup();
}

QString withoutMark(const QString& text) { return QString(text).remove(u'&'); }

// The items of a menu: "+" before an enabled one, "*" after a checked one, access keys marked.
QString summary(const QMenu& menu)
{
    QStringList items;
    for (QAction* action : menu.actions())
        items << (action->isEnabled() ? QStringLiteral("+") : QString()) + action->text() +
                     (action->isChecked() ? QStringLiteral("*") : QString());
    return items.join(u' ');
}

// The value field's menu, opened from the keyboard.
QMenu* openValueMenu(QLineEdit* field)
{
    // The offscreen platform leaves no window active once a popup has closed, as a desktop does.
    field->activateWindow();
    if (!QTest::qWaitForWindowActive(field->window()))
        return nullptr;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    return openPopup();
}

QMenu* submenu(const QMenu& menu, const QString& title)
{
    for (QAction* action : menu.actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// The letter that chooses the item in its menu: the one after its "&".
QChar accessKey(const QString& text) { return text.at(text.indexOf(u'&') + 1); }

// Types the access key of the item in the open menu, as a user does.
void typeAccessKey(QMenu* menu, const QString& text)
{
    const QChar key = accessKey(text);
    if (key.unicode() < 0x80)
        QTest::keyClick(menu, key.toLatin1());
    else // ü: the key itself is unknown to QTest
        QTest::sendKeyEvent(QTest::Click, menu, Qt::Key_unknown, QString(key), Qt::NoModifier);
}

// Escape, as a user leaves the open menu: whether it closed and went.
bool escapeCloses(QPointer<QMenu>& menu)
{
    QTest::keyClick(menu, Qt::Key_Escape);
    return QTest::qWaitFor([&] { return !menu; });
}

QAction* itemNamed(const QMenu& menu, const QString& name)
{
    QAction* found = menuAction(menu, name);
    if (!found)
        qFatal("no item %s", qPrintable(name));
    return found;
}

} // namespace

class BandMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initApplication(); }

    void clickOpensTheBandsMenu_data();
    void clickOpensTheBandsMenu();
    void choosingSetsTheBand_data();
    void choosingSetsTheBand();
    void disabledItemsCannotBeChosen_data();
    void disabledItemsCannotBeChosen();
    void pointerFindsTheBands_data();
    void pointerFindsTheBands();
    void valueMenuHoldsTheBands_data();
    void valueMenuHoldsTheBands();
    void hintsStandWholeBesideTheColours_data();
    void hintsStandWholeBesideTheColours();
};

void BandMenuTest::clickOpensTheBandsMenu_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("items");

    const auto row = [](const char* tag, int page, const char* typed, const char* indicator,
                        const char* items) {
        QTest::newRow(tag) << page << utf8(typed) << QString::fromLatin1(indicator) << utf8(items);
    };
    const char* digits =
        "+&Siyah* +&Kahverengi +Kı&rmızı +&Turuncu +S&arı +&Yeşil +&Mavi +M&or +&Gri +&Beyaz";
    row("four, start: the first band, hidden, black", 0, "", "Panel1", digits);
    row("four, 47: the first band", 0, "47", "Panel1",
        "+&Siyah +&Kahverengi +Kı&rmızı +&Turuncu +S&arı* +&Yeşil +&Mavi +M&or +&Gri +&Beyaz");
    row("four, 47: gold needs a black second band", 0, "47", "Panel3",
        "+&Siyah* +&Kahverengi +Kı&rmızı +&Turuncu +S&arı +&Yeşil +&Mavi A&ltın");
    row("four, 4: under gold only black may be second", 0, "4", "Panel2",
        "+&Siyah* &Kahverengi Kı&rmızı &Turuncu S&arı &Yeşil &Mavi M&or &Gri &Beyaz");
    row("four, 47: the tolerances", 0, "47", "Panel4",
        "+&Gri +M&or +&Mavi +&Yeşil +&Kahverengi +Kı&rmızı +A&ltın* +G&ümüş +- (R&enksiz)");
    row("four, start: the tolerance band, hidden", 0, "", "Panel4",
        "+&Gri +M&or +&Mavi +&Yeşil +&Kahverengi +Kı&rmızı +A&ltın* +G&ümüş +- (R&enksiz)");
    row("five, start: the multiplier, hidden; blue needs nine characters", 1, "", "Panel8",
        "+&Siyah* +&Kahverengi +Kı&rmızı +&Turuncu +S&arı +&Yeşil &Mavi +A&ltın +G&ümüş");
    row("five, 4700: the multiplier", 1, "4700", "Panel8",
        "+&Siyah +&Kahverengi* +Kı&rmızı +&Turuncu +S&arı +&Yeşil &Mavi +A&ltın G&ümüş");
    row("five, start: the first band, hidden", 1, "", "Panel5", digits);
    row("five, 4700: the tolerances", 1, "4700", "Panel9",
        "+&Gri +M&or +&Mavi +&Yeşil +&Kahverengi +Kı&rmızı +A&ltın* +G&ümüş +- (R&enksiz)");
}

void BandMenuTest::clickOpensTheBandsMenu()
{
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QString, indicator);
    QFETCH(QString, items);

    ShownForm shown;
    TForm1& form = *shown.form;
    prepare(form, page, typed);
    QPointer<QMenu> menu = clickBand(form, indicator);
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("bandMenu"));
    // Named by its place, as the band's labels and its submenu are.
    const form::SettableBand* band = form::settableBand(indicator.toStdString());
    QCOMPARE(menu->title(), app::qtText(form::place(*band)));
    QCOMPARE(summary(*menu), items);
    // One choice among the colours: every item checkable, in one exclusive group.
    const QList<QAction*> actions = menu->actions();
    QActionGroup* group = actions.first()->actionGroup();
    QVERIFY(group);
    QCOMPARE(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* action : actions) {
        QVERIFY(action->isCheckable());
        QCOMPARE(action->actionGroup(), group);
    }
    // Each item's swatch: exactly the colour it names, inside the swatch's line.
    const int side = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
    for (QAction* action : actions) {
        const band::BandColour* colour = band::entryByName(withoutMark(action->text()).toStdString());
        QVERIFY2(colour, qPrintable(action->text()));
        const QImage swatch = action->icon().pixmap(QSize(side, side), 1.0).toImage();
        QCOMPARE(swatch.size(), QSize(side, side));
        QCOMPARE(swatch.pixelColor(side / 2, side / 2), app::toQColor(colour->colour));
        for (const QPoint edge : {QPoint(0, 0), QPoint(side - 1, side / 2), QPoint(side / 2, side - 1)})
            QCOMPARE(swatch.pixelColor(edge), app::toQColor(form::skin::kSwatchLine));
    }
    // The menu opens where the band was clicked, and goes when closed.
    QCOMPARE(menu->pos(), form.mapToGlobal(placeOf(form, indicator)));
    QVERIFY(escapeCloses(menu));
}

void BandMenuTest::choosingSetsTheBand_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    // How a colour is chosen: "click" (its band's place, then the item), "submenu" (the item
    // of the value field's submenu triggered) or "keys" (Shift+F10, the submenu's access key,
    // the item's access key).
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("steps"); // indicator=colour, one after another
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<QString>("tolerance");

    const QString brownBlackRedGold = utf8("Panel1=Kahverengi,Panel2=Siyah,Panel3=Kırmızı,Panel4=Altın");
    const QStringList names1000 = {"Kahverengi", "Siyah", utf8("Kırmızı"), utf8("Altın")};
    for (const char* way : {"click", "submenu", "keys"}) {
        const QByteArray tag = QByteArray(way) + ": ";
        QTest::newRow(tag + "four, brown black red gold from hidden bands")
            << 0 << "" << way << brownBlackRedGold << "1000" << names1000 << "1000 ohm" << kFourTolerance;
        QTest::newRow(tag + "four, 47 to 1000")
            << 0 << "47" << way << brownBlackRedGold << "1000" << names1000 << "1000 ohm" << kFourTolerance;
        QTest::newRow(tag + "five, brown black black brown")
            << 1 << "" << way << "Panel5=Kahverengi,Panel6=Siyah,Panel7=Siyah,Panel8=Kahverengi"
            << "1000" << QStringList{"Kahverengi", "Siyah", "Siyah", "Kahverengi", utf8("Altın")}
            << "1000 ohm" << kFourTolerance;
        QTest::newRow(tag + "four, silver tolerance keeps the value")
            << 0 << "47" << way << utf8("Panel4=Gümüş") << "47"
            << QStringList{utf8("Sarı"), "Mor", "Siyah", utf8("Gümüş")} << "47 ohm"
            << "K = ± % 10 Tolerans";
        QTest::newRow(tag + "five, a gold multiplier")
            << 1 << "470" << way << utf8("Panel8=Altın") << "47"
            << QStringList{utf8("Sarı"), "Mor", "Siyah", utf8("Altın"), utf8("Altın")} << "47 ohm"
            << kFourTolerance;
    }
}

void BandMenuTest::choosingSetsTheBand()
{
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QString, way);
    QFETCH(QString, steps);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QString, readBack);
    QFETCH(QString, tolerance);

    ShownForm shown;
    TForm1& form = *shown.form;
    prepare(form, page, typed);
    QLineEdit* field = fieldOf(form, page);
    for (const QString& step : steps.split(u',')) {
        const QString name = step.section(u'=', 0, 0);
        const QString colour = step.section(u'=', 1);
        const form::SettableBand* band = form::settableBand(name.toStdString());
        QVERIFY(band);
        const QString title = app::qtText(form::submenuText(*band));
        if (way == QLatin1String("click")) {
            QPointer<QMenu> menu = clickBand(form, name);
            QVERIFY2(menu, qPrintable(step));
            QAction* item = itemNamed(*menu, colour);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            QTRY_VERIFY2(!menu, qPrintable(step));
        } else if (way == QLatin1String("submenu")) {
            std::unique_ptr<QMenu> menu(app::createValueMenu(*static_cast<app::ValueField*>(field)));
            QMenu* bandMenu = submenu(*menu, title);
            QVERIFY2(bandMenu, qPrintable(title));
            itemNamed(*bandMenu, colour)->trigger();
        } else {
            QPointer<QMenu> menu = openValueMenu(field);
            QVERIFY(menu);
            typeAccessKey(menu, title);
            QPointer<QMenu> bandMenu = openPopup();
            QVERIFY2(bandMenu && bandMenu != menu, qPrintable(step));
            QCOMPARE(bandMenu->title(), title);
            typeAccessKey(bandMenu, itemNamed(*bandMenu, colour)->text());
            QTRY_VERIFY2(!menu && !bandMenu, qPrintable(step)); // both closed and gone
            QCOMPARE(form.focusWidget(), field);                // where it was
        }
    }
    QCOMPARE(field->text(), text);
    const QList<app::Label*> labels =
        page == 0 ? QList<app::Label*>{form.renk1, form.renk2, form.renk3, form.renk4}
                  : QList<app::Label*>{form.label9, form.label10, form.label11, form.label12, form.label14};
    QStringList shownNames;
    for (app::Label* label : labels)
        shownNames << label->text();
    QCOMPARE(shownNames, names);
    QTRY_COMPARE((page == 0 ? form.ohhm : form.label13)->text(), readBack);
    QCOMPARE((page == 0 ? form.ComboBox1 : form.Combobox2)->currentText(), tolerance);
}

void BandMenuTest::disabledItemsCannotBeChosen_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("colour");

    QTest::newRow("four, 47: gold on the third band") << 0 << "47"
                                                      << "Panel3" << utf8("Altın");
    QTest::newRow("four, 4: brown on the second band") << 0 << "4"
                                                       << "Panel2"
                                                       << "Kahverengi";
    QTest::newRow("five, start: blue on the fourth band") << 1 << ""
                                                          << "Panel8"
                                                          << "Mavi";
}

void BandMenuTest::disabledItemsCannotBeChosen()
{
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QString, indicator);
    QFETCH(QString, colour);

    ShownForm shown;
    TForm1& form = *shown.form;
    prepare(form, page, typed);
    QLineEdit* field = fieldOf(form, page);
    shown.resetRuns();
    // A click on the item: nothing is chosen, and the menu stays open.
    QPointer<QMenu> menu = clickBand(form, indicator);
    QVERIFY(menu);
    QAction* item = itemNamed(*menu, colour);
    QVERIFY(!item->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QVERIFY(menu && menu->isVisible());
    QVERIFY(escapeCloses(menu));
    // Its access key in the value field's submenu passes it by.
    const form::SettableBand* band = form::settableBand(indicator.toStdString());
    menu = openValueMenu(field);
    QVERIFY(menu);
    typeAccessKey(menu, app::qtText(form::submenuText(*band)));
    QPointer<QMenu> bandMenu = openPopup();
    QVERIFY(bandMenu && bandMenu != menu);
    typeAccessKey(bandMenu, itemNamed(*bandMenu, colour)->text());
    QVERIFY(bandMenu && bandMenu->isVisible());
    QTest::keyClick(bandMenu, Qt::Key_Escape);
    QVERIFY(escapeCloses(menu));
    QCOMPARE(field->text(), typed);
    for (const char* handler : {"Edit1Change", "Ohm2Change", "ComboBox1Change", "ComboBox2Change"})
        QCOMPARE(shown.run(handler), 0);
}

void BandMenuTest::pointerFindsTheBands_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("near");  // an indicator
    QTest::addColumn<QPoint>("offset"); // from its top left corner
    QTest::addColumn<QString>("band");  // the indicator whose menu opens; empty for none

    const auto row = [](const char* tag, int page, const char* typed, const char* near, QPoint offset,
                        const char* band) {
        QTest::newRow(tag) << page << QString::fromLatin1(typed) << QString::fromLatin1(near) << offset
                           << QString::fromLatin1(band);
    };
    row("four, 47: inside the first band's top left", 0, "47", "Panel1", {0, 0}, "Panel1");
    row("four, 47: inside the first band's bottom right", 0, "47", "Panel1", {6, 31}, "Panel1");
    row("four, 47: left of the first band", 0, "47", "Panel1", {-1, 10}, "");
    row("four, 47: right of the first band", 0, "47", "Panel1", {7, 10}, "");
    row("four, 47: above the first band", 0, "47", "Panel1", {3, -1}, "");
    row("four, 47: between the first and second bands", 0, "47", "Panel1", {12, 10}, "");
    row("four, start: the hidden second band", 0, "", "Panel2", {3, 13}, "Panel2");
    row("four, start: the hidden tolerance band", 0, "", "Panel4", {4, 16}, "Panel4");
    row("four, 47: the third band", 0, "47", "Panel3", {3, 13}, "Panel3");
    row("four, 47: the resistor's lead", 0, "47", "Panel4", {30, 16}, "");
    row("five, start: the hidden third band", 1, "", "Panel7", {3, 13}, "Panel7");
    row("five, 4700: the fourth band", 1, "4700", "Panel8", {3, 13}, "Panel8");
    row("five, 4700: the fifth band", 1, "4700", "Panel9", {6, 31}, "Panel9");
    row("five, 4700: right of the fifth band", 1, "4700", "Panel9", {7, 31}, "");
}

void BandMenuTest::pointerFindsTheBands()
{
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QString, near);
    QFETCH(QPoint, offset);
    QFETCH(QString, band);

    ShownForm shown;
    TForm1& form = *shown.form;
    prepare(form, page, typed);
    QWidget* nearBand = indicator(form, near);
    const QPoint at = nearBand->parentWidget()->mapTo(&form, nearBand->geometry().topLeft() + offset);
    QWidget* under = form.childAt(at); // what the pointer meets there, indicators let through
    QVERIFY(under);
    // The hand over a band.
    QTest::mouseMove(form.windowHandle(), at);
    QTRY_COMPARE(under->cursor().shape(), band.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // The tooltip says what a click does.
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, under->mapFrom(&form, at), form.mapToGlobal(at));
    QApplication::sendEvent(under, &help);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(),
             band.isEmpty() ? QString() : app::qtText(form::kBandToolTip));
    QToolTip::hideText();
    // No button but the left one opens a band's menu.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        clickWindow(form, at, button);
        QMenu* menu = openPopup();
        QVERIFY(!menu || menu->objectName() != QLatin1String("bandMenu"));
        if (menu)
            menu->close();
    }
    // The left one opens the menu of the band there.
    clickWindow(form, at);
    QPointer<QMenu> menu = openPopup();
    if (band.isEmpty()) {
        QVERIFY(!menu);
        return;
    }
    QVERIFY(menu);
    const form::SettableBand* expected = form::settableBand(band.toStdString());
    QCOMPARE(menu->title(), app::qtText(form::place(*expected)));
    QVERIFY(escapeCloses(menu));
}

void BandMenuTest::valueMenuHoldsTheBands_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("submenus");

    const QStringList four = {"&1.Renk", "&2.Renk", "&3.Renk", "&4.Renk"};
    QTest::newRow("four, start") << 0 << "" << four;
    QTest::newRow("four, 47") << 0 << "47" << four;
    QTest::newRow("five, start") << 1 << "" << (QStringList(four) << "&5.Renk");
    QTest::newRow("five, 4700") << 1 << "4700" << (QStringList(four) << "&5.Renk");
}

void BandMenuTest::valueMenuHoldsTheBands()
{
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QStringList, submenus);

    ShownForm shown;
    TForm1& form = *shown.form;
    prepare(form, page, typed);
    QLineEdit* field = fieldOf(form, page);
    QPointer<QMenu> menu = openValueMenu(field);
    QVERIFY(menu);
    // The edit items first, as ever; a separator; then a submenu a band, in band order.
    QStringList after;
    QString before;
    bool separated = false;
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            QVERIFY2(separated, qPrintable(action->text()));
            after << action->text();
        } else if (action->isSeparator()) {
            separated = !after.isEmpty() || !before.isEmpty();
        } else {
            QVERIFY2(after.isEmpty(), qPrintable(action->text()));
            before += accessKey(action->text());
            separated = false;
        }
    }
    QCOMPARE(before, QStringLiteral("GKoYST"));
    QCOMPARE(after, submenus);
    // Every item has its own access key, as the toolkit reads it.
    QSet<QKeySequence> keys;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        QVERIFY2(!key.isEmpty() && !keys.contains(key), qPrintable(action->text()));
        keys << key;
    }
    // Each submenu holds its band's menu as a click on the band opens it.
    QStringList inSubmenus;
    for (const QString& title : submenus)
        inSubmenus << summary(*submenu(*menu, title));
    QVERIFY(escapeCloses(menu));
    QStringList clicked;
    for (const form::SettableBand& band : form::settableBands(page == 0 ? "Edit1" : "ohm2")) {
        QPointer<QMenu> popup = clickBand(form, app::qtText(band.indicator));
        QVERIFY(popup);
        clicked << summary(*popup);
        QVERIFY(escapeCloses(popup));
    }
    QCOMPARE(inSubmenus, clicked);
}

namespace {

// The rightmost column of the row (in the widget's pixels) with a pixel of text in it, darker
// than the ground, in the widget's pixels; -1 for none. The image has the screen's pixels.
int lastInk(const QImage& image, const QRect& row)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(QPoint(qRound(row.left() * ratio), qRound(row.top() * ratio)), row.size() * ratio);
    const int ground = image.pixelColor(pixels.right(), pixels.center().y()).lightness();
    for (int x = pixels.right(); x >= pixels.left(); --x)
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            if (image.pixelColor(x, y).lightness() < ground - 96)
                return static_cast<int>(x / ratio);
    return -1;
}

} // namespace

void BandMenuTest::hintsStandWholeBesideTheColours_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tolerance"); // the selector's item; -1: as typing leaves it
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<bool>("submenu");   // its submenu in the value field's menu, else a click on it
    QTest::addColumn<QString>("widest"); // the longest hint of its menu

    QTest::newRow("four, 47: the multipliers") << 0 << "47" << -1 << "Panel3" << false << "47000000 ohm E24";
    QTest::newRow("four, 47: the tolerances") << 0 << "47" << -1 << "Panel4" << false << utf8("± % 0,05");
    QTest::newRow("four, 4: under gold, one colour") << 0 << "4" << -1 << "Panel2" << false << "4 ohm";
    QTest::newRow("five, 499 at ± % 0,05: the multipliers")
        << 1 << "499" << 0 << "Panel8" << false << "49900000 ohm E192";
    QTest::newRow("five, 499 at ± % 0,05: the submenu")
        << 1 << "499" << 0 << "Panel8" << true << "49900000 ohm E192";
    QTest::newRow("five, 47 at ± % 20: the third band's submenu")
        << 1 << "47" << 8 << "Panel7" << true << "47 ohm E6";
}

// Each colour's hint, what choosing it gives, stands beside it in the column of keys, whole:
// the column is as wide as the widest hint, and the menu holds it. A reader hears the item's
// name alone, its access key as its accelerator and its hint as its description.
void BandMenuTest::hintsStandWholeBesideTheColours()
{
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(int, tolerance);
    QFETCH(QString, indicator);
    QFETCH(bool, submenu);
    QFETCH(QString, widest);

    ShownForm shown;
    TForm1& form = *shown.form;
    prepare(form, page, typed);
    if (tolerance >= 0)
        (page == 0 ? form.ComboBox1 : form.Combobox2)->setCurrentIndex(tolerance);
    const std::vector<form::BandItem> items = form.host().bandMenu(indicator.toStdString());
    QPointer<QMenu> opened = submenu ? openValueMenu(fieldOf(form, page)) : clickBand(form, indicator);
    QVERIFY(opened);
    QMenu* menu = opened;
    if (submenu) {
        menu =
            ::submenu(*opened, app::qtText(form::submenuText(*form::settableBand(indicator.toStdString()))));
        QVERIFY(menu);
    }
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), qsizetype(items.size()));
    QString longest;
    for (const form::BandItem& item : items)
        if (app::qtText(item.hint).size() > longest.size())
            longest = app::qtText(item.hint);
    QCOMPARE(longest, widest);

    // Drawn: the name, and after the tab the hint the host gives, in a column that holds it.
    DrawnMenuItems styled(QStyleFactory::create(QStringLiteral("Fusion")));
    menu->setStyle(&styled);
    menu->ensurePolished();
    menu->adjustSize();
    const QImage image = menu->grab().toImage();
    QCOMPARE(styled.drawn.size(), actions.size());
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QStyleOptionMenuItem& option = styled.drawn[i];
        const QString hint = app::qtText(items[static_cast<std::size_t>(i)].hint);
        QCOMPARE(option.text, actions[i]->text() + (hint.isEmpty() ? QString() : u'\t' + hint));
        if (hint.isEmpty())
            continue;
        int column = 0;
        for (const form::BandItem& item : items)
            column = qMax(column, option.fontMetrics.horizontalAdvance(app::qtText(item.hint)));
        QVERIFY2(option.reservedShortcutWidth >= column, qPrintable(hint));
        // As wide as the style asks for the name and the column beside it.
        const QSize asked =
            styled.sizeFromContents(QStyle::CT_MenuItem, &option,
                                    option.fontMetrics.size(Qt::TextShowMnemonic, actions[i]->text()), menu);
        QVERIFY2(option.rect.width() >= asked.width(), qPrintable(hint));
        // The hint's last letter stands inside the item, clear of its edge: nothing cut.
        const QRect row = menu->actionGeometry(actions[i]);
        const int ink = lastInk(image, row);
        QVERIFY2(ink > row.left() + row.width() / 2 && ink < row.right() - 4,
                 qPrintable(hint + QStringLiteral(" ends at %1 of %2").arg(ink).arg(row.right())));
    }
    menu->setStyle(nullptr);

    // Read: named by the colour, the access key its accelerator, the hint its description.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(reader);
    QCOMPARE(reader->childCount(), actions.size());
    for (int i = 0; i < reader->childCount(); ++i) {
        QAccessibleInterface* item = reader->child(i);
        const form::BandItem& band = items[static_cast<std::size_t>(i)];
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(item->text(QAccessible::Name), withoutMark(app::qtText(band.text)));
        QCOMPARE(item->text(QAccessible::Description), app::qtText(band.hint));
        // As the toolkit tells every menu item's: Alt and the letter.
        QCOMPARE(item->text(QAccessible::Accelerator),
                 QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) +
                     accessKey(app::qtText(band.text)));
        QCOMPARE(item->state().disabled, !band.enabled);
        QCOMPARE(item->state().checked, band.checked);
        QVERIFY(item->state().checkable);
        QCOMPARE(item->rect(), menu->actionGeometry(actions[i]).translated(menu->mapToGlobal(QPoint(0, 0))));
        QCOMPARE(reader->indexOfChild(item), i);
        QCOMPARE(item->parent()->object(), menu);
    }
    QVERIFY(escapeCloses(opened));
}

QTEST_MAIN(BandMenuTest)
#include "band_menu_test.moc"
