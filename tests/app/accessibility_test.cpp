// The window as assistive technology reads it: names, descriptions and roles of the controls
// in a few states, the prompts that name the fields, the change events of what the user
// follows, the window's one name; and the parts every user meets in Turkish or from the
// keyboard: the link, the value fields' context menu, the error box, Qt's catalogue.

#include "form_fixture.h"

#include "app/skin.h"
#include "app/text.h"
#include "app/value_menu.h"
#include "form/band_menu.h"
#include "form/skin.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTranslator>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <map>

using app::TForm1;

namespace {

// Drives a shown window with typed keys, focus changes, page turns and accessibility actions, and
// compares what QAccessible reports with expected names, descriptions, roles and events. Most
// tests come in pairs: a _data slot fills a table, and its twin fetches one row, builds its own
// ShownForm and checks it. Events reach the tests through one global vector that an update handler
// fills, so a test that reads events clears the vector right before the action it measures. The
// states below are reached by enter, and objects are looked up by object name, which makes those
// names part of what the tests rely on.
enum class State { Start, Typed, Emptied, FiveBand, About };

// Brings the window into a state, the read-back labels settled.
void enter(TForm1& form, State state)
{
    // QTRY_COMPARE runs the event loop until the label holds the text or the wait times out. The
    // read-back follows the field a little later, so a test that read names straight after the
    // last key could still see the state before it.
    switch (state) {
    case State::Start:
        break;
    case State::Typed:
        typeInto(form.Edit1, "47");
        QTRY_COMPARE(form.ohhm->text(), QStringLiteral("47 ohm"));
        break;
    // Waits for 47 ohm before deleting. The read-back is empty at the start too, so without that
    // wait the last comparison could pass before the page had shown anything. This state differs
    // from Start: the fourth colour label reads Altın there and is empty here.
    case State::Emptied:
        typeInto(form.Edit1, "47");
        QTRY_COMPARE(form.ohhm->text(), QStringLiteral("47 ohm"));
        QTest::keyClick(form.Edit1, Qt::Key_Backspace);
        QTest::keyClick(form.Edit1, Qt::Key_Backspace);
        QTRY_COMPARE(form.ohhm->text(), QString());
        break;
    // The five-band field and its read-back are on page 1, so that page comes to the front before
    // the typing.
    case State::FiveBand:
        showPage(form, 1);
        typeInto(form.ohm2, "470");
        QTRY_COMPARE(form.label13->text(), QStringLiteral("470 ohm"));
        break;
    case State::About:
        showPage(form, 2);
        break;
    }
}

QAccessibleInterface* interfaceOf(TForm1& form, const QString& name)
{
    // findChild searches the children and not the window itself, hence the separate case for
    // Form1. An unknown name ends as a null interface, not as a crash here.
    QObject* object = name == QLatin1String("Form1") ? &form : form.findChild<QObject*>(name);
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// What the update handler saw: the object, the kind of event, the object's name just then,
// the text an insertion told, the child, and the object's description just then.
struct Told {
    // Not owned, and meant for comparing with objects of the window under test. Follow it only
    // while that window lives.
    QObject* object;
    QAccessible::Event type;
    // Copied when the event arrives. Asking the object later would give its latest name and hide
    // an event that was sent too early, with the old name still in place.
    QString name;
    // Empty for events other than TextInserted.
    QString inserted;
    // Index of the child the event is about, such as a tab or a menu item; negative when it is
    // about the object itself.
    int child;
    QString description;
};
// Global because QAccessible takes a plain function as its handler, which has nowhere to carry a
// test object. The handler stays installed from one test to the next and only appends, so entries
// of earlier tests remain until someone clears them.
std::vector<Told> told;

void recordEvent(QAccessibleEvent* event)
{
    // For an event about a child this is the child's interface, so the name recorded for a focus
    // on a menu item is the item's and not the menu's. It can be null, in which case name and
    // description stay empty.
    QAccessibleInterface* iface = event->accessibleInterface();
    QString inserted;
    // The cast is valid only for this type of event; the others are not QAccessibleTextInsertEvent
    // objects.
    if (event->type() == QAccessible::TextInserted)
        inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    // The values are matched to the fields of Told by position, so a field added or moved there
    // must be added or moved here.
    told.push_back({event->object(), event->type(), iface ? iface->text(QAccessible::Name) : QString(),
                    inserted, event->child(), iface ? iface->text(QAccessible::Description) : QString()});
}

} // namespace

// QTest finds the private slots through the meta-object. It calls a slot ending in _data first and
// then runs its namesake once for each row, while a slot without such a twin runs once.
class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this once before the other slots. If a check in it fails, the test functions are
    // not run at all, which is wanted here: with no events arriving, the tests that look for the
    // absence of an event would pass without proof.
    void initTestCase()
    {
        initApplication();
        QAccessible::installUpdateHandler(recordEvent);
        // As a screen reader switches it on: Qt sends no accessibility event while it is off.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        // A platform plugin can come without accessibility support and return null; the check
        // turns that into a clear failure instead of a crash on the next line.
        QVERIFY(platform);
        platform->setActive(true);
    }

    void namesFollowWhatIsShown_data();
    void namesFollowWhatIsShown();
    void promptsNameTheirFields_data();
    void promptsNameTheirFields();
    void changesAreTold_data();
    void changesAreTold();
    void readBackSaysWhetherItsValueIsStandard_data();
    void readBackSaysWhetherItsValueIsStandard();
    void windowHoldsOneName();
    void indicatorOpensItsMenu_data();
    void indicatorOpensItsMenu();
    void aNewPageIsNamed_data();
    void aNewPageIsNamed();
    void linkFromTheKeyboard_data();
    void linkFromTheKeyboard();
    void linkTakesTheFocusByTabAndShowsIt();
    void valueMenuItems_data();
    void valueMenuItems();
    void valueMenuWorks_data();
    void valueMenuWorks();
    void menuKeysWork_data();
    void menuKeysWork();
    void menuAccessKeys_data();
    void menuAccessKeys();
    void menuOpensOnShiftF10_data();
    void menuOpensOnShiftF10();
    void menuItemsNamedWithoutTheirKeys();
    void errorBoxSpeaksTurkish();
    void editingCallsFollowThePasteRules_data();
    void editingCallsFollowThePasteRules();
    void refusedCharactersAreNotTold_data();
    void refusedCharactersAreNotTold();
    void onlyTheValueFieldsAreEditable();
    void missingCatalogueIsNoError();
};

void AccessibilityTest::namesFollowWhatIsShown_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QAccessible::Role>("role");

    using S = State;
    const QString readBack = utf8("Renklerden okunan değer");
    const auto row = [](const char* tag, S state, const char* control, const char* name,
                        const char* description, QAccessible::Role role) {
        // Control names are plain object names, while the expected texts contain Turkish letters
        // and therefore go through utf8.
        QTest::newRow(tag) << state << QString::fromLatin1(control) << utf8(name) << utf8(description)
                           << role;
    };
    const auto text = QAccessible::StaticText;
    const auto graphic = QAccessible::Graphic;
    const auto band = QAccessible::ButtonMenu; // a band indicator: a button that opens a menu
    row("start: window", S::Start, "Form1", "Zerelvo 4 Bant ve 5 Bant için ( -- Kelmorantiso -- ) ", "",
        QAccessible::Window);
    row("start: values frame", S::Start, "bsSkinGroupBox1", "Değerler", "", QAccessible::Grouping);
    row("start: result frame", S::Start, "bsSkinGroupBox2", "Sonuç (Verilen Değere En Yakın Renkler)", "",
        QAccessible::Grouping);
    // The name is the text of the prompt beside the field, the same string as in the row for
    // bsSkinStdLabel1. The row for ohm2 checks that the second page's field has its name before
    // that page has been brought to the front.
    row("start: Edit1", S::Start, "Edit1", "Ohm Cinsinden Değer :", "", QAccessible::EditableText);
    row("start: ohm2", S::Start, "ohm2", "Ohm Cinsinden Değer :", "", QAccessible::EditableText);
    // A selector is named by its chosen item and not by its prompt. The prompt is tied to it
    // through a relation, which promptsNameTheirFields checks. The two spaces in the item are part
    // of the compared text.
    row("start: ComboBox1 by its item", S::Start, "ComboBox1", "J = ± % 5  Tolerans", "",
        QAccessible::ComboBox);
    row("start: prompt", S::Start, "bsSkinStdLabel1", "Ohm Cinsinden Değer :", "", text);
    // An empty colour label has no name, yet its description still gives its place, so a reader
    // can say which band it belongs to.
    row("start: renk1 empty", S::Start, "renk1", "", "1.Renk", text);
    // The fourth label is filled from the start: the selector stands at ± % 5, which is gold in
    // the colour code, and needs no typed value.
    row("start: renk4", S::Start, "renk4", "Altın", "4.Renk", text);
    row("start: ohhm empty", S::Start, "ohhm", "", "Renklerden okunan değer", text);
    row("start: label14 empty", S::Start, "label14", "", "5.Renk", text);
    row("start: Panel1 hidden", S::Start, "Panel1", "", "1.Renk", band);
    // The label for this band already reads Altın, but the indicator is still hidden, and a hidden
    // indicator gives no name.
    row("start: Panel4 hidden, gold", S::Start, "Panel4", "", "4.Renk", band);
    row("start: Image2", S::Start, "Image2", "Direnç", "", graphic);
    row("start: Image1", S::Start, "Image1", "Direnç", "", graphic);
    row("start: Image3", S::Start, "Image3", "İmza", "", graphic);
    // Empty until the third page is shown; the later row for the About state expects a machine
    // name in the same label.
    row("start: Label17 empty", S::Start, "Label17", "", "", text);
    // The typed 47 becomes yellow for 4, violet for 7 and black for a multiplier of 1, with gold
    // for the tolerance. The labels and the indicators must agree on these colours.
    row("typed: renk1", S::Typed, "renk1", "Sarı", "1.Renk", text);
    row("typed: renk3", S::Typed, "renk3", "Siyah", "3.Renk", text);
    row("typed: Panel1", S::Typed, "Panel1", "Sarı", "1.Renk", band);
    row("typed: Panel2", S::Typed, "Panel2", "Mor", "2.Renk", band);
    row("typed: Panel3", S::Typed, "Panel3", "Siyah", "3.Renk", band);
    row("typed: Panel4", S::Typed, "Panel4", "Altın", "4.Renk", band);
    // A read-back that shows a value says whether it is standard in its tolerance's series.
    row("typed: ohhm", S::Typed, "ohhm", "47 ohm",
        "Renklerden okunan değer. E24 serisinde standart değer. Tolerans aralığı: 44,65 – 49,35 ohm", text);
    row("typed: Edit1 keeps its prompt", S::Typed, "Edit1", "Ohm Cinsinden Değer :", "",
        QAccessible::EditableText);
    row("emptied: renk1", S::Emptied, "renk1", "", "1.Renk", text);
    // Clearing the field also clears the tolerance colour. The page does not fall back to the gold
    // it showed at the start.
    row("emptied: renk4", S::Emptied, "renk4", "", "4.Renk", text);
    row("emptied: ohhm", S::Emptied, "ohhm", "", "Renklerden okunan değer", text);
    row("emptied: Panel2", S::Emptied, "Panel2", "", "2.Renk", band);
    row("five: label9", S::FiveBand, "label9", "Sarı", "1.Renk", text);
    row("five: label14", S::FiveBand, "label14", "Altın", "5.Renk", text);
    row("five: Panel5", S::FiveBand, "Panel5", "Sarı", "1.Renk", band);
    // In five bands 470 is the digits 4, 7 and 0 times 1, so the fourth band is the multiplier and
    // black. In four bands the fourth place is the tolerance.
    row("five: Panel8", S::FiveBand, "Panel8", "Siyah", "4.Renk", band);
    row("five: Panel9", S::FiveBand, "Panel9", "Altın", "5.Renk", band);
    // The range follows from the selector's 5 %: 470 × 0.05 = 23.5, which gives 446.5 to 493.5,
    // written with the decimal comma.
    row("five: label13", S::FiveBand, "label13", "470 ohm",
        "Renklerden okunan değer. E24 serisinde standart değer. Tolerans aralığı: 446,5 – 493,5 ohm", text);
    row("five: Combobox2 by its item", S::FiveBand, "Combobox2", "J = ± % 5  Tolerans", "",
        QAccessible::ComboBox);
    // The link is the one label with the role Link. Its name is the bare host, which
    // linkFromTheKeyboard compares with the address that opens.
    row("about: link", S::About, "Label16", "zerelvo.example", "", QAccessible::Link);
    row("about: Label17", S::About, "Label17", "atolye-pc", "", text);
    row("about: credit line", S::About, "Label1", "Kelmorantiso, 2026", "", text);
    (void)readBack;
}

// Brings a fresh window into the row's state and reads one control's name, description and role.
// The row's name does double duty for the indicators: an empty one also means that the control
// must report itself invisible.
void AccessibilityTest::namesFollowWhatIsShown()
{
    QFETCH(State, state);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QAccessible::Role, role);

    ShownForm shown;
    enter(*shown.form, state);
    QAccessibleInterface* iface = interfaceOf(*shown.form, control);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(iface->role(), role);
    // A hidden indicator is not announced: it has no name and says it is invisible.
    if (control.startsWith(QLatin1String("Panel")))
        QCOMPARE(iface->state().invisible, name.isEmpty());
}

void AccessibilityTest::promptsNameTheirFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("Edit1") << "Edit1"
                           << "bsSkinStdLabel1";
    QTest::newRow("ComboBox1") << "ComboBox1"
                               << "bsSkinStdLabel2";
    QTest::newRow("ohm2") << "ohm2"
                          << "bsSkinStdLabel4";
    QTest::newRow("Combobox2") << "Combobox2"
                               << "bsSkinStdLabel5";
}

// Checks the tie between prompt and field from both ends. A reader may start at the field and ask
// for its label, or start at the prompt and ask what it labels, so one direction alone would not
// be enough.
void AccessibilityTest::promptsNameTheirFields()
{
    QFETCH(QString, field);
    QFETCH(QString, prompt);

    ShownForm shown;
    QAccessibleInterface* fieldFace = interfaceOf(*shown.form, field);
    QAccessibleInterface* promptFace = interfaceOf(*shown.form, prompt);
    // True when the list has an entry for the other interface with the wanted relation. The
    // interfaces can be compared by pointer because QAccessible keeps one per object, and the kind
    // is tested as a bit since relations are flags.
    const auto holds = [](const auto& relations, QAccessibleInterface* other,
                          QAccessible::Relation relation) {
        for (const auto& [iface, kind] : relations)
            if (iface == other && (kind & relation))
                return true;
        return false;
    };
    QVERIFY(holds(fieldFace->relations(QAccessible::Label), promptFace, QAccessible::Label));
    QVERIFY(holds(promptFace->relations(QAccessible::Labelled), fieldFace, QAccessible::Labelled));
}

void AccessibilityTest::changesAreTold_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys"); // "<" is a backspace
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("ohhm follows typing") << 0 << "Edit1"
                                         << "47"
                                         << "ohhm"
                                         << "47 ohm";
    // Both digits are typed and then deleted, so the label has to go from a value back to nothing
    // and tell a change to an empty name.
    QTest::newRow("ohhm emptied") << 0 << "Edit1"
                                  << "47<<"
                                  << "ohhm"
                                  << "";
    // Five bands hold three digits and a multiplier, so 4701 is shown as 470 × 10. The read-back
    // tells the 4700 ohm that the colours can express, not the number typed.
    QTest::newRow("label13 follows typing") << 1 << "ohm2"
                                            << "4701"
                                            << "label13"
                                            << "4700 ohm";
    QTest::newRow("indicator shown") << 0 << "Edit1"
                                     << "4"
                                     << "Panel1" << utf8("Sarı");
    // The field goes through 4, 45, 4 and 47. The second band must end on violet for the 7, and
    // that new name must be told.
    QTest::newRow("indicator changes colour") << 0 << "Edit1"
                                              << "45<7"
                                              << "Panel2"
                                              << "Mor";
    // Hiding an indicator is told as a change of its name to nothing, the counterpart of the empty
    // name in namesFollowWhatIsShown.
    QTest::newRow("indicator hidden") << 0 << "Edit1"
                                      << "4<"
                                      << "Panel1"
                                      << "";
}

// Types the keys and looks for a NameChanged event from the target that carried the expected name
// at the moment it was sent. Reading the label afterwards would not do: it would pass even if
// nobody had been told.
void AccessibilityTest::changesAreTold()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, control);
    QFETCH(QString, name);

    ShownForm shown;
    TForm1& form = *shown.form;
    // A new window already has page 0 in front.
    if (page != 0)
        showPage(form, page);
    auto* edit = form.findChild<QLineEdit*>(field);
    QObject* target = form.findChild<QObject*>(control);
    edit->setFocus();
    // Cleared after the focus is set, so that only the events caused by the keys are searched.
    told.clear();
    for (QChar key : keys) {
        if (key == u'<')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClick(edit, key.toLatin1());
        QTest::qWait(20); // the read-back follows each key, as it does under the fingers
    }
    const auto toldName = [&] {
        for (const Told& t : told)
            if (t.object == target && t.type == QAccessible::NameChanged && t.name == name)
                return true;
        return false;
    };
    // The last change can still be on its way when the keys are done, so the search is repeated
    // for a while.
    QTRY_VERIFY(toldName());
}

void AccessibilityTest::readBackSaysWhetherItsValueIsStandard_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("keys");  // "<" is a backspace
    QTest::addColumn<int>("tolerance"); // the selector's item chosen after the keys; -1: none
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<QString>("note"); // its tooltip, and its description after its own

    const auto row = [](const char* tag, int page, const char* keys, int tolerance, const char* readBack,
                        const char* note) {
        QTest::newRow(tag) << page << QString::fromLatin1(keys) << tolerance << utf8(readBack) << utf8(note);
    };
    // 5 % of 4700 is 235, hence 4465 to 4935. With no tolerance chosen by the row, the selector
    // keeps the item it starts with.
    row("four: standard", 0, "4700", -1, "4700 ohm",
        "E24 serisinde standart değer. Tolerans aralığı: 4465 – 4935 ohm");
    // 4800 lies between two members of the E24 series, 4700 below and 5100 above, and the note
    // names both. Its range is 4800 ± 240.
    row("four: not standard", 0, "4800", -1, "4800 ohm",
        "E24 serisinde standart değer değil. En yakın standart değerler: 4700 ve 5100 ohm. "
        "Tolerans aralığı: 4560 – 5040 ohm");
    // Below 10 ohm the neighbours and the limits need a decimal: 3.9 and 4.3 around the value, and
    // 4 ± 0.2 for the range.
    row("four: below 10 ohm", 0, "4", -1, "4 ohm",
        "E24 serisinde standart değer değil. En yakın standart değerler: 3,9 ve 4,3 ohm. "
        "Tolerans aralığı: 3,8 – 4,2 ohm");
    // Without a value there is neither a series nor a range, so the note is empty and the
    // description shrinks to the label's own.
    row("four: emptied, no value and no series", 0, "47<<", -1, "", "");
    // Item 8 of the selector is ± % 20. The series changes with the tolerance, here to E6, and 47
    // ± 9.4 gives 37.6 to 56.4.
    row("five: ± % 20", 1, "47", 8, "47 ohm",
        "E6 serisinde standart değer. Tolerans aralığı: 37,6 – 56,4 ohm");
    // Item 0 is ± % 0,05: 4990 × 0.0005 = 2.495, so the limits need three decimals. The value fits
    // in five bands as 499 × 10.
    row("five: ± % 0,05", 1, "4990", 0, "4990 ohm",
        "E192 serisinde standart değer. Tolerans aralığı: 4987,505 – 4992,495 ohm");
}

// The read-back's tooltip and description say what its note says (form/read_back_note.h), and a
// reader is told of each change of the description, once.
void AccessibilityTest::readBackSaysWhetherItsValueIsStandard()
{
    QFETCH(int, page);
    QFETCH(QString, keys);
    QFETCH(int, tolerance);
    QFETCH(QString, readBack);
    QFETCH(QString, note);

    ShownForm shown;
    TForm1& form = *shown.form;
    if (page != 0)
        showPage(form, page);
    // From here on the page decides which field, selector and read-back go together; the rest of
    // the test is the same for both pages.
    QLineEdit* field = page == 0 ? form.Edit1 : form.ohm2;
    QComboBox* selector = page == 0 ? form.ComboBox1 : form.Combobox2;
    app::Label* label = page == 0 ? form.ohhm : form.label13;
    field->setFocus();
    told.clear();
    // Works for digits because Qt's key codes for them equal their character codes. Any other
    // character a row needs would want a mapping of its own, as the backspace has.
    for (QChar key : keys)
        QTest::keyClick(field, key == u'<' ? Qt::Key_Backspace : Qt::Key(key.unicode()));
    // Chosen after typing, so the row also proves that the note follows the selector and not just
    // the field.
    if (tolerance >= 0)
        selector->setCurrentIndex(tolerance);
    // The label's own description comes first and the note after it. The separating full stop
    // belongs to the note, so an empty note leaves no stray punctuation.
    const QString description =
        utf8("Renklerden okunan değer") + (note.isEmpty() ? QString() : QStringLiteral(". ") + note);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    // Waits until the description has caught up with the keys and the selector. The checks after
    // it compare at once, on the settled label.
    QTRY_COMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(label->text(), readBack);
    QCOMPARE(label->toolTip(), note);
    // The tooltip as the pointer finds it on the read-back.
    QToolTip::hideText();
    // The event is sent directly instead of resting the mouse on the label, which would depend on
    // the pointer and on the toolkit's delay.
    QHelpEvent help(QEvent::ToolTip, label->rect().center(), label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &help);
    // No visible tooltip counts as an empty text, so the row without a note checks that none pops
    // up.
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), note);
    QToolTip::hideText();
    // Told as it came; ticks that find the same value tell nothing more.
    const auto descriptionsTold = [&] {
        QStringList found;
        for (const Told& t : told)
            if (t.object == label && t.type == QAccessible::DescriptionChanged)
                found << t.description;
        return found;
    };
    // (Keys faster than a tick leave an emptied read-back as it was: nothing to tell.)
    QVERIFY2(!descriptionsTold().isEmpty() || note.isEmpty(), qPrintable(description));
    // The last description told must be the final one; a reader that went by events alone would
    // otherwise be left with an old note. When nothing was told, the expected text is compared
    // with itself, which lets the emptied row through.
    QCOMPARE(descriptionsTold().isEmpty() ? description : descriptionsTold().last(), description);
    // Counts what has been told so far, then runs the timers' handlers by hand. Three more ticks
    // over the same value must not add a single event, or a reader would repeat the note without
    // end.
    const qsizetype before = descriptionsTold().size();
    for (int tick = 0; tick < 3; ++tick) {
        form.handlers().Timer2Timer();
        form.handlers().Timer4Timer();
    }
    QCOMPARE(descriptionsTold().size(), before);
}

// The title bar scrolls by moving its characters round, one at a time. The accessible name must
// stay the whole caption in its usual order meanwhile.
void AccessibilityTest::windowHoldsOneName()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    // Stops the timer itself, so that exactly the three calls below turn the title.
    form.Timer3->setEnabled(false);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    const QString caption = utf8("Zerelvo 4 Bant ve 5 Bant için ( -- Kelmorantiso -- ) ");
    // Read after the timer has stopped and not taken from the caption, since the title may already
    // have moved on by then.
    const QString title = form.windowTitle();
    told.clear();
    for (int tick = 0; tick < 3; ++tick) {
        form.handlers().Timer3Timer();
        QCOMPARE(window->text(QAccessible::Name), caption);
    }
    // Nor is a change of it told to a reader at each turn.
    for (const Told& t : told)
        QVERIFY(!(t.object == &form && t.type == QAccessible::NameChanged));
    // Three turns move the first three characters to the end: a title starting with Zerelvo would
    // now start with elvo and end in Zer. This shows that the scrolling really ran while the name
    // held still.
    QCOMPARE(form.windowTitle(), title.mid(3) + title.left(3)); // the title bar scrolls on
}

void AccessibilityTest::indicatorOpensItsMenu_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("current"); // the menu's current item as it opens: the colour shown

    using S = State;
    const QString show = QAccessibleActionInterface::showMenuAction();
    const QString press = QAccessibleActionInterface::pressAction();
    // A hidden band can still be set from its menu. With no colour to show, the first band's menu
    // opens on black.
    QTest::newRow("start: the hidden first band, show menu") << S::Start << "Panel1" << show << "Siyah";
    QTest::newRow("start: the hidden tolerance band, press")
        << S::Start << "Panel4" << press << utf8("Altın");
    QTest::newRow("typed: the second band, show menu") << S::Typed << "Panel2" << show << "Mor";
    QTest::newRow("typed: the third band, press") << S::Typed << "Panel3" << press << "Siyah";
    // The multiplier of 470 is 1, which is black.
    QTest::newRow("five: the multiplier, show menu") << S::FiveBand << "Panel8" << show << "Siyah";
    QTest::newRow("five: the tolerance band, press") << S::FiveBand << "Panel9" << press << utf8("Altın");
}

// Opens an indicator's menu through its accessibility actions and follows what a reader is told
// about it: the menu's name, its current item and the focus on that item. The menu is then closed
// and has to be gone, so that no popup is left over for the next row.
void AccessibilityTest::indicatorOpensItsMenu()
{
    QFETCH(State, state);
    QFETCH(QString, indicator);
    QFETCH(QString, action);
    QFETCH(QString, current);

    ShownForm shown;
    TForm1& form = *shown.form;
    enter(form, state);
    QAccessibleInterface* iface = interfaceOf(form, indicator);
    QVERIFY(iface);
    QVERIFY(iface->state().hasPopup);
    // Both of its actions open the menu, and say so in Turkish; no key does it.
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    // The order is compared too: showing the menu comes first, pressing second.
    QCOMPARE(actions->actionNames(), QStringList({QAccessibleActionInterface::showMenuAction(),
                                                  QAccessibleActionInterface::pressAction()}));
    for (const QString& name : actions->actionNames()) {
        QCOMPARE(actions->localizedActionName(name), app::qtText(form::kBandAction));
        QCOMPARE(actions->localizedActionDescription(name), app::qtText(form::kBandAction));
        QVERIFY(actions->keyBindingsForAction(name).isEmpty());
    }
    told.clear();
    // The action has to return with the menu still open, because the next line looks for it as the
    // active popup. A menu that ran its own event loop would hold the test here until it was
    // closed.
    actions->doAction(action);
    // A guarded pointer, which turns null when the menu is deleted; the last check of this test
    // waits for exactly that.
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("bandMenu"));
    // Below the band, named by its place; the colour shown is its current item, and the reader
    // is told so, as the focus.
    auto* band = form.findChild<QWidget*>(indicator);
    QCOMPARE(menu->pos(), band->mapToGlobal(QPoint(0, band->height())));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu.data());
    // The menu takes its name from the band's description, for example 2.Renk. The band's name
    // would not do, as it is empty while the band is hidden.
    QCOMPARE(list->text(QAccessible::Name), iface->text(QAccessible::Description));
    QVERIFY(menu->activeAction());
    // The ampersand only marks the access key and is taken out before the colours are compared.
    QCOMPARE(QString(menu->activeAction()->text()).remove(u'&'), current);
    QVERIFY(menu->activeAction()->isChecked());
    // The position among the actions is also the child's number in the accessible tree. The focus
    // event and the two checks after it depend on that match.
    const int index = int(menu->actions().indexOf(menu->activeAction()));
    QVERIFY(std::any_of(told.begin(), told.end(), [&](const Told& t) {
        return t.object == menu && t.type == QAccessible::Focus && t.child == index;
    }));
    QCOMPARE(list->child(index)->text(QAccessible::Name), current);
    QVERIFY(list->child(index)->state().checked);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu);
}

void AccessibilityTest::aNewPageIsNamed_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("action"); // next, back (Ctrl+Tab, Ctrl+Shift+Tab) or a tab to click
    QTest::addColumn<QString>("heard");

    QTest::newRow("Ctrl+Tab from Edit1") << 0 << "Edit1"
                                         << "next"
                                         << "5 Renk";
    // Going back from the first page wraps round to the last one.
    QTest::newRow("Ctrl+Shift+Tab from Edit1") << 0 << "Edit1"
                                               << "back" << utf8("Hakkında");
    QTest::newRow("Ctrl+Tab from ohm2") << 1 << "ohm2"
                                        << "next" << utf8("Hakkında");
    QTest::newRow("Ctrl+Shift+Tab from Combobox2") << 1 << "Combobox2"
                                                   << "back"
                                                   << "4 Renk";
    // qt_tabwidget_tabbar is the object name Qt itself gives to the tab bar of a QTabWidget. Here
    // the strip already has the focus, so the tab in front changes underneath it.
    QTest::newRow("Ctrl+Tab from the tab strip") << 0 << "qt_tabwidget_tabbar"
                                                 << "next"
                                                 << "5 Renk";
    QTest::newRow("a click on a tab, from Edit1") << 0 << "Edit1"
                                                  << "1"
                                                  << "5 Renk";
    QTest::newRow("a click on a tab, from ohm2") << 1 << "ohm2"
                                                 << "2" << utf8("Hakkında");
}

// Plays the part of a reader that remembers names. It replays the recorded events in order and
// collects what would be spoken at each focus, so the order of the events matters: a strip that
// took the focus before telling its new name would be announced by its old one.
void AccessibilityTest::aNewPageIsNamed()
{
    QFETCH(int, page);
    QFETCH(QString, focused);
    QFETCH(QString, action);
    QFETCH(QString, heard);

    ShownForm shown;
    TForm1& form = *shown.form;
    // Widgets gain the keyboard focus only in the active window, so the test waits for the
    // activation before it sets the focus.
    form.activateWindow();
    QTRY_VERIFY(form.isActiveWindow());
    showPage(form, page);
    auto* widget = form.findChild<QWidget*>(focused);
    QVERIFY(widget);
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    // A reader reads an object's name when it meets it, and again only when told it changed:
    // it has met the tab strip, named after the page in front.
    QTabBar* strip = form.bsSkinPageControl1->tabBar();
    // The reader's memory: the last name it knows for each object, beginning with the strip as it
    // was before the page turned.
    std::map<QObject*, QString> known{
        {strip, QAccessible::queryAccessibleInterface(strip)->text(QAccessible::Name)}};
    told.clear();
    if (action == QLatin1String("next"))
        QTest::keyClick(widget, Qt::Key_Tab, Qt::ControlModifier);
    else if (action == QLatin1String("back"))
        QTest::keyClick(widget, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(action.toInt()).center());
    // What it hears as the focus moves, or as the tab in front changes under the focus: the name
    // of a tab, or of an object as it knows it.
    QStringList focusHeard;
    for (const Told& t : told) {
        // From this point on the reader speaks the object's new name.
        if (t.type == QAccessible::NameChanged)
            known[t.object] = t.name;
        // A focus on the object itself is spoken by the remembered name, if there is one. A focus
        // on a child, such as a single tab, or on an object not met before is spoken by the name
        // it had when the event was sent.
        if (t.type == QAccessible::Focus)
            focusHeard << (t.child < 0 && known.count(t.object) ? known[t.object] : t.name);
    }
    QVERIFY2(focusHeard.contains(heard), qPrintable(focusHeard.join(u'|')));
    // And never the page that went.
    const QString left = form.bsSkinPageControl1->tabText(page);
    QVERIFY2(!focusHeard.contains(left), qPrintable(focusHeard.join(u'|')));
}

void AccessibilityTest::linkFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    // What reaches the link, in order: p a press, r a release, * the toolkit's repeat flag,
    // @ the platform's time of the event; f the focus going to the tab strip and back.
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("opened");

    QTest::newRow("Enter") << int(Qt::Key_Return) << "p@10 r@90" << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "p@10 r@90" << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << "p@10 r@90" << 1;
    // Only Enter and Space activate the link; this row guards against opening it on just anything.
    QTest::newRow("a letter") << int(Qt::Key_A) << "p@10 r@90" << 0;
    // Held down: repeats as Wayland and X11 with detectable repeats send them,
    QTest::newRow("Enter held, repeats flagged") << int(Qt::Key_Return) << "p@10 p*@600 p*@640 r@700" << 1;
    QTest::newRow("Space held, repeats flagged") << int(Qt::Key_Space) << "p@10 p*@600 p*@640 r@700" << 1;
    QTest::newRow("Enter held, repeats unflagged") << int(Qt::Key_Return) << "p@10 p@600 p@640 r@700" << 1;
    // as X11 sends them, a release and a press at the same time, flagged or not as the
    // toolkit found the press already in its queue,
    QTest::newRow("Enter held, X11 pairs flagged")
        << int(Qt::Key_Return) << "p@10 r*@600 p*@600 r*@640 p*@640 r@700" << 1;
    // Nothing but the equal times gives these repeats away: a release at 600 and a press at 600
    // are one key held down. In the row that presses Enter twice, the release at 90 and the press
    // at 300 lie apart and count as two.
    QTest::newRow("Enter held, X11 pairs unflagged")
        << int(Qt::Key_Return) << "p@10 r@600 p@600 r@640 p@640 r@700" << 1;
    QTest::newRow("Space held, X11 pairs mixed")
        << int(Qt::Key_Space) << "p@10 r*@600 p*@600 r@640 p@640 r*@680 p*@680 r@700" << 1;
    // and a key that went down before the link had the focus.
    QTest::newRow("Enter repeating as the focus comes") << int(Qt::Key_Return) << "p*@600 p*@640 r@700" << 0;
    // Pressed anew: once for each press.
    QTest::newRow("Enter twice") << int(Qt::Key_Return) << "p@10 r@90 p@300 r@390" << 2;
    // With the time at 0 throughout, a release and the next press look like an X11 pair. Zero has
    // to be read as no time given, otherwise the second press would be taken for a repeat and only
    // one address would open.
    QTest::newRow("Enter twice, no times") << int(Qt::Key_Return) << "p@0 r@0 p@0 r@0" << 2;
    // The release is missing because it goes elsewhere once the focus has left. The link must
    // forget the held key at that point, or the next press would be taken for a repeat of the
    // first.
    QTest::newRow("Enter, focus away and back, Enter") << int(Qt::Key_Return) << "p@10 f p@300 r@390" << 2;
    // Key 0 stands for no key at all: the link is opened through its accessibility action, and the
    // empty list sends no events.
    QTest::newRow("reader's press") << 0 << "" << 1;
}

// Feeds the link hand-made key events and counts the addresses it opened. QTest's own key
// functions would not do, because the rows need control over the repeat flag and the time of each
// event.
void AccessibilityTest::linkFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(QString, events);
    QFETCH(int, opened);

    ShownForm shown;
    TForm1& form = *shown.form;
    showPage(form, 2);
    form.Label16->setFocus(Qt::TabFocusReason);
    QVERIFY(form.Label16->hasFocus());
    if (key == 0) {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(form.Label16)->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    const auto k = Qt::Key(key);
    for (const QString& event : events.split(u' ', Qt::SkipEmptyParts)) {
        // Moves the focus to the tab strip and straight back, as a user might while a key is still
        // down.
        if (event == u'f') {
            form.bsSkinPageControl1->tabBar()->setFocus(Qt::TabFocusReason);
            form.Label16->setFocus(Qt::TabFocusReason);
            QVERIFY(form.Label16->hasFocus());
            continue;
        }
        const QEvent::Type type = event.startsWith(u'p') ? QEvent::KeyPress : QEvent::KeyRelease;
        QKeyEvent sent(type, k, Qt::NoModifier, QString(QTest::keyToAscii(k)), event.contains(u'*'));
        // Takes the number after the @, so p*@600 is sent with the time 600. An event built by
        // hand carries no time until it is set.
        sent.setTimestamp(event.section(u'@', 1).toULongLong());
        QApplication::sendEvent(form.Label16, &sent);
    }
    QCOMPARE(int(shown.opened.size()), opened);
    // The address that opened must lead to the host the link shows as its text.
    for (const QUrl& url : shown.opened)
        QCOMPARE(url.host(), form.Label16->text());
}

void AccessibilityTest::linkTakesTheFocusByTabAndShowsIt()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    showPage(form, 2);
    // Taken before the link has the focus. The same grab afterwards must differ, which proves that
    // the focus can be seen.
    const QImage before = form.Label16->grab().toImage();
    form.bsSkinPageControl1->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.bsSkinPageControl1->tabBar(), Qt::Key_Tab);
    QVERIFY(form.Label16->hasFocus());
    QVERIFY(form.Label16->grab().toImage() != before); // the focus frame
    // Tab goes on round to the tab strip, the only other stop of the page.
    QTest::keyClick(form.Label16, Qt::Key_Tab);
    QVERIFY(form.bsSkinPageControl1->tabBar()->hasFocus());
}

namespace {

// Names Delete and Insert as a German desktop does: what the toolkit would draw by its own names
// of the keys then differs from the program's.
class GermanKeyNames final : public QTranslator {
public:
    // A QTranslator with no file loaded counts as empty, and installing an empty one sends no
    // LanguageChange event. This one has texts without a file and has to say so.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // QShortcut is the context in which Qt looks up the names of keys. A null string means not
        // found, so all other texts still come from the catalogues installed before.
        if (qstrcmp(context, "QShortcut") != 0)
            return {};
        if (qstrcmp(source, "Del") == 0)
            return QStringLiteral("Entf");
        if (qstrcmp(source, "Ins") == 0)
            return QStringLiteral("Einfg");
        return {};
    }
};

} // namespace

void AccessibilityTest::valueMenuItems_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>(
        "enabled"); // one letter per item: Geri Al, Kes, Kopyala, Yapıştır, Sil, Tümünü Seç

    QTest::newRow("empty field, empty clipboard") << "" << false << ""
                                                  << "------";
    QTest::newRow("empty field, text on the clipboard") << "" << false << "4,7k"
                                                        << "---P--";
    QTest::newRow("typed, nothing selected") << "47" << false << ""
                                             << "U----A";
    // Select All is off here because everything is selected already. Undo is on because typing
    // left something to take back.
    QTest::newRow("typed, all selected") << "47" << true << "9"
                                         << "UXCPD-";
}

// Builds the menu without opening it and looks at it in three ways: its actions, its accessible
// children and its drawn picture. The three must agree on names and keys, although the keys are
// drawn in Turkish and told under the toolkit's names.
void AccessibilityTest::valueMenuItems()
{
    QFETCH(QString, typed);
    QFETCH(bool, selectAll);
    QFETCH(QString, clipboard);
    QFETCH(QString, enabled);

    ShownForm shown;
    TForm1& form = *shown.form;
    // The clipboard outlives a row, so it is set in both cases; text left by an earlier row would
    // switch the paste item on.
    if (clipboard.isEmpty())
        QApplication::clipboard()->clear();
    else
        QApplication::clipboard()->setText(clipboard);
    typeInto(form.Edit1, typed.toLatin1().constData());
    if (selectAll)
        form.Edit1->selectAll();
    // Declared after the window, so the menu is deleted first. Were it left to go after a parent
    // that had deleted it already, it would be deleted twice.
    std::unique_ptr<QMenu> menu(app::createValueMenu(*form.Edit1));
    QStringList items;
    QString states;
    QList<QKeySequence> keys;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu()) // the band submenus: tests/app/band_menu_test.cpp
            continue;
        items << action->text();
        // The letter is picked by the number of items seen so far, so the fourth item gives P or a
        // dash. A new item needs a letter here and one more character in each row.
        states += action->isEnabled() ? QStringLiteral("UXCPDA").at(states.size()) : u'-';
        keys << action->shortcut();
        QVERIFY2(action->isShortcutVisibleInContextMenu() || action->shortcut().isEmpty(),
                 qPrintable(action->text()));
    }
    // Each item marks its access key; the key that does the same in the field is the action's
    // shortcut, shown beside it, never part of its text.
    QCOMPARE(items, QStringList({utf8("&Geri Al"), utf8("&Kes"), utf8("K&opyala"), utf8("&Yapıştır"),
                                 utf8("&Sil"), utf8("&Tümünü Seç")}));
    QCOMPARE(keys,
             QList<QKeySequence>({QKeySequence(), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                                  QKeySequence(Qt::CTRL | Qt::Key_Insert),
                                  QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(), QKeySequence()}));
    QCOMPARE(states, enabled);
    // A reader hears each item's name alone, the key beside it apart, as its accelerator; the
    // name of the key drawn beside it is never part of the name.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu.get());
    QStringList names;
    QStringList accelerators;
    for (int i = 0; i < reader->childCount(); ++i) {
        QAccessibleInterface* item = reader->child(i);
        // Skips the separators and the band submenus, which are recognised by their children or by
        // a name ending in .Renk, so that the two lists line up with the six items.
        if (item->role() == QAccessible::Separator || item->childCount() > 0 ||
            item->text(QAccessible::Name).endsWith(QStringLiteral(".Renk")))
            continue;
        names << item->text(QAccessible::Name);
        accelerators << item->text(QAccessible::Accelerator);
    }
    QCOMPARE(names, QStringList({utf8("Geri Al"), utf8("Kes"), utf8("Kopyala"), utf8("Yapıştır"), utf8("Sil"),
                                 utf8("Tümünü Seç")}));
    // Only cut, copy and paste have a shortcut of their own. What is told for the other items is
    // checked in menuItemsNamedWithoutTheirKeys.
    QCOMPARE(accelerators.mid(1, 3), QStringList({QKeySequence(Qt::SHIFT | Qt::Key_Delete).toString(),
                                                  QKeySequence(Qt::CTRL | Qt::Key_Insert).toString(),
                                                  QKeySequence(Qt::SHIFT | Qt::Key_Insert).toString()}));
    // Drawn with the Turkish names of the keys beside the items, as on Windows, whatever names the
    // toolkit's catalogues give the keys.
    GermanKeyNames german;
    QCoreApplication::installTranslator(&german);
    DrawnMenuItems styled(QStyleFactory::create(QStringLiteral("Fusion")));
    menu->setStyle(&styled);
    // Polishing, sizing and grabbing make the menu lay itself out and paint without being shown,
    // and the painting is what lets the style record its items.
    menu->ensurePolished();
    menu->adjustSize();
    menu->grab();
    // A widget does not own the style it is given, and this one is destroyed before the menu. The
    // menu therefore has to go back to the application's style first, which the grab further down
    // needs as well.
    menu->setStyle(nullptr);
    QCoreApplication::removeTranslator(&german);
    QStringList texts;
    for (const QStyleOptionMenuItem& item : styled.drawn)
        texts << item.text;
    // A menu item reaches the style as its text, a tab and its key. Geri Al and Sil have no
    // shortcut and therefore no tab. The keys must read Sil and Ekle even with the German
    // translator in place, which would offer Entf and Einfg.
    for (const char* text :
         {"&Kes\tShift+Sil", "K&opyala\tCtrl+Ekle", "&Yapıştır\tShift+Ekle", "&Geri Al", "&Sil"})
        QVERIFY2(texts.contains(utf8(text)), qPrintable(texts.join(u'|')));
    // A disabled item looks disabled: drawn in the style's own grey, as in every program of the
    // desktop, where an enabled one is drawn in the skin's text colour.
    menu->ensurePolished();
    menu->adjustSize();
    const QImage drawn = menu->grab().toImage();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        // The row in the menu's own coordinates, used directly as pixels of the picture, which
        // assumes a device pixel ratio of 1.
        const QRect row = menu->actionGeometry(action);
        // Starts at white and ends at the darkest pixel of the row. Smoothed edges of letters are
        // mixed with the lighter background, so the darkest pixel is the text colour itself:
        // exactly the skin's for an enabled item, and in the lighter half of the scale for a
        // disabled one.
        QColor darkest = Qt::white;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                if (drawn.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = drawn.pixelColor(x, y);
        if (action->isEnabled())
            QVERIFY2(darkest == app::toQColor(form::skin::kText),
                     qPrintable(action->text() + darkest.name()));
        else
            QVERIFY2(darkest.lightness() > 128, qPrintable(action->text() + darkest.name()));
    }
    // The grey the style computes for every disabled text.
    const QPalette standard = QApplication::style()->standardPalette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        QCOMPARE(menu->palette().color(QPalette::Disabled, role), standard.color(QPalette::Disabled, role));
    // No key that the key filter swallows stands beside an item.
    for (const QKeySequence& key : keys)
        for (const Qt::Key swallowed : {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_A})
            QVERIFY2(key != QKeySequence(Qt::CTRL | swallowed), qPrintable(key.toString()));
}

void AccessibilityTest::valueMenuWorks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("steps"); // items chosen one after another, by their first words
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("renk1");

    // The key filter does not apply to pasting, so the comma and the k come through. The encoder
    // still reads a leading 4, hence yellow.
    QTest::newRow("paste unfiltered") << ""
                                      << "4,7k" << utf8("Yapıştır") << "4,7k"
                                      << "4,7k" << utf8("Sarı");
    // The field takes the first eight characters and drops the rest, while the clipboard keeps all
    // twelve. The first digit, 1, gives brown.
    QTest::newRow("paste cut at eight") << ""
                                        << "123456789012" << utf8("Yapıştır") << "12345678"
                                        << "123456789012"
                                        << "Kahverengi";
    QTest::newRow("select all, copy") << "47"
                                      << "" << utf8("Tümünü Seç,Kopyala") << "47"
                                      << "47" << utf8("Sarı");
    // Cutting empties the field, and the colours go with it; the text that was cut replaces what
    // the clipboard held.
    QTest::newRow("select all, cut") << "47"
                                     << "" << utf8("Tümünü Seç,Kes") << ""
                                     << "47"
                                     << "";
    QTest::newRow("select all, delete") << "47"
                                        << "9" << utf8("Tümünü Seç,Sil") << ""
                                        << "9"
                                        << "";
    // Undo has to bring back both the text and the colours, so the encoder must run on an undo as
    // it does on typing.
    QTest::newRow("delete, undo") << "47"
                                  << "9" << utf8("Tümünü Seç,Sil,Geri Al") << "47"
                                  << "9" << utf8("Sarı");
}

void AccessibilityTest::valueMenuWorks()
{
    QFETCH(QString, typed);
    QFETCH(QString, clipboard);
    QFETCH(QString, steps);
    QFETCH(QString, text);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, renk1);

    ShownForm shown;
    TForm1& form = *shown.form;
    QApplication::clipboard()->setText(clipboard);
    typeInto(form.Edit1, typed.toLatin1().constData());
    for (const QString& step : steps.split(u',')) {
        // A new menu for each step, as a user would open one. Whether an item is enabled depends
        // on the field at that moment: Copy is off until Select All has run.
        std::unique_ptr<QMenu> menu(app::createValueMenu(*form.Edit1));
        QAction* chosen = menuAction(*menu, step);
        QVERIFY2(chosen && chosen->isEnabled(), qPrintable(step));
        chosen->trigger();
    }
    QCOMPARE(form.Edit1->text(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(form.renk1->text(), renk1); // the page's encoder ran on the new text
}

void AccessibilityTest::menuKeysWork_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboardAfter");

    // The field holds 47, all selected; the clipboard holds 9.
    QTest::newRow("Shift+Delete cuts") << (Qt::SHIFT | Qt::Key_Delete).toCombined() << ""
                                       << "47";
    QTest::newRow("Ctrl+Insert copies") << (Qt::CTRL | Qt::Key_Insert).toCombined() << "47"
                                        << "47";
    // The 9 replaces the selected 47. If the menu's shortcut acted in addition to the field, a
    // second paste would follow and leave 99.
    QTest::newRow("Shift+Insert pastes") << (Qt::SHIFT | Qt::Key_Insert).toCombined() << "9"
                                         << "9";
}

void AccessibilityTest::menuKeysWork()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, clipboardAfter);

    // The keys the menu shows beside its items do what the items do.
    ShownForm shown;
    TForm1& form = *shown.form;
    QApplication::clipboard()->setText(QStringLiteral("9"));
    typeInto(form.Edit1, "47");
    form.Edit1->selectAll();
    // Once, by the field, also while the menu that shows the keys is there.
    std::unique_ptr<QMenu> menu(app::createValueMenu(*form.Edit1));
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    QTest::keyClick(form.Edit1, combination.key(), combination.keyboardModifiers());
    QCOMPARE(form.Edit1->text(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
}

namespace {

// Opens the focused field's menu as a user without a Menu key does; the open menu, or null.
QMenu* openMenuByKeyboard(QWidget* focused)
{
    QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
    // The cast gives null both when nothing opened and when the popup is not a menu, so callers
    // test for null before using it.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

void AccessibilityTest::menuAccessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("clipboardAfter"); // the clipboard holds 9 before
    QTest::addColumn<bool>("chosen");            // the menu closed on the letter

    const auto row = [](const char* name, Qt::Key key, const char* typed, bool selectAll, const char* text,
                        const char* selected, const char* clipboardAfter, bool chosen) {
        QTest::newRow(name) << int(key) << utf8(typed) << selectAll << utf8(text) << utf8(selected)
                            << utf8(clipboardAfter) << chosen;
    };
    // One undo takes back both typed digits, not just the last.
    row("g: Geri Al", Qt::Key_G, "47", false, "", "", "9", true);
    row("k: Kes", Qt::Key_K, "47", true, "", "", "47", true);
    // Kopyala answers to o because k already belongs to Kes. No two of the letters in these rows
    // are the same, so a letter chooses its item at once.
    row("o: Kopyala", Qt::Key_O, "47", true, "47", "47", "47", true);
    // Pastes at the cursor, behind the typed 4, which gives 49.
    row("y: Yapıştır", Qt::Key_Y, "4", false, "49", "", "9", true);
    row("s: Sil", Qt::Key_S, "47", true, "", "", "9", true);
    row("t: Tümünü Seç", Qt::Key_T, "47", false, "47", "47", "9", true);
    // No item is marked with A. The menu stays open, and text, selection and clipboard remain as
    // they were.
    row("a letter of no item", Qt::Key_A, "47", true, "47", "47", "9", false);
}

// Opens the menu from the keyboard and types a single letter into it. Field, selection and
// clipboard are checked together, because an item that acted wrongly could leave any one of them
// looking right.
void AccessibilityTest::menuAccessKeys()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(bool, selectAll);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, clipboardAfter);
    QFETCH(bool, chosen);

    ShownForm shown;
    TForm1& form = *shown.form;
    QApplication::clipboard()->setText(QStringLiteral("9"));
    typeInto(form.Edit1, typed);
    if (selectAll)
        form.Edit1->selectAll();
    QPointer<QMenu> menu = openMenuByKeyboard(form.Edit1);
    QVERIFY(menu);
    // The letter typed in the open menu, as a user types it.
    QTest::keyClick(menu, Qt::Key(key));
    if (chosen)
        QTRY_VERIFY(!menu); // closed and gone
    else
        QVERIFY(menu && menu->isVisible());
    QCOMPARE(form.Edit1->text(), text);
    QCOMPARE(form.Edit1->selectedText(), selected);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // Still open only after a letter that chose nothing. It is closed here so that it does not
    // remain the active popup.
    if (menu)
        QTest::keyClick(menu, Qt::Key_Escape);
}

void AccessibilityTest::menuOpensOnShiftF10_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("opens");

    QTest::newRow("four-band value field") << 0 << "Edit1" << true;
    QTest::newRow("five-band value field") << 1 << "ohm2" << true;
    // A selector may show some other menu or none at all, but not the one for the value fields.
    QTest::newRow("tolerance selector") << 0 << "ComboBox1" << false;
}

void AccessibilityTest::menuOpensOnShiftF10()
{
    QFETCH(int, page);
    QFETCH(QString, focused);
    QFETCH(bool, opens);

    ShownForm shown;
    TForm1& form = *shown.form;
    showPage(form, page);
    auto* widget = form.findChild<QWidget*>(focused);
    QVERIFY(widget);
    widget->setFocus(Qt::TabFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        // The cursor is put between the digits of 470. At either end of the text, a menu opened at
        // the field's edge could be mistaken for one opened at the cursor.
        typeInto(field, "470");
        field->setCursorPosition(1);
    }
    QPointer<QMenu> menu = openMenuByKeyboard(widget);
    if (!opens) {
        QVERIFY(!menu || menu->objectName() != QLatin1String("valueMenu"));
        if (menu)
            QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("valueMenu"));
    QCOMPARE(menu->parentWidget(), widget);
    // Where the Menu key opens it: at the text cursor.
    const QPoint cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QCOMPARE(menu->pos(), widget->mapToGlobal(cursor));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu);
    // Closing the menu must give the focus back to the field, so that typing goes on where it
    // stopped.
    QCOMPARE(form.focusWidget(), widget);
}

void AccessibilityTest::menuItemsNamedWithoutTheirKeys()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    typeInto(form.Edit1, "47");
    QPointer<QMenu> menu = openMenuByKeyboard(form.Edit1);
    QVERIFY(menu);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu.data());
    QVERIFY(list);
    QStringList names;
    QStringList keys;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        if (item->role() == QAccessible::Separator)
            continue;
        QCOMPARE(item->role(), QAccessible::MenuItem);
        names << item->text(QAccessible::Name);
        keys << item->text(QAccessible::Accelerator);
    }
    // A reader hears the item's name, and apart from it its key: the one shown beside the
    // item, or else the access key. The band submenus are named by their places.
    QCOMPARE(names, QStringList({utf8("Geri Al"), utf8("Kes"), utf8("Kopyala"), utf8("Yapıştır"), utf8("Sil"),
                                 utf8("Tümünü Seç"), "1.Renk", "2.Renk", "3.Renk", "4.Renk"}));
    // Items with a shortcut tell that one, and the rest tell their access key with Alt. The names
    // Del and Ins are the toolkit's, whereas the menu draws the same keys in Turkish.
    QCOMPARE(keys, QStringList({"Alt+G", "Shift+Del", "Ctrl+Ins", "Shift+Ins", "Alt+S", "Alt+T", "Alt+1",
                                "Alt+2", "Alt+3", "Alt+4"}));
    QTest::keyClick(menu, Qt::Key_Escape);
}

void AccessibilityTest::errorBoxSpeaksTurkish()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    // Set before the page is shown, since showing the third page is what asks for the name. The
    // failure then has to surface as exactly one message box.
    shown.nameQueryThrows = true;
    showPage(form, 2);
    const QList<QMessageBox*> boxes = errorBoxes(form);
    QCOMPARE(boxes.size(), 1);
    QStringList buttons;
    for (QAbstractButton* button : boxes[0]->buttons())
        buttons << button->text();
    // The label of the standard button comes from Qt's own catalogue, so an English text here
    // would mean that the Turkish one is not in use.
    QCOMPARE(buttons, QStringList({QStringLiteral("Tamam")}));
}

void AccessibilityTest::editingCallsFollowThePasteRules_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("call"); // set, insert, replace or delete
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    // Letters are accepted because these calls follow the rules for pasting, which only limit the
    // length. Of the 26, the first eight stay.
    QTest::newRow("set 26 letters") << ""
                                    << "set" << 0 << 0 << "abcdefghijklmnopqrstuvwxyz"
                                    << "abcdefgh";
    QTest::newRow("insert into a full field") << "12345678"
                                              << "insert" << 7 << 7 << "4700"
                                              << "12345678";
    // Seven characters are there already, so a single one of the four fits.
    QTest::newRow("insert what fits") << "1234567"
                                      << "insert" << 7 << 7 << "4700"
                                      << "12345674";
    // The text ends at the NUL: 47 goes in, and the 12 behind it is dropped. The next row shows
    // the same for a line break.
    QTest::newRow("insert past a NUL")
        << ""
        << "insert" << 0 << 0 << (QStringLiteral("47") + QChar(0) + "12") << "47";
    QTest::newRow("insert two lines") << ""
                                      << "insert" << 0 << 0 << "47\n11"
                                      << "47";
    // Each emoji takes two UTF-16 units, so the result is five units long and within the eight.
    // Only the 4 is replaced; the 7 stays.
    QTest::newRow("replace") << "47"
                             << "replace" << 0 << 1 << utf8("😀😀") << utf8("😀😀7");
    // Taking out one character leaves six, so two of the three new ones fit. The end of the old
    // text is not pushed out to make room.
    QTest::newRow("replace past the limit") << "1234567"
                                            << "replace" << 0 << 1 << "abc"
                                            << "ab234567";
    QTest::newRow("set a flag at the limit") << ""
                                             << "set" << 0 << 0 << utf8("12345678🇹🇷") << "12345678";
    QTest::newRow("delete") << "470"
                            << "delete" << 0 << 1 << ""
                            << "70";
}

// Edits the field the way assistive technology does, through its accessible interface and without
// a key. The result is read back from both the widget and the interface, since a cut made in only
// one of them would leave a reader with a wrong text.
void AccessibilityTest::editingCallsFollowThePasteRules()
{
    QFETCH(QString, start);
    QFETCH(QString, call);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QFETCH(QString, result);

    ShownForm shown;
    TForm1& form = *shown.form;
    typeInto(form.Edit1, start);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form.Edit1);
    QAccessibleEditableTextInterface* editable = field->editableTextInterface();
    QVERIFY(editable);
    if (call == QLatin1String("set"))
        field->setText(QAccessible::Value, text);
    else if (call == QLatin1String("insert"))
        editable->insertText(from, text);
    else if (call == QLatin1String("replace"))
        editable->replaceText(from, to, text);
    else
        editable->deleteText(from, to);
    QCOMPARE(form.Edit1->text(), result);
    QCOMPARE(field->text(QAccessible::Value), result);
    QCOMPARE(field->textInterface()->characterCount(), int(result.size()));
}

void AccessibilityTest::refusedCharactersAreNotTold_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("composed"); // by an input method rather than a key
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    QTest::newRow("ninth digit") << "12345678" << false << "9"
                                 << "12345678";
    QTest::newRow("ninth digit, composed") << "12345678" << true << "9"
                                           << "12345678";
    // The input method commits both digits in one go, and only the first fits. The reader must
    // hear 8 and not 89.
    QTest::newRow("two digits, composed, one fits") << "1234567" << true << "89"
                                                    << "12345678";
    QTest::newRow("a letter") << "47" << false << "a"
                              << "47";
    // The counterpart to the refusals: an accepted digit must be told. Without it, a field that
    // told nothing at all would pass.
    QTest::newRow("the eighth digit") << "1234567" << false << "8"
                                      << "12345678";
}

void AccessibilityTest::refusedCharactersAreNotTold()
{
    QFETCH(QString, start);
    QFETCH(bool, composed);
    QFETCH(QString, typed);
    QFETCH(QString, text);

    // A reader hears of what went into the field, and of nothing the field refused.
    ShownForm shown;
    TForm1& form = *shown.form;
    typeInto(form.Edit1, start);
    told.clear();
    if (composed) {
        // Commits the text in a single event, as an input method does, so nothing passes through
        // the handling of key presses.
        QInputMethodEvent committed;
        committed.setCommitString(typed);
        QApplication::sendEvent(form.Edit1, &committed);
    } else {
        typeInto(form.Edit1, typed);
    }
    QCOMPARE(form.Edit1->text(), text);
    QString inserted;
    for (const Told& t : told) {
        if (t.object != form.Edit1)
            continue;
        // A removal or an update would mean that a refused character had gone in first and been
        // taken out again, and that a reader had heard of it.
        QVERIFY2(t.type != QAccessible::TextRemoved && t.type != QAccessible::TextUpdated,
                 qPrintable(QString::number(t.type, 16)));
        if (t.type == QAccessible::TextInserted)
            inserted += t.inserted;
    }
    // What was told must equal what was added: with 1234567 before and 12345678 after, just the 8.
    // Nothing is expected when the text did not change.
    QCOMPARE(inserted, text.mid(start.size()));
}

void AccessibilityTest::onlyTheValueFieldsAreEditable()
{
    // The hidden model fields are nowhere in the tree a reader walks: were they there, a
    // reader could write a band value behind the encoder's back.
    ShownForm shown;
    TForm1& form = *shown.form;
    QList<QObject*> editable;
    // Held in a std::function so that the walk can call itself by name for the children.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node->editableTextInterface())
            editable << node->object();
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&form));
    // Together with the next two lines this pins the set down: both value fields and nothing else.
    QCOMPARE(editable.size(), 2);
    QVERIFY(editable.contains(form.Edit1));
    QVERIFY(editable.contains(form.ohm2));
    // Nor do they tell anything when they change.
    told.clear();
    typeInto(form.Edit1, QStringLiteral("47"));
    QTRY_COMPARE(form.ohhm->text(), QStringLiteral("47 ohm"));
    // The window still exists here, so the recorded pointers can be followed. A sender that is not
    // a widget would be a model field speaking up.
    for (const Told& t : told)
        QVERIFY2(t.object->isWidgetType(), qPrintable(t.object->objectName()));
}

void AccessibilityTest::missingCatalogueIsNoError()
{
    // The pattern matches any warning with text in it. It has to be set before the calls below, as
    // it catches only what is logged afterwards.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QTemporaryDir empty;
    // Tried with a folder that exists but is empty, and then with one that does not exist. Both
    // must simply return false, without a word in the log.
    QVERIFY(!app::loadQtTranslation(*QCoreApplication::instance(), empty.path()));
    QVERIFY(!app::loadQtTranslation(*QCoreApplication::instance(), empty.path() + QStringLiteral("/none")));
    ShownForm shown; // the window comes up as ever
    QVERIFY(shown.form->isVisible());
}

// Supplies main with its application object and runs the slots. The moc file has to be included
// after it, because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
