/*
 * Table-driven checks of the plain functions that decide what a key press or a paste may put into
 * a field. Qt Test runs each slot once for every row that its "_data" twin adds, and QFETCH reads
 * the columns back by name and type, so both halves must agree. keystroke() turns a press into
 * typed characters, passesKeyFilter() judges one character, and fittingPaste() cuts a paste to the
 * room left. The functions take values and not widgets, so no window is involved.
 */
#include "form/value_rules.h"

#include <QTest>

class KeyFilterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filter_data()
    {
        QTest::addColumn<uint>("character");
        QTest::addColumn<bool>("passes");
        for (char c = '0'; c <= '9'; ++c)
            QTest::newRow(QByteArray(1, c).constData()) << uint(c) << true;
        QTest::newRow("backspace") << uint(8) << true;
        // Control characters are listed under the shortcut that types them: Ctrl+V gives 0x16, the
        // low five bits of 'v' (0x76). The last three rows look like digits but lie outside '0' to
        // '9', so a Unicode-wide digit test would not do for the filter.
        const struct {
            const char* name;
            char32_t c;
        } swallowed[] = {
            {"a", U'a'},
            {"ç", U'ç'},
            {"blank", U' '},
            {"comma", U','},
            {"point", U'.'},
            {"minus", U'-'},
            {"plus", U'+'},
            {"enter", U'\r'},
            {"escape", U'\x1b'},
            {"ctrl+a", U'\x01'},
            {"ctrl+c", U'\x03'},
            {"ctrl+v", U'\x16'},
            {"ctrl+x", U'\x18'},
            {"ctrl+z", U'\x1a'},
            {"tab", U'\t'},
            {"nul", U'\0'},
            {"arabic-indic three", U'٣'},
            {"fullwidth one", U'１'},
            {"superscript two", U'²'},
        };
        for (const auto& s : swallowed)
            QTest::newRow(s.name) << uint(s.c) << false;
    }

    void filter()
    {
        QFETCH(uint, character);
        QFETCH(bool, passes);
        QCOMPARE(form::passesKeyFilter(char32_t(character)), passes);
    }

    // What a key press types, as the platform (X11, or QTest) reports it.
    void keystrokes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("edits");
        QTest::addColumn<bool>("turnsPage");

        using form::Key;
        // No row both types and edits: a press yields characters, or edits with none, or, as with
        // alt+4, does neither. turnsPage defaults to false, so only the rows that turn a page name
        // it.
        const auto row = [](const char* name, Key key, bool ctrl, bool alt, const char* text,
                            const char* typed, bool edits, bool turnsPage = false) {
            QTest::newRow(name) << int(key) << ctrl << alt << QString::fromUtf8(text)
                                << QString::fromUtf8(typed) << edits << turnsPage;
        };
        row("digit", Key::Other, false, false, "4", "4", false);
        row("backspace", Key::Backspace, false, false, "\b", "\b", false);
        // X11 reports DEL as the text of the Delete key; it must still delete, unfiltered.
        row("delete", Key::Delete, false, false, "\x7f", "", true);
        row("arrow", Key::Other, false, false, "", "", true);
        row("shift+insert", Key::Other, false, false, "", "", true);
        row("ctrl+insert", Key::Other, true, false, "", "", true);
        // The same press may arrive as the control character or as the plain letter. Both must
        // come out as 0x08, which filter_data() lists as passing.
        row("ctrl+h as X11 reports it", Key::Other, true, false, "\b", "\b", false);
        row("ctrl+h as QTest reports it", Key::Other, true, false, "h", "\b", false);
        row("ctrl+v", Key::Other, true, false, "v", "\x16", false);
        row("ctrl+shift+v", Key::Other, true, false, "V", "\x16", false);
        row("ctrl+backspace", Key::Backspace, true, false, "\b", "\x7f", false);
        row("ctrl+delete", Key::Delete, true, false, "\x7f", "\x7f", false);
        row("ctrl+4", Key::Other, true, false, "4", "", true);
        row("alt+4", Key::Other, false, true, "4", "", false);
        row("alt+left", Key::Other, false, true, "", "", true);
        // KeyPress is given no Shift state, so these two presses differ only in their text, and
        // both must turn the page. A plain Tab must not.
        row("ctrl+tab", Key::Tab, true, false, "\t", "", true, true);
        row("ctrl+shift+tab", Key::Tab, true, false, "", "", true, true);
        row("tab", Key::Tab, false, false, "\t", "", true);
    }

    void keystrokes()
    {
        QFETCH(int, key);
        QFETCH(bool, ctrl);
        QFETCH(bool, alt);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(bool, edits);
        QFETCH(bool, turnsPage);
        const std::u32string keyText = text.toStdU32String();
        const form::KeyPress press{form::Key(key), ctrl, alt, keyText};
        const form::Keystroke stroke = form::keystroke(press);
        QCOMPARE(QString::fromStdU32String(stroke.typed), typed);
        QCOMPARE(stroke.edits, edits);
        QCOMPARE(form::turnsPage(press), turnsPage);
    }

    // The part of a paste that fits, cut between characters.
    void fittingPaste_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("fitting");

        const auto row = [](const char* pasted, int room, const char* fitting) {
            QTest::newRow(qPrintable(QStringLiteral("%1 into %2").arg(QString::fromUtf8(pasted)).arg(room)))
                << QString::fromUtf8(pasted) << room << QString::fromUtf8(fitting);
        };
        row("123456789012", 8, "12345678");
        // Only length counts here: the comma and the letter stay, though the key filter refuses a
        // comma.
        row("4,7k", 8, "4,7k");
        // Room is counted in code points. This text has 5 of them but 9 UTF-16 units and 17 UTF-8
        // bytes, so counting either of those against 8 would cut it.
        row("1😀😀😀😀", 8, "1😀😀😀😀");
        row("😀😀😀😀😀😀😀😀😀", 8, "😀😀😀😀😀😀😀😀");
        row("😀😀😀", 2, "😀😀");
        // Each of these letters takes two bytes in UTF-8, so room for 3 keeps 6 of the 8 bytes.
        row("çğış", 3, "çğı");
        row("47", 0, "");
        row("", 8, "");
    }

    void fittingPaste()
    {
        QFETCH(QString, pasted);
        QFETCH(int, room);
        QFETCH(QString, fitting);
        // The result is a string_view, so the text it is cut from is a named local that outlives
        // the comparison.
        const std::string utf8 = pasted.toStdString();
        const std::string_view cut = form::fittingPaste(utf8, std::size_t(room));
        QCOMPARE(QString::fromUtf8(cut.data(), qsizetype(cut.size())), fitting);
    }
};

QTEST_APPLESS_MAIN(KeyFilterTest)
#include "key_filter_test.moc"
