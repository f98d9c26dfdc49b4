// The live window: typing, pasting, the key filter, tolerance choices, page switches, the
// about page, the marquee and the error box.

#include "form_fixture.h"

#include "app/value_menu.h"
#include "band/colour_table.h"
#include "form/value_rules.h"
#include "zerelvo/version.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

using app::TForm1;

namespace {

// The lookup's result is dereferenced unchecked, so a name has to be one the colour table knows.
// typing() passes the names it expects on the labels, converted to UTF-8 first.
band::Colour colourOf(const char* name) { return band::entryByName(name)->colour; }

void choose(QComboBox* selector, int index)
{
    // What a choice in the list comes to: the selector's index changes. (Choices by mouse and
    // keyboard are the end-to-end tests'.)
    selector->setCurrentIndex(index);
}

// Drops text after the field's text, from a source that offers a copy or a move and asks for a
// move; what the source is told.
Qt::DropAction dropAtTheEnd(QLineEdit* field, const QString& text)
{
    // The three events below hold a pointer to this object, so it has to outlive them all. Events
    // sent straight to the field need no real drag by the window system.
    QMimeData data;
    data.setText(text);
    // The rectangle's bottom right corner still lies inside the field, and two pixels further in
    // keeps the point off its edge. With left-aligned text that is short enough, the drop lands
    // behind the last character.
    const QPoint at = field->rect().bottomRight() - QPoint(2, 2); // after the text
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    // Enter, move and drop follow the order of a real drag, in which the target first agrees to
    // the data and then receives it.
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
    // The event would otherwise start from an action worked out from the offer and the modifiers.
    // Setting a move here means that an answer of copy can only come from the field.
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(field, &drop);
    // A refused drop may still carry the move set above, so dropAction() alone could tell the
    // source to delete its text. A drop that was not accepted is therefore reported as
    // IgnoreAction.
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a test once for each
// row of the _data slot of the same name. The tests build their own window, so no field text,
// selector choice or handler count passes from one row to the next. The clipboard is shared by the
// whole process, so a test that pastes puts its own text there first. Handlers' effects are
// compared at once, while what a polling timer writes is awaited with the QTRY macros.
class FormBehaviourTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot once, before the first test function, and not again between rows.
    void initTestCase() { initApplication(); }

    void typing_data();
    void typing();
    void keyEditing_data();
    void keyEditing();
    void pasteIsNotFiltered_data();
    void pasteIsNotFiltered();
    void undoIsOneStepThatToggles_data();
    void undoIsOneStepThatToggles();
    void composedTextPassesTheKeyFilter_data();
    void composedTextPassesTheKeyFilter();
    void dropsAreCutToWhatFits_data();
    void dropsAreCutToWhatFits();
    void aDropThatFitsGoesInWhole();
    void readBackFollowsWithinAFrame();
    void toleranceResetOnEveryValueChange();
    void fiveBandKeepsTheToleranceChoice();
    void pageSwitches_data();
    void pageSwitches();
    void clickOnTheTabInFrontRunsNothing();
    void ctrlTabTurnsThePageFromEveryControl_data();
    void ctrlTabTurnsThePageFromEveryControl();
    void wheelChangesASelectorOnlyWithFocus_data();
    void wheelChangesASelectorOnlyWithFocus();
    void restoringFromMinimisedShowsNoPage();
    void aboutPageShowsTheComputerName_data();
    void aboutPageShowsTheComputerName();
    void linkOpensTheWebPageOnce_data();
    void linkOpensTheWebPageOnce();
    void marqueeTurnsByWholeLetters();
    void marqueeRunsEveryHalfSecond();
    void labelsShowPlainText();
    void errorsShowOneBoxAndTheProgramGoesOn();
    void pollingTimersSleepWhileNothingChanges();
};

// The list of names runs in band order and ends with the tolerance, so it has four entries for
// page 0 and five for page 1. The loop in typing() relies on that count.
void FormBehaviourTest::typing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("readBack");

    // The letter is dropped by the key filter and the digits around it stay: 4 is yellow, 7 is
    // violet, and a multiplier of one is black.
    QTest::newRow("4a7") << 0 << "4a7"
                         << "47" << QStringList{"Sarı", "Mor", "Siyah", "Altın"} << "47 ohm";
    // Four-band coding keeps two digits, and the third only adds to the multiplier. 999 becomes 99
    // times 10, so brown is the third band and the read-back says 990, not 999.
    QTest::newRow("999") << 0 << "999"
                         << "999" << QStringList{"Beyaz", "Beyaz", "Kahverengi", "Altın"} << "990 ohm";
    // Blank, comma, full stop, minus and plus are all refused, which leaves 12.
    QTest::newRow("signs") << 0 << "1 ,.-+2"
                           << "12" << QStringList{"Kahverengi", "Kırmızı", "Siyah", "Altın"} << "12 ohm";
    // The ninth digit finds the field full. Of 12345678 the first two digits are kept and six
    // places follow, so the multiplier is blue, a million, and the read-back is 12 times that.
    QTest::newRow("nine digits") << 0 << "123456789"
                                 << "12345678" << QStringList{"Kahverengi", "Kırmızı", "Mavi", "Altın"}
                                 << "12000000 ohm";
    // Five-band coding has three digits before the multiplier: 470 times 10, hence yellow, violet,
    // black and then brown.
    QTest::newRow("five-band 4700") << 1 << "4700"
                                    << "4700" << QStringList{"Sarı", "Mor", "Siyah", "Kahverengi", "Altın"}
                                    << "4700 ohm";
    // Both letters are refused, also the one outside ASCII. A single 8 is written as 800 times
    // 0.01, so black fills the second and third band and silver is the multiplier.
    QTest::newRow("five-band çx8") << 1 << "çx8"
                                   << "8" << QStringList{"Gri", "Siyah", "Siyah", "Gümüş", "Altın"}
                                   << "8 ohm";
}

void FormBehaviourTest::typing()
{
    QFETCH(int, page);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QString, readBack);

    ShownForm shown;
    TForm1& form = *shown.form;
    showPage(form, page);
    // The cast gives both arms of the conditional one type, QLineEdit*, through which the rest of
    // the test reaches either field.
    QLineEdit* field = page == 0 ? static_cast<QLineEdit*>(form.Edit1) : form.ohm2;
    typeInto(field, keys);
    QCOMPARE(field->text(), text);

    QList<app::Label*> labels;
    QList<app::Indicator*> panels;
    if (page == 0) {
        labels = {form.renk1, form.renk2, form.renk3, form.renk4};
        panels = {form.Panel1, form.Panel2, form.Panel3, form.Panel4};
    } else {
        labels = {form.label9, form.label10, form.label11, form.label12, form.label14};
        panels = {form.Panel5, form.Panel6, form.Panel7, form.Panel8, form.Panel9};
    }
    // The loop is bounded by the row's names and indexes both lists with the same number. A row
    // with too few names would leave bands unchecked, and one with too many would run past the
    // lists.
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(labels[i]->text(), names[i]);
        QCOMPARE(panels[i]->colour(), colourOf(names[i].toUtf8().constData()));
        QVERIFY(panels[i]->isVisible());
    }
    // The bands were set while the keys were handled, but the read-back is written later by a
    // timer, so it is polled for. A plain comparison here would run before the event loop had a
    // chance to fire the timer.
    QTRY_COMPARE((page == 0 ? form.ohhm : form.label13)->text(), readBack);
}

// The text column is what the field holds after the one key of the row. For the two rows whose
// name ends in "then digit" the test types a further 1.
void FormBehaviourTest::keyEditing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("backspace") << "470" << 3 << int(Qt::Key_Backspace) << none << "47";
    QTest::newRow("delete") << "470" << 0 << int(Qt::Key_Delete) << none << "70";
    // The cursor key changes no text itself. It moves the cursor from 3 to 2, so the 1 typed
    // afterwards goes between 7 and 0.
    QTest::newRow("left then digit") << "470" << 3 << int(Qt::Key_Left) << none << "470";
    QTest::newRow("enter") << "47" << 2 << int(Qt::Key_Return) << none << "47";
    QTest::newRow("escape") << "47" << 2 << int(Qt::Key_Escape) << none << "47";
    QTest::newRow("blank") << "47" << 2 << int(Qt::Key_Space) << none << "47";
    QTest::newRow("ctrl+x") << "47" << 2 << int(Qt::Key_X) << ctrl << "47";
    // The start text was typed, so there is a step to undo. An unchanged 47 shows that this key
    // does not undo it.
    QTest::newRow("ctrl+z") << "47" << 2 << int(Qt::Key_Z) << ctrl << "47";
    // Were everything selected here, the following 1 would replace 47 and leave one character. The
    // test expects three.
    QTest::newRow("ctrl+a then digit") << "47" << 2 << int(Qt::Key_A) << ctrl << "47";
    // The toolkit's own meaning of this key, deleting back to the start of the word, would empty
    // the field. It is expected to do nothing, and so is its Delete counterpart.
    QTest::newRow("ctrl+backspace") << "470" << 3 << int(Qt::Key_Backspace) << ctrl << "470";
    QTest::newRow("ctrl+delete") << "470" << 0 << int(Qt::Key_Delete) << ctrl << "470";
    // Ctrl+H is the control character of Backspace, and it deletes one character to the left as
    // that key does.
    QTest::newRow("ctrl+h") << "470" << 3 << int(Qt::Key_H) << ctrl << "47";
    // A digit pressed together with Alt or the Super key is not input, so 47 does not become 474.
    QTest::newRow("alt+4") << "47" << 2 << int(Qt::Key_4) << int(Qt::AltModifier) << "47";
    QTest::newRow("super+4") << "47" << 2 << int(Qt::Key_4) << int(Qt::MetaModifier) << "47";
    // Nothing is selected, so there is nothing to cut, and the key must not fall back to deleting
    // the 4 at the cursor. With a selection it cuts, as a row of the undo test shows.
    QTest::newRow("shift+delete") << "470" << 0 << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << "470";
    // The field is full at eight characters, so the digit is refused although the filter lets
    // digits through.
    QTest::newRow("ninth digit") << "12345678" << 8 << int(Qt::Key_9) << none << "12345678";
}

void FormBehaviourTest::keyEditing()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);

    ShownForm shown;
    TForm1& form = *shown.form;
    typeInto(form.Edit1, start);
    form.Edit1->setCursorPosition(cursor);
    // Typing the start text has already run the change handler, so the count is taken only now.
    // The difference measured below then belongs to the one key under test.
    const int changes = shown.run("Edit1Change");
    QTest::keyClick(form.Edit1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form.Edit1->text(), text);
    QCOMPARE(shown.run("Edit1Change"), changes + (text != start ? 1 : 0));
    // The rows are told apart by their name, so renaming one without keeping this ending would
    // silently skip the check.
    if (QByteArray(QTest::currentDataTag()).endsWith("then digit")) {
        // The cursor moved (or nothing was selected): a digit lands at the cursor.
        QTest::keyClick(form.Edit1, Qt::Key_1);
        // A length of one more than the start proves that the digit was added and replaced
        // nothing: 470 grows to four characters, 47 to three.
        QCOMPARE(form.Edit1->text().size(), start.size() + 1);
    }
}

// The text, renk1, renk3 and readBack columns describe the state after the paste. An empty colour
// or read-back is an expectation too, namely that the label shows nothing.
void FormBehaviourTest::pasteIsNotFiltered_data()
{
    QTest::addColumn<QString>("typed"); // typed before the paste
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("renk1");
    QTest::addColumn<QString>("renk3");
    QTest::addColumn<QString>("readBack");

    // The clipboard is a QString where the other texts are C strings, because some rows hold a NUL
    // or half a surrogate pair, which a NUL-terminated UTF-8 string cannot carry.
    const auto row = [](const char* name, const char* typed, bool selectAll, const QString& clipboard,
                        const char* text, const char* renk1, const char* renk3, const char* readBack) {
        QTest::newRow(name) << utf8(typed) << selectAll << clipboard << utf8(text) << utf8(renk1)
                            << utf8(renk3) << utf8(readBack);
    };
    // The comma and the k come in unfiltered. The third band goes by the number of characters,
    // four less two, which is red. With a comma in second place there is no read-back.
    row("4,7k", "", false, utf8("4,7k"), "4,7k", "Sarı", "Kırmızı", "");
    row("twelve characters", "", false, utf8("123456789012"), "12345678", "Kahverengi", "Mavi",
        "12000000 ohm");
    row("emoji", "", false, utf8("9😀"), "9😀", "Beyaz", "", "");
    // Characters, not UTF-16 units: five characters take nine units.
    row("1 and four emoji", "", false, utf8("1😀😀😀😀"), "1😀😀😀😀", "Kahverengi", "Turuncu", "");
    // Five characters less two give orange, the colour of 3. Counted in UTF-16 units, the ten
    // units would already be over the limit of eight. No digit stands first, so renk1 is empty.
    row("five emoji", "", false, utf8("😀😀😀😀😀"), "😀😀😀😀😀", "", "Turuncu", "");
    // The ninth character is cut off, and eight less two give blue, the colour of 6.
    row("nine emoji", "", false, utf8("😀😀😀😀😀😀😀😀😀"), "😀😀😀😀😀😀😀😀", "", "Mavi", "");
    // Two digits leave room for six of the seven emoji. The field then holds eight characters, so
    // the multiplier is a million and the read-back 47 times that.
    row("after two digits", "47", false, utf8("😀😀😀😀😀😀😀"), "47😀😀😀😀😀😀", "Sarı", "Mavi", "47000000 ohm");
    // No room is left, so the paste changes nothing. Typed and expected text are equal, and the
    // undo check is skipped for this row.
    row("into a full field", "12345678", false, utf8("9"), "12345678", "Kahverengi", "Mavi", "12000000 ohm");
    // The selected characters make room before the limit is applied, so eight of the nine emoji go
    // in. The new text has no digits, and renk1 and the read-back keep what 12345678 had put
    // there.
    row("over a selection", "12345678", true, utf8("😀😀😀😀😀😀😀😀😀"), "😀😀😀😀😀😀😀😀", "Kahverengi", "Mavi",
        "12000000 ohm");
    // Half a character on the clipboard arrives as a whole one, the replacement character.
    row("lone surrogate", "", false, utf8("7") + QChar(0xD83D), "7\uFFFD", "Mor", "", "");
    // User-perceived characters: a flag, a family, an accented letter are one each and are
    // never cut in half.
    row("flag as the eighth", "1234567", false, utf8("🇹🇷"), "1234567🇹🇷", "Kahverengi", "Mavi",
        "12000000 ohm");
    // The eight digits fill the field, and the flag behind them is dropped whole, not reduced to
    // one of its two code points.
    row("flag past the limit", "", false, utf8("12345678🇹🇷"), "12345678", "Kahverengi", "Mavi",
        "12000000 ohm");
    // Three people joined by two invisible joiners are five code points but one character to the
    // field. The row still expects blue, as for eight characters, so the third band does not
    // follow from the field's own count here.
    row("family as the seventh", "123456", false, utf8("👨‍👩‍👧"), "123456👨‍👩‍👧",
        "Kahverengi", "Mavi", "12000000 ohm");
    // The letter and its combining accent share the eighth place. A limit on code points would
    // have kept the e and lost the accent.
    row("accent on the eighth", "", false, utf8("1234567e\u0301"), "1234567e\u0301", "Kahverengi", "Mavi",
        "12000000 ohm");
    // A NUL ends a paste, as in a Windows edit control.
    row("NUL", "", false, QStringLiteral("47") + QChar(0) + QStringLiteral("12"), "47", "Sarı", "Siyah",
        "47 ohm");
    // An empty clipboard changes nothing, the selection neither.
    row("empty clipboard over a selection", "47", true, QString(), "47", "Sarı", "Siyah", "47 ohm");
    // A paste of several lines ends at the first line break, as in a Windows edit control.
    row("two lines", "", false, utf8("47\n11"), "47", "Sarı", "Siyah", "47 ohm");
    // The paste ends before the carriage return, so neither half of the line break reaches the
    // field.
    row("two lines, CR LF", "", false, utf8("47\r\n11"), "47", "Sarı", "Siyah", "47 ohm");
    // Nothing stands before the break, so nothing is pasted. The second line is not taken in place
    // of the empty first one.
    row("a line break first", "", false, utf8("\n47"), "", "", "", "");
}

// The field's context menu, opened as the right button opens it, with one of its entries
// chosen by its text as shown, without its access key mark ("Yapıştır" for "&Yapıştır").
void chooseFromContextMenu(QLineEdit* field, const QString& entry)
{
    // The event carries the same point twice, relative to the field for the event itself and in
    // screen coordinates for placing the menu.
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    // The menu is looked up after sendEvent() has returned, so this works only as long as the
    // field opens it without waiting for a choice. A menu run in a loop of its own would hold the
    // test inside the call above.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // QVERIFY leaves just this helper. The failure is recorded, but the calling test goes on with
    // its next line.
    QVERIFY(menu);
    QAction* chosen = menuAction(*menu, entry);
    QVERIFY2(chosen, qPrintable(entry));
    chosen->trigger();
    // Triggering the action by code does not close the popup. Left open, it would be the active
    // popup for later keys and for the next call of this helper.
    menu->close();
}

void FormBehaviourTest::pasteIsNotFiltered()
{
    QFETCH(QString, typed);
    QFETCH(bool, selectAll);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(QString, renk1);
    QFETCH(QString, renk3);
    QFETCH(QString, readBack);

    ShownForm shown;
    TForm1& form = *shown.form;
    QApplication::clipboard()->setText(clipboard);
    typeInto(form.Edit1, typed);
    // Ctrl+V pastes nothing; Shift+Insert pastes unfiltered, up to eight characters.
    QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    // This is checked before Shift+Insert, because a paste by Ctrl+V would otherwise be hidden by
    // the paste that follows.
    QCOMPARE(form.Edit1->text(), typed);
    if (selectAll)
        form.Edit1->selectAll();
    QTest::keyClick(form.Edit1, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(form.Edit1->text(), text);
    // A cut between the two halves of a surrogate pair leaves a lone half, which makes the string
    // invalid UTF-16.
    QVERIFY(form.Edit1->text().isValidUtf16());
    QCOMPARE(form.renk1->text(), renk1);
    QCOMPARE(form.renk3->text(), renk3);
    QTRY_COMPARE(form.ohhm->text(), readBack);
    // One undo gives back the text before the paste.
    if (text != typed) {
        // Where the paste changed nothing, the latest step is the typing, and undoing it would not
        // give back the typed text. The step is therefore undone only when the texts differ.
        form.Edit1->undo();
        QCOMPARE(form.Edit1->text(), typed);
    }
    // The context menu's Paste takes the same way.
    if (selectAll)
        form.Edit1->selectAll();
    // The field holds the typed text again, through the undo or because nothing had changed. The
    // menu's paste thus starts where Shift+Insert did and has to end with the same text.
    chooseFromContextMenu(form.Edit1, QStringLiteral("Yapıştır"));
    QCOMPARE(form.Edit1->text(), text);
    // The toolkit's own paste may refuse a text that does not fit, but never leaves more than
    // eight characters, part of one, or a NUL.
    form.Edit1->clear();
    // The qualified name calls the base class's paste directly, past any paste the field's own
    // class defines. The result may be empty, so only the rules on length, whole characters and
    // NUL are checked.
    form.Edit1->QLineEdit::paste();
    QVERIFY(form.Edit1->text().isValidUtf16());
    QVERIFY(form::fits(form.Edit1->text().toStdString()));
    QVERIFY(!form.Edit1->text().contains(QChar(0)));
}

void FormBehaviourTest::undoIsOneStepThatToggles_data()
{
    // Steps one after another, each "what=text the field then holds" or a bare "what":
    // type:K keys typed, left / bs / del / shift+del / alt+bs / ctrl+z / ctrl+y / ctrl+shift+z a
    // key,
    // paste:T Shift+Insert of T, menu:I the menu's item I, drop:T a drop of T at the end,
    // insert:T / set:T a screen reader's insertText at the end / setTextContents, page another
    // page shown and this one again (its show clears the field), undo the menu's Geri Al.
    QTest::addColumn<QString>("steps");
    // The flag stays true after an undo as well, because the step just undone can be brought back
    // by the next one.
    QTest::addColumn<bool>("canUndo"); // at the end

    QTest::newRow("nothing to undo at first") << "" << false;
    // The two digits form one step, so the first undo empties the field. The second returns to 47
    // instead of going further back.
    QTest::newRow("typing runs on, a second undo redoes") << "type:47=47 undo= undo=47" << true;
    QTest::newRow("backspace runs on with typing") << "type:470=470 bs=47 undo= undo=47" << true;
    // The cursor stands between 4 and 7 when the 1 is typed, giving 417. Undo takes back just the
    // 1, and the next undo restores it.
    QTest::newRow("a moved cursor starts a new step")
        << "type:47=47 left type:1=417 undo=47 undo=417" << true;
    QTest::newRow("delete after a move") << "type:47=47 left del=4 undo=47" << true;
    QTest::newRow("a paste is a step of its own") << "type:4=4 paste:7=47 undo=4 undo=47" << true;
    QTest::newRow("typing after a paste") << "paste:12=12 type:3=123 undo=12" << true;
    // Steps are split at blanks, so an underscore stands for the blank inside a menu entry's name.
    // The test turns it back before it looks for the entry.
    QTest::newRow("the menu's cut") << utf8("type:47=47 menu:Tümünü_Seç=47 menu:Kes= undo=47") << true;
    QTest::newRow("the menu's delete") << utf8("type:47=47 menu:Tümünü_Seç=47 menu:Sil= undo=47") << true;
    QTest::newRow("Shift+Delete cuts") << utf8("type:47=47 menu:Tümünü_Seç=47 shift+del= undo=47") << true;
    // The 9 comes from the test itself, which puts it on the clipboard before the first step.
    QTest::newRow("the menu's paste") << utf8("type:4=4 menu:Yapıştır=49 undo=4") << true;
    QTest::newRow("a drop") << "type:1=1 drop:23=123 undo=1 undo=123" << true;
    QTest::newRow("a reader's insertText") << "type:12=12 insert:34=1234 undo=12 undo=1234" << true;
    QTest::newRow("a reader's setTextContents") << "type:12=12 set:9=9 undo=12" << true;
    // Clearing the field on a page change is not a step: an undo must not bring back a value from
    // before the page was left.
    QTest::newRow("a page shown clears the field: nothing to undo") << "type:47=47 page=" << false;
    QTest::newRow("Alt+Backspace undoes, as in a Windows edit field")
        << "type:47=47 alt+bs= alt+bs=47 paste:1=471 alt+bs=47" << true;
    // After the menu's undo has emptied the field, neither Ctrl+Z nor Ctrl+Shift+Z brings 47 back.
    // The step can still be toggled, so canUndo ends true.
    QTest::newRow("the toolkit's undo keys do nothing")
        << "type:47=47 ctrl+z=47 ctrl+y=47 ctrl+shift+z=47 undo= ctrl+z= ctrl+shift+z=" << true;
}

void FormBehaviourTest::undoIsOneStepThatToggles()
{
    QFETCH(QString, steps);
    QFETCH(bool, canUndo);

    ShownForm shown;
    TForm1& form = *shown.form;
    QLineEdit* field = form.Edit1;
    field->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("9"));
    const QMap<QString, QKeyCombination> keys{
        {QStringLiteral("left"), Qt::Key_Left},
        {QStringLiteral("bs"), Qt::Key_Backspace},
        {QStringLiteral("del"), Qt::Key_Delete},
        {QStringLiteral("shift+del"), Qt::SHIFT | Qt::Key_Delete},
        {QStringLiteral("alt+bs"), Qt::ALT | Qt::Key_Backspace},
        {QStringLiteral("ctrl+z"), Qt::CTRL | Qt::Key_Z},
        {QStringLiteral("ctrl+y"), Qt::CTRL | Qt::Key_Y},
        {QStringLiteral("ctrl+shift+z"), Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    };
    // The interface belongs to Qt's accessibility cache, so it is used here but never deleted.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
        // A step is taken apart from the outside in: "type:47=47" gives the action "type:47", then
        // what is "type" and the argument "47". The part behind the equals sign is read only at
        // the check below.
        const QString action = step.section(u'=', 0, 0);
        const QString what = action.section(u':', 0, 0);
        const QString argument = action.section(u':', 1).replace(u'_', u' ');
        if (what == QLatin1String("type")) {
            typeInto(field, argument);
        } else if (keys.contains(what)) {
            QTest::keyClick(field, keys[what].key(), keys[what].keyboardModifiers());
        } else if (what == QLatin1String("paste")) {
            // This replaces the 9 set at the start, so a menu paste later in the same row would
            // paste this text.
            QApplication::clipboard()->setText(argument);
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (what == QLatin1String("menu")) {
            chooseFromContextMenu(field, argument);
        } else if (what == QLatin1String("undo")) {
            chooseFromContextMenu(field, utf8("Geri Al"));
        } else if (what == QLatin1String("drop")) {
            dropAtTheEnd(field, argument);
        } else if (what == QLatin1String("insert")) {
            reader->editableTextInterface()->insertText(int(field->text().size()), argument);
        } else if (what == QLatin1String("set")) {
            reader->setText(QAccessible::Value, argument);
        } else if (what == QLatin1String("page")) {
            // Showing a page that is already in front runs nothing, so the test has to leave page
            // 0 and come back. The field is focused again afterwards for the keys that may follow.
            showPage(form, 1);
            showPage(form, 0);
            field->setFocus();
        } else {
            // A misspelt step fails the row at once instead of passing as a step without effect.
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
        }
        // "undo=" demands an empty field, while a bare "left" carries no equals sign and checks
        // nothing.
        if (step.contains(u'='))
            QVERIFY2(field->text() == step.section(u'=', 1),
                     qPrintable(step + QStringLiteral(": ") + field->text()));
        // The menu's Geri Al is enabled exactly when there is something to undo.
        std::unique_ptr<QMenu> menu(app::createValueMenu(*form.Edit1));
        // The menu is built anew after each step, so its entry reflects the field's state at this
        // moment and not that of an earlier step.
        QCOMPARE(menuAction(*menu, utf8("Geri Al"))->isEnabled(), form.Edit1->canUndo());
    }
    QCOMPARE(form.Edit1->canUndo(), canUndo);
    // No action a reader may take on the field undoes anything.
    const QString before = field->text();
    // The actions are taken from the interface's own list, so one that is added later is tried as
    // well.
    for (const QString& name : reader->actionInterface()->actionNames())
        reader->actionInterface()->doAction(name);
    QCOMPARE(field->text(), before);
}

void FormBehaviourTest::composedTextPassesTheKeyFilter_data()
{
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("text");

    // "47" is in the field; then what a dead key, the Compose key or an input method hands over.
    QTest::newRow("dead circumflex 1") << "^" << utf8("¹") << "47";
    QTest::newRow("compose 1 2") << "" << utf8("½") << "47";
    QTest::newRow("dead acute e") << utf8("´") << utf8("é") << "47";
    QTest::newRow("a digit") << ""
                             << "0"
                             << "470";
    // The committed text is filtered character by character and not refused as a whole: 1 and 2
    // pass and the a is dropped, so 47 becomes 4712.
    QTest::newRow("digits and letters") << ""
                                        << "1a2"
                                        << "4712";
    // While composition is still under way there is no committed character, so the field keeps 47
    // and the filter does not run.
    QTest::newRow("nothing yet") << "^"
                                 << ""
                                 << "47";
}

void FormBehaviourTest::composedTextPassesTheKeyFilter()
{
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, text);

    ShownForm shown;
    TForm1& form = *shown.form;
    typeInto(form.Edit1, QStringLiteral("47"));
    // The two typed digits have been through the filter already, so their runs are taken off. The
    // expected increase is counted in code points: "1a2" adds three runs, though just two
    // characters enter the field.
    const int filtered = shown.run("Edit1KeyPress");
    // The first event carries only the text being composed, which must not become part of the
    // field's text. The second carries the commit and, having no composing text, ends the
    // composition.
    QInputMethodEvent composing(preedit, {});
    QApplication::sendEvent(form.Edit1, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(commit);
    QApplication::sendEvent(form.Edit1, &committed);
    QCOMPARE(form.Edit1->text(), text);
    // Each composed character went through the key filter, as a typed one does.
    QCOMPARE(shown.run("Edit1KeyPress"), filtered + int(commit.toStdU32String().size()));
}

void FormBehaviourTest::dropsAreCutToWhatFits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("action"); // what the drag source is told

    // The helper asks for a move, but four of the twelve characters are left out. The source is
    // told copy and so does not delete what the field did not take.
    QTest::newRow("twelve characters") << ""
                                       << "123456789012"
                                       << "12345678" << int(Qt::CopyAction);
    QTest::newRow("a NUL") << "" << (QStringLiteral("47") + QChar(0) + QStringLiteral("12")) << "47"
                           << int(Qt::CopyAction);
    QTest::newRow("two lines") << ""
                               << "47\r\n11"
                               << "47" << int(Qt::CopyAction);
    // The 8 takes the last free place and the flag behind it is left out whole.
    QTest::newRow("flag past the limit") << "1234567" << utf8("8🇹🇷") << "12345678" << int(Qt::CopyAction);
    // Nothing at all was taken, so the source is told that the drop was ignored.
    QTest::newRow("into a full field") << "12345678"
                                       << "9"
                                       << "12345678" << int(Qt::IgnoreAction);
}

void FormBehaviourTest::dropsAreCutToWhatFits()
{
    QFETCH(QString, start);
    QFETCH(QString, dropped);
    QFETCH(QString, text);
    QFETCH(int, action);

    ShownForm shown;
    TForm1& form = *shown.form;
    typeInto(form.Edit1, start);
    const Qt::DropAction told = dropAtTheEnd(form.Edit1, dropped);
    QCOMPARE(form.Edit1->text(), text);
    // Never a move for text that was not taken: the source keeps it.
    QCOMPARE(int(told), action);
}

void FormBehaviourTest::aDropThatFitsGoesInWhole()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    QMimeData data;
    data.setText(QStringLiteral("4,7k"));
    const QPoint at = form.Edit1->rect().center();
    // This source offers only a copy, so the action is not in question here. The field is empty,
    // and a drop at its centre puts the text at the start.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.Edit1, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.Edit1, &drop);
    QCOMPARE(form.Edit1->text(), QStringLiteral("4,7k")); // unfiltered, as a paste
    QVERIFY(drop.isAccepted());
}

void FormBehaviourTest::readBackFollowsWithinAFrame()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    QTest::qWait(100); // let every polling timer fall asleep
    // The timer has to be asleep before the key is pressed. Otherwise finding it awake afterwards
    // would not prove that the key woke it.
    QVERIFY(form.Timer2->sleeping());
    typeInto(form.Edit1, QStringLiteral("5"));
    // The key woke the read-back's timer, due within a frame; the value follows it.
    QVERIFY(!form.Timer2->sleeping());
    QVERIFY(form.Timer2->delayMs() <= app::MessageTimer::kFrameMs);
    // The label is still empty right after the key, which shows that the value arrives through the
    // timer and not from the key's own handling.
    QCOMPARE(form.ohhm->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(form.ohhm->text(), QStringLiteral("5 ohm"), 2000);
}

void FormBehaviourTest::toleranceResetOnEveryValueChange()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    typeInto(form.Edit1, QStringLiteral("4"));
    // The field goes from 4 to empty. That clears the tolerance label, stops Timer1 and hides the
    // fourth panel, all without waiting for a timer.
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    QCOMPARE(form.renk4->text(), QString());
    QVERIFY(!form.Timer1->enabled());
    QVERIFY(form.Panel4->isHidden());

    // The field is still empty, and a choice names and colours the tolerance band all the same.
    // Entry 7 of the selector is silver.
    choose(form.ComboBox1, 7);
    QCOMPARE(form.renk4->text(), utf8("Gümüş")); // at once, through the selector's change
    QCOMPARE(form.Panel4->colour(), colourOf("Gümüş"));

    QTest::keyClick(form.Edit1, Qt::Key_2);
    // A new value discards the choice: the selector goes back from 7 to 6, gold, and the label
    // follows it.
    QCOMPARE(form.ComboBox1->currentIndex(), 6);
    QCOMPARE(form.renk4->text(), utf8("Altın"));
    QVERIFY(form.Timer1->enabled());
    QVERIFY(form.Panel4->isVisible());
}

void FormBehaviourTest::fiveBandKeepsTheToleranceChoice()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    showPage(form, 1);
    // The choice comes before any value is typed, so the test sees whether typing, clearing and
    // typing again leave it alone. On the four-band page the same keys would put it back to 6.
    choose(form.Combobox2, 7);
    typeInto(form.ohm2, QStringLiteral("47"));
    form.ohm2->clear();
    QVERIFY(form.label14->text().isEmpty());
    QTest::keyClicks(form.ohm2, QStringLiteral("3"));
    QVERIFY(form.Panel9->isVisible());
    QCOMPARE(form.Panel9->colour(), colourOf("Gümüş"));
    // The panel returns in the chosen silver, but the label emptied by the clearing stays empty.
    // The two do not move together on this page.
    QVERIFY(form.label14->text().isEmpty());
    QCOMPARE(form.Combobox2->currentIndex(), 7);
    // The page shown anew names the colour again.
    showPage(form, 0);
    showPage(form, 1);
    QCOMPARE(form.label14->text(), utf8("Gümüş"));
}

void FormBehaviourTest::pageSwitches_data()
{
    QTest::addColumn<QString>("edit1");
    QTest::addColumn<QString>("ohm2");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("handlers"); // what the switch runs, in no particular order
    QTest::addColumn<bool>("timer1");

    // The switch runs the new page's show handler, and the change handler as well because clearing
    // Edit1 changes its text. Emptying Edit1 also stops Timer1, so the last column is false.
    QTest::newRow("47 to five-band") << "47"
                                     << "" << 1 << QStringList{"bsSkinTabSheet2Show", "Edit1Change"} << false;
    // An empty field is not changed by being cleared, so no change handler runs and Timer1 stays
    // enabled.
    QTest::newRow("empty to five-band") << ""
                                        << "" << 1 << QStringList{"bsSkinTabSheet2Show"} << true;
    // It is the other field that is cleared here. Edit1 had no text to lose, so Timer1 is still
    // running.
    QTest::newRow("470 five-band to four-band")
        << ""
        << "470" << 0 << QStringList{"bsSkinTabSheet1Show", "Ohm2Change"} << true;
    QTest::newRow("47 to about") << "47"
                                 << "" << 2 << QStringList{"bsSkinTabSheet3Show", "Edit1Change"} << false;
    QTest::newRow("470 to about") << ""
                                  << "470" << 2 << QStringList{"bsSkinTabSheet3Show", "Ohm2Change"} << true;
    QTest::newRow("empty to about") << ""
                                    << "" << 2 << QStringList{"bsSkinTabSheet3Show"} << true;
}

void FormBehaviourTest::pageSwitches()
{
    QFETCH(QString, edit1);
    QFETCH(QString, ohm2);
    QFETCH(int, page);
    QFETCH(QStringList, handlers);
    QFETCH(bool, timer1);

    ShownForm shown;
    TForm1& form = *shown.form;
    // A row fills one of the two value columns at most. A switch of pages clears the fields, so a
    // value has to be typed on its own page, just before the switch under test.
    if (!ohm2.isEmpty()) {
        showPage(form, 1);
        typeInto(form.ohm2, ohm2);
    }
    if (!edit1.isEmpty())
        typeInto(form.Edit1, edit1);
    // Typing and the first switch have run handlers too. They are dropped here so that the list
    // below holds just the runs of the switch under test.
    shown.resetRuns();

    showPage(form, page);
    QCOMPARE(form.bsSkinPageControl1->currentIndex(), page);
    QStringList ran;
    // A handler that ran twice is listed twice, so the comparison also catches one run too many.
    // Both lists are sorted because the order of the handlers is not laid down.
    for (const auto& [handler, count] : shown.runs)
        for (int i = 0; i < count; ++i)
            ran << QString::fromStdString(handler);
    // Showing the four-band page applies its tolerance band through the selector's handler's
    // code, not through the selector's event.
    ran.sort();
    handlers.sort();
    QCOMPARE(ran, handlers);

    // At most one value field holds text: the one on the page in front, which is empty.
    QVERIFY(form.Edit1->text().isEmpty());
    QVERIFY(form.ohm2->text().isEmpty());
    QCOMPARE(form.Timer1->enabled(), timer1);
    if (page != 0)
        for (auto* panel : {form.Panel1, form.Panel2, form.Panel3, form.Panel4})
            QVERIFY(panel->isHidden());
    if (page != 1)
        for (auto* panel : {form.Panel5, form.Panel6, form.Panel7, form.Panel8, form.Panel9})
            QVERIFY(panel->isHidden());
    if (page == 0)
        QCOMPARE(form.renk4->text(), utf8("Altın"));
    if (page == 1)
        QCOMPARE(form.label14->text(), utf8("Altın"));
    // The read-back labels are cleared by polling timers and not by the switch itself, so they are
    // waited for, unlike the fields and panels above.
    QTRY_VERIFY(form.ohhm->text().isEmpty());
    QTRY_VERIFY(form.label13->text().isEmpty());
    QCOMPARE(form.Label1->text(), utf8("Kelmorantiso, 2026"));
}

void FormBehaviourTest::clickOnTheTabInFrontRunsNothing()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    showPage(form, 1);
    shown.resetRuns();
    showPage(form, 1);
    QTest::keyClick(form.bsSkinPageControl1->tabBar(), Qt::Key_Tab, Qt::ControlModifier); // to the about page
    QCOMPARE(form.bsSkinPageControl1->currentIndex(), 2);
    // The whole map is compared, so a run caused by showing page 1 a second time would show up as
    // an extra entry.
    QCOMPARE(shown.runs, (std::map<std::string, int>{{"bsSkinTabSheet3Show", 1}}));
}

void FormBehaviourTest::ctrlTabTurnsThePageFromEveryControl_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("back"); // Ctrl+Shift+Tab
    QTest::addColumn<QString>("shown");

    const auto row = [](const char* name, int page, const char* control, bool back, const char* shown) {
        QTest::newRow(name) << page << QString::fromLatin1(control) << back << QString::fromLatin1(shown);
    };
    row("Edit1 forward", 0, "Edit1", false, "bsSkinTabSheet2Show");
    // Going back from the first page wraps round to the last one.
    row("Edit1 back", 0, "Edit1", true, "bsSkinTabSheet3Show");
    row("ComboBox1 forward", 0, "ComboBox1", false, "bsSkinTabSheet2Show");
    row("ComboBox1 back", 0, "ComboBox1", true, "bsSkinTabSheet3Show");
    row("ohm2 forward", 1, "ohm2", false, "bsSkinTabSheet3Show");
    row("ohm2 back", 1, "ohm2", true, "bsSkinTabSheet1Show");
    row("Combobox2 forward", 1, "Combobox2", false, "bsSkinTabSheet3Show");
    row("Combobox2 back", 1, "Combobox2", true, "bsSkinTabSheet1Show");
    // This is the object name Qt itself gives the tab bar inside a QTabWidget, so findChild()
    // reaches it like any named control.
    row("tab strip forward", 0, "qt_tabwidget_tabbar", false, "bsSkinTabSheet2Show");
}

void FormBehaviourTest::ctrlTabTurnsThePageFromEveryControl()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(bool, back);
    QFETCH(QString, shown);

    ShownForm fixture;
    TForm1& form = *fixture.form;
    showPage(form, page);
    auto* widget = form.findChild<QWidget*>(control);
    QVERIFY(widget);
    widget->setFocus();
    fixture.resetRuns();
    // Qt reports Tab with Shift held as a key of its own, Backtab, so the backward case needs
    // another key and not just another modifier.
    if (back)
        QTest::keyClick(widget, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(widget, Qt::Key_Tab, Qt::ControlModifier);
    // With three pages, two steps forward are one step back: from page 0, (0 + 2) % 3 is 2, and
    // from page 1 it is 0. Adding 2 avoids the negative remainder that subtracting 1 from 0 would
    // give.
    QCOMPARE(form.bsSkinPageControl1->currentIndex(), (page + (back ? 2 : 1)) % 3);
    QCOMPARE(fixture.run(qPrintable(shown)), 1);
    // The selectors kept their choice: the key searched nothing.
    QCOMPARE(form.ComboBox1->currentIndex(), 6);
    QCOMPARE(form.Combobox2->currentIndex(), 6);
}

void FormBehaviourTest::wheelChangesASelectorOnlyWithFocus_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("notch"); // angle delta: negative turns the wheel down
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("renk4");

    // One notch of a usual wheel is 120, in eighths of a degree. Without focus the selector stays
    // at 6, its starting choice.
    QTest::newRow("down, without focus") << false << -120 << 6 << utf8("Altın");
    QTest::newRow("up, without focus") << false << 120 << 6 << utf8("Altın");
    // Turning down moves to the next entry, from 6 to 7, and turning up to the one before, 5.
    QTest::newRow("down, with focus") << true << -120 << 7 << utf8("Gümüş");
    QTest::newRow("up, with focus") << true << 120 << 5 << utf8("Kırmızı");
}

void FormBehaviourTest::wheelChangesASelectorOnlyWithFocus()
{
    QFETCH(bool, focused);
    QFETCH(int, notch);
    QFETCH(int, index);
    QFETCH(QString, renk4);

    ShownForm shown;
    TForm1& form = *shown.form;
    form.activateWindow();
    // A widget has the focus only while its window is the active one, and activation may take a
    // moment, so it is awaited before the focus is relied on.
    QTRY_VERIFY(form.isActiveWindow());
    typeInto(form.Edit1, QStringLiteral("47"));
    if (focused)
        form.ComboBox1->setFocus();
    QTRY_COMPARE(form.ComboBox1->hasFocus(), focused);
    const QPointF at = QRectF(form.ComboBox1->rect()).center();
    QWheelEvent wheel(at, form.ComboBox1->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.ComboBox1, &wheel);
    // Nor does the wheel give the focus, as the window system's wheel would for WheelFocus.
    QVERIFY((form.ComboBox1->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);
    QCOMPARE(wheel.isAccepted(), focused); // without focus it goes on to the page
    QCOMPARE(form.ComboBox1->currentIndex(), index);
    QCOMPARE(form.renk4->text(), renk4);
    QCOMPARE(form.ComboBox1->hasFocus(), focused);
}

void FormBehaviourTest::restoringFromMinimisedShowsNoPage()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    // Showing the form for the first time may have run handlers. They are discarded, so anything
    // recorded later comes from minimising, restoring, hiding or showing it.
    shown.resetRuns();
    form.showMinimized();
    QTest::qWait(20);
    form.showNormal();
    QTest::qWait(20);
    // Hiding and showing the window also sends show events to the page in front, as restoring
    // does, but no page was chosen. A show handler run here would clear the value the user had
    // typed.
    form.hide();
    form.show();
    QTest::qWait(20);
    QVERIFY(shown.runs.empty());
}

void FormBehaviourTest::aboutPageShowsTheComputerName_data()
{
    QTest::addColumn<QStringList>("names"); // one query per showing; "-" for a failed query
    QTest::addColumn<QString>("shown");

    QTest::newRow("name") << QStringList{"atolye-pc"} << "atolye-pc";
    // Fifteen characters are the longest name shown. The next row has one more and gives an empty
    // label, not a shortened name.
    QTest::newRow("fifteen characters") << QStringList{"abcdefghijklmno"} << "abcdefghijklmno";
    QTest::newRow("sixteen characters") << QStringList{"abcdefghijklmnop"} << "";
    QTest::newRow("failed") << QStringList{"-"} << "";
    QTest::newRow("failed, then found") << QStringList{"-", "ofis"} << "ofis";
    // A failed or overlong answer does not wipe the label: the last good name stays.
    QTest::newRow("found, then failed") << QStringList{"ofis", "-"} << "ofis";
    QTest::newRow("found, then too long") << QStringList{"ofis", "bir-cok-uzun-bilgisayar"} << "ofis";
    QTest::newRow("markup stays text") << QStringList{"<b>x</b>"} << "<b>x</b>";
}

void FormBehaviourTest::aboutPageShowsTheComputerName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, shown);

    ShownForm fixture;
    TForm1& form = *fixture.form;
    for (const QString& name : names) {
        // An empty optional stands for a query that failed, as opposed to a name that is an empty
        // string.
        fixture.computerName = name == "-" ? std::nullopt : std::optional(name.toStdString());
        showPage(form, 2);
        // The page has to be left before it can be shown again, since showing the page in front
        // runs nothing and would make no new query.
        showPage(form, 0);
    }
    QCOMPARE(form.Label17->text(), shown);
    QCOMPARE(form.Label17->textFormat(), Qt::PlainText);
}

void FormBehaviourTest::linkOpensTheWebPageOnce_data()
{
    QTest::addColumn<QString>("clicks"); // c: a click, d: a double-click
    QTest::addColumn<int>("opened");

    QTest::newRow("click") << "c" << 1;
    QTest::newRow("double-click") << "d" << 1;
    // The click after a double-click counts again, so what is swallowed is the second press of the
    // double-click and not whatever click comes next.
    QTest::newRow("double-click, then click") << "dc" << 2;
}

void FormBehaviourTest::linkOpensTheWebPageOnce()
{
    QFETCH(QString, clicks);
    QFETCH(int, opened);

    ShownForm shown;
    TForm1& form = *shown.form;
    showPage(form, 2);
    const QString caption = form.windowTitle();
    const QPoint centre = form.Label16->rect().center();
    for (QChar click : clicks) {
        if (click == u'd') {
            // As the window system reports one: a click, then the double-click event in place of
            // the second press, then its release.
            QTest::mouseClick(form.Label16, Qt::LeftButton, {}, centre);
            QTest::mouseDClick(form.Label16, Qt::LeftButton, {}, centre);
            QTest::mouseRelease(form.Label16, Qt::LeftButton, {}, centre);
        } else {
            QTest::mouseClick(form.Label16, Qt::LeftButton, {}, centre);
        }
    }
    // This count also guards the element access below, as a failed comparison ends the test here.
    QCOMPARE(shown.opened.size(), std::size_t(opened));
    QCOMPARE(shown.opened[0].scheme(), QStringLiteral("https"));
    QCOMPARE(shown.opened[0].host(), form.Label16->text());
    QCOMPARE(form.bsSkinPageControl1->currentIndex(), 2);
    QCOMPARE(form.Label16->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(form.Label16->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(form.Label16->font().underline());
    QCOMPARE(form.windowTitle(), caption);
}

void FormBehaviourTest::marqueeTurnsByWholeLetters()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    // With the timer stopped, the title turns only when the test calls the handler itself, and the
    // number of turns is exact.
    form.Timer3->setEnabled(false);
    const QString start = form.windowTitle();
    QString expected = start;
    for (int i = 1; i <= start.size(); ++i) {
        form.handlers().Timer3Timer();
        expected = expected.mid(1) + expected.left(1);
        QCOMPARE(form.windowTitle(), expected);
        // The title has to be back at its start after as many turns as it has characters, and not
        // at any turn before.
        QCOMPARE(form.windowTitle() == start, i == start.size());
    }
    form.setWindowTitle(QStringLiteral("ABC "));
    for (const char* step : {"BC A", "C AB", " ABC", "ABC "}) {
        form.handlers().Timer3Timer();
        QCOMPARE(form.windowTitle(), QString::fromLatin1(step));
    }
    // A title of one letter turns into itself, the shortest case there is to turn.
    form.setWindowTitle(QStringLiteral("A"));
    form.handlers().Timer3Timer();
    QCOMPARE(form.windowTitle(), QStringLiteral("A"));
    // The emoji takes two UTF-16 units. Moving one unit would tear it apart, so a turn has to
    // carry the whole pair behind the ç.
    form.setWindowTitle(utf8("😀ç"));
    form.handlers().Timer3Timer();
    QCOMPARE(form.windowTitle(), utf8("ç😀"));
}

void FormBehaviourTest::marqueeRunsEveryHalfSecond()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    const QString start = form.windowTitle();
    QTest::qWait(1100);
    // Turned by whole characters, once or a few times: the exact count depends on the load.
    const QString after = form.windowTitle();
    bool rotated = false;
    // The count starts at 1, so a title that never turned fails. Up to four turns are accepted,
    // though about two fall into 1100 milliseconds.
    for (int k = 1; k <= 4; ++k)
        rotated = rotated || after == start.mid(k) + start.left(k);
    QVERIFY2(rotated, qPrintable(after));
}

void FormBehaviourTest::labelsShowPlainText()
{
    TForm1 form;
    // A QLabel guesses the format by default and would render text that looks like markup. The
    // search goes through all levels of the window, so labels inside frames and pages are
    // included.
    for (QLabel* label : form.findChildren<QLabel*>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
}

void FormBehaviourTest::errorsShowOneBoxAndTheProgramGoesOn()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    // The query is made when the about page is shown, so the error arises in that page's show
    // handler.
    shown.nameQueryThrows = true;
    showPage(form, 2);
    const QList<QMessageBox*> boxes = errorBoxes(form);
    QCOMPARE(boxes.size(), 1);
    QMessageBox* box = boxes[0];
    QCOMPARE(box->windowTitle(), QStringLiteral("Zerelvo v" ZERELVO_VERSION));
    // A Turkish sentence first, the technical text after it.
    QCOMPARE(box->text(), utf8("Beklenmeyen bir hata oluştu. Zerelvo çalışmaya devam ediyor.\n\n"
                               "Bilgisayarın adı okunamadı"));
    // A second error while the box is open goes to standard error, not into a new box.
    showPage(form, 0);
    // Leaving the page and coming back runs the query a second time, and it throws again while the
    // first box is still open.
    showPage(form, 2);
    QCOMPARE(errorBoxes(form).size(), 1);
    // The box stands beside the window: the title turns and the read-back follows meanwhile.
    const QString title = form.windowTitle();
    // The title can turn only if the event loop keeps serving the window's timers, so waiting for
    // it shows that the open box does not block them.
    QTRY_VERIFY(form.windowTitle() != title);
    box->accept();
    // The box's disappearance is waited for, as it may need the event loop. From here on the
    // pointer to it must not be used.
    QTRY_COMPARE(errorBoxes(form).size(), 0);
    // The program goes on.
    shown.nameQueryThrows = false;
    showPage(form, 0);
    // A full round from key to read-back shows that handlers and timers still work after two
    // errors.
    typeInto(form.Edit1, QStringLiteral("47"));
    QTRY_COMPARE(form.ohhm->text(), QStringLiteral("47 ohm"));
}

void FormBehaviourTest::pollingTimersSleepWhileNothingChanges()
{
    ShownForm shown;
    TForm1& form = *shown.form;
    typeInto(form.Edit1, QStringLiteral("47"));
    // The timers go to sleep only after they have caught up with the new value, so this is awaited
    // before the ticks are counted.
    QTRY_VERIFY(form.Timer1->sleeping() && form.Timer2->sleeping() && form.Timer4->sleeping());
    const auto ticks = form.Timer2->ticks();
    QTest::qWait(200);
    // An equal count after 200 milliseconds means that the timer did not run at all in that time,
    // not merely that its runs changed nothing.
    QCOMPARE(form.Timer2->ticks(), ticks);
    QCOMPARE(form.ohhm->text(), QStringLiteral("47 ohm"));
    // Any real change wakes them; a write of what is there already does not.
    form.Edit1->setText(QStringLiteral("47"));
    QTest::qWait(50);
    QCOMPARE(form.Timer2->ticks(), ticks);
    // A digit that alters the text wakes the timer again. Without this last check, a timer that
    // never woke up would pass the test.
    QTest::keyClick(form.Edit1, Qt::Key_0);
    QTRY_COMPARE(form.ohhm->text(), QStringLiteral("470 ohm"));
}

// The macro supplies main() with an application object and runs the slots. The class with Q_OBJECT
// is declared in this source file, so its moc output has to be included after it, or the link
// fails for want of the meta-object.
QTEST_MAIN(FormBehaviourTest)
#include "form_behaviour_test.moc"
