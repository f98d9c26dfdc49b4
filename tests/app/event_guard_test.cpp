// An error that escapes the program's code anywhere on the road from the event loop, not only
// in a handler, is shown and the program goes on: a paste of a huge clipboard that runs out of
// memory must not end it.

#include "app/application.h"

#include <QTest>
#include <QWidget>

#include <new>
#include <stdexcept>

namespace {

// A widget whose key handling fails, as a paste that runs out of memory would.
class Failing final : public QWidget {
public:
    bool outOfMemory = true;

protected:
    void keyPressEvent(QKeyEvent*) override
    {
        if (outOfMemory)
            throw std::bad_alloc();
        throw std::runtime_error("bozuk");
    }
};

} // namespace

class EventGuardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void errorsOffTheHandlersAreShownAndTheProgramGoesOn_data()
    {
        QTest::addColumn<bool>("outOfMemory");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("out of memory")
            << true << QStringLiteral("Bellek yetmedi. Zerelvo çalışmaya devam ediyor.");
        QTest::newRow("another error")
            << false << QStringLiteral("Beklenmeyen bir hata oluştu. Zerelvo çalışmaya devam ediyor.");
    }

    void errorsOffTheHandlersAreShownAndTheProgramGoesOn()
    {
        QFETCH(bool, outOfMemory);
        QFETCH(QString, sentence);
        QStringList shown;
        app::Application::setErrorReporter([&](std::string_view s, std::string_view) {
            shown << QString::fromUtf8(s.data(), qsizetype(s.size()));
        });
        Failing widget;
        widget.outOfMemory = outOfMemory;
        QTest::keyClick(&widget, Qt::Key_4);
        QTest::keyClick(&widget, Qt::Key_7);
        QCOMPARE(shown, QStringList({sentence, sentence}));
        app::Application::setErrorReporter({});
    }
};

int main(int argc, char** argv)
{
    app::Application application(argc, argv);
    EventGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "event_guard_test.moc"
