// Without the Liberation fonts the window's fonts fall back to a sans-serif face, never a serif
// one, narrowed where a text would not fit: every frame's title fits its strip, and every label
// measured for its text, or of fixed size, keeps within the width the description gives it, so
// no prompt runs under its field and no heading into the band names. Run with a fontconfig
// that hides the Liberation fonts (tests/app/without_liberation.conf).

#include "form_fixture.h"

#include "form/window.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>

class FallbackFontTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        initApplication();
        QVERIFY2(!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")),
                 "the Liberation fonts are not hidden: run with without_liberation.conf");
    }

    void aSansSerifStandsIn()
    {
        app::TForm1 form;
        for (const QWidget* widget : std::initializer_list<const QWidget*>{
                 form.bsSkinStdLabel1, form.renk1, form.Edit1, form.bsSkinGroupBox5, form.Label16}) {
            const QString family = QFontInfo(widget->font()).family();
            QVERIFY2(!family.contains(QLatin1String("Serif"), Qt::CaseInsensitive) &&
                         !QFontDatabase::isFixedPitch(family),
                     qPrintable(widget->objectName() + QStringLiteral(": ") + family));
        }
    }

    void labelsKeepToTheirWidth_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text"); // written by the program; empty: the description's
        QTest::addColumn<int>("page");
        for (const form::Entry& entry : form::controls()) {
            if (entry.kind == form::Kind::Label && (entry.fixedSize || !entry.text.empty())) {
                const QString name = utf8(std::string(entry.name).c_str());
                QTest::newRow(qPrintable(name)) << name << QString() << 0;
            }
        }
        // The longest texts the program writes into fixed labels.
        QTest::newRow("ohhm, eight digits") << "ohhm"
                                            << "12345678" << 0;
        QTest::newRow("label13, eight digits") << "label13"
                                               << "12345678" << 1;
        QTest::newRow("Label17, a long computer name") << "Label17" << utf8("ŞİMŞEKÇİĞİMİZİNW") << 2;
    }

    void labelsKeepToTheirWidth()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(int, page);
        ShownForm shown;
        shown.computerName = "ŞİMŞEKÇİĞİMİZİN"; // fifteen wide letters
        app::TForm1& form = *shown.form;
        showPage(form, page);
        if (!text.isEmpty())
            typeInto(page == 0 ? static_cast<QWidget*>(form.Edit1) : form.ohm2, text);
        auto* shownLabel = form.findChild<QLabel*>(label);
        QVERIFY(shownLabel);
        if (!text.isEmpty())
            QTRY_VERIFY(!shownLabel->text().isEmpty());
        const form::Entry& entry = *form::find(label.toStdString());
        const QString where = label + QStringLiteral(": ") + shownLabel->text();
        QVERIFY2(shownLabel->sizeHint().width() <= entry.rect.width, qPrintable(where));
        QVERIFY2(shownLabel->x() >= entry.rect.left, qPrintable(where));
        QVERIFY2(shownLabel->geometry().right() < entry.rect.left + entry.rect.width, qPrintable(where));
    }

    void noTitleIsCutOff()
    {
        app::TForm1 form;
        for (const app::Frame* frame : form.findChildren<app::Frame*>()) {
            const int needed = QFontMetrics(frame->titleFont()).horizontalAdvance(frame->title());
            QVERIFY2(needed <= frame->titleRoom(),
                     qPrintable(frame->objectName() + QStringLiteral(": ") + QString::number(needed)));
        }
    }
};

QTEST_MAIN(FallbackFontTest)
#include "fallback_font_test.moc"
