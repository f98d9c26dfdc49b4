#include "app/key_filter.h"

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
        QCOMPARE(app::passesKeyFilter(char32_t(character)), passes);
    }

    void deleteTypesNothing()
    {
        // X11 reports DEL as the text of the Delete key; it must still delete, unfiltered.
        QVERIFY(app::typedCharacters(U"\x7f").empty());
        QVERIFY(app::typedCharacters(U"").empty());
        QCOMPARE(app::typedCharacters(U"4"), std::u32string(U"4"));
        QCOMPARE(app::typedCharacters(U"\b"), std::u32string(U"\b"));
    }
};

QTEST_APPLESS_MAIN(KeyFilterTest)
#include "key_filter_test.moc"
