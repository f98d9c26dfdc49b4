// An error that escapes the program's code anywhere on the way from the event loop, not only
// in a handler, goes to the window's error reporter and the program goes on: a paste of a huge
// clipboard that runs out of memory must not end it. Without a window, the reporter's line is
// written to standard error.

#include "app/application.h"
#include "form/errors.h"
#include "zerelvo/version.h"

#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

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

// What the reporter asked for: boxes opened and lines logged.
class Recorded final : public form::ErrorOutput {
public:
    void showBox(std::string_view, std::string_view text) override { boxes.emplace_back(text); }
    void log(std::string_view line) noexcept override { lines.emplace_back(line); }
    std::vector<std::string> boxes;
    std::vector<std::string> lines;
};

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

} // namespace

class EventGuardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void errorsOffTheHandlersAreShownAndTheProgramGoesOn_data()
    {
        QTest::addColumn<bool>("outOfMemory");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("line");
        QTest::newRow("out of memory")
            << true
            << QStringLiteral("Bellek yetmedi. Zerelvo çalışmaya devam ediyor.\n\n"
                              "std::bad_alloc")
            << QStringLiteral("Zerelvo v" ZERELVO_VERSION ": Bellek yetmedi. Zerelvo çalışmaya devam ediyor. "
                              "(std::bad_alloc)");
        QTest::newRow("another error")
            << false
            << QStringLiteral("Beklenmeyen bir hata oluştu. Zerelvo çalışmaya devam ediyor.\n\nbozuk")
            << QStringLiteral("Zerelvo v" ZERELVO_VERSION
                              ": Beklenmeyen bir hata oluştu. Zerelvo çalışmaya devam ediyor. (bozuk)");
    }

    void errorsOffTheHandlersAreShownAndTheProgramGoesOn()
    {
        QFETCH(bool, outOfMemory);
        QFETCH(QString, box);
        QFETCH(QString, line);
        auto& application = *static_cast<app::Application*>(QCoreApplication::instance());
        Recorded recorded;
        form::ErrorReporter reporter(recorded);
        application.guardWith(&reporter);
        Failing widget;
        widget.outOfMemory = outOfMemory;
        // One box at a time: the second error, while the box is open, is a line of the log.
        QTest::keyClick(&widget, Qt::Key_4);
        QTest::keyClick(&widget, Qt::Key_7);
        application.guardWith(nullptr);
        QCOMPARE(recorded.boxes.size(), std::size_t(1));
        QCOMPARE(fromUtf8(recorded.boxes[0]), box);
        QCOMPARE(recorded.lines.size(), std::size_t(1));
        QCOMPARE(fromUtf8(recorded.lines[0]), line);
        // Without a reporter, the same line goes to standard error, and the program goes on.
        QTemporaryFile standardError;
        QVERIFY(standardError.open());
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        dup2(standardError.handle(), STDERR_FILENO);
        QTest::keyClick(&widget, Qt::Key_1);
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        QVERIFY(standardError.seek(0));
        QCOMPARE(QString::fromUtf8(standardError.readAll()), line + u'\n');
    }
};

int main(int argc, char** argv)
{
    app::Application application(argc, argv);
    EventGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "event_guard_test.moc"
