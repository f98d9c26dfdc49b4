// Without the Liberation fonts the window's fonts fall back to a sans-serif face, never a serif
// one, and the result frame's title still fits its strip. Run with a fontconfig that hides
// the Liberation fonts (tests/app/without_liberation.conf).

#include "form_fixture.h"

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
