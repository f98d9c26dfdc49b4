/*
 * Checks how command-line arguments become an action, a refusal message and the argument list
 * handed on to Qt, and when a start counts as lacking a graphical session. The larger tests are
 * table driven: Qt Test runs a slot once for each row filled in by the slot of the same name
 * ending in `_data`. Columns are fetched by name, so their names and types must agree in both
 * slots.
 */
#include "app/command_line.h"
#include "zerelvo/version.h"

#include <QTest>

using Action = app::CommandLine::Action;
// Lets the enum travel in a QVariant, which addColumn and QFETCH rely on; it has to stand at
// namespace scope, before the class uses it.
Q_DECLARE_METATYPE(Action)

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("toolkit");

        // The tail shared by the refusals. Messages are compared whole, so a change of wording or
        // spacing there fails these rows.
        const QString hint = QStringLiteral(" (yardım için: zerelvo --help)");
        const QStringList bare{"zerelvo"};
        // Rows list only what the user types, since the program name is put in front here. The
        // defaults also assert something: a row that leaves them out expects an empty message and
        // an empty toolkit list, without even the program name, so Run rows must pass a list.
        auto row = [](const char* name, QStringList arguments, Action action, QString message = {},
                      QStringList toolkit = {}) {
            arguments.prepend(QStringLiteral("zerelvo"));
            QTest::newRow(name) << arguments << action << message << toolkit;
        };

        row("bare start", {}, Action::Run, {}, bare);
        row("--help", {"--help"}, Action::Help);
        row("-h", {"-h"}, Action::Help);
        row("--version", {"--version"}, Action::Version);
        row("-v", {"-v"}, Action::Version);
        // The version option comes first here, so the order typed does not decide.
        row("help wins over version", {"-v", "-h"}, Action::Help);
        // "xcb" has to be consumed as the option's value; taken alone it would be a stray argument
        // and the row a refusal.
        row("help after a platform option", {"-platform", "xcb", "--help"}, Action::Help);

        row("unknown long option", {"--foo"}, Action::Refuse, "zerelvo: bilinmeyen seçenek: --foo" + hint);
        row("unknown short option", {"-x"}, Action::Refuse, "zerelvo: bilinmeyen seçenek: -x" + hint);
        // The message names the option without its "=3".
        row("unknown option with a value", {"--foo=3"}, Action::Refuse,
            "zerelvo: bilinmeyen seçenek: --foo" + hint);
        row("short options are not bundled", {"-hv"}, Action::Refuse,
            "zerelvo: bilinmeyen seçenek: -hv" + hint);
        // A refusal outranks help, even when the help option comes first.
        row("unknown option beside help", {"--help", "--foo"}, Action::Refuse,
            "zerelvo: bilinmeyen seçenek: --foo" + hint);
        row("stray argument", {"47"}, Action::Refuse, "zerelvo: beklenmeyen argüman: 47" + hint);
        // After "--" even "-h" is a plain argument, so it is refused as stray instead of showing
        // help.
        row("stray argument after --", {"--", "-h"}, Action::Refuse,
            "zerelvo: beklenmeyen argüman: -h" + hint);
        row("platform without its value", {"-platform"}, Action::Refuse,
            "zerelvo: -platform seçeneği bir değer ister" + hint);
        row("help with a value", {"--help=1"}, Action::Refuse, "zerelvo: --help seçeneği değer almaz" + hint);

        // Qt's platform options reach the toolkit, in Qt's own spelling.
        row("-platform", {"-platform", "wayland"}, Action::Run, {}, {"zerelvo", "-platform", "wayland"});
        // One argument becomes two, with a single dash: "--platform=offscreen" is passed on as
        // "-platform", "offscreen".
        row("--platform=", {"--platform=offscreen"}, Action::Run, {}, {"zerelvo", "-platform", "offscreen"});
        row("-display", {"-display", ":3"}, Action::Run, {}, {"zerelvo", "-display", ":3"});
        row("two plugins", {"-plugin", "a", "-plugin", "b"}, Action::Run, {},
            {"zerelvo", "-plugin", "a", "-plugin", "b"});
        // Those that would change the window are dropped: it reads left to right, centred.
        row("-reverse", {"-reverse"}, Action::Run, {}, bare);
        // The value must go together with its option, or the geometry would be left over as a
        // stray argument.
        row("-qwindowgeometry", {"-qwindowgeometry", "100x100+0+0"}, Action::Run, {}, bare);
        row("-geometry", {"-geometry", "100x100+0+0"}, Action::Run, {}, bare);
        row("-qwindowtitle", {"-qwindowtitle", "x"}, Action::Run, {}, bare);
        row("-style and -stylesheet", {"-style", "windows", "-stylesheet", "a.qss"}, Action::Run, {}, bare);
        row("dropped beside forwarded", {"-reverse", "-platform", "xcb"}, Action::Run, {},
            {"zerelvo", "-platform", "xcb"});
    }

    void read()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, message);
        QFETCH(QStringList, toolkit);
        const app::CommandLine commandLine = app::readCommandLine(arguments);
        QCOMPARE(commandLine.action, action);
        QCOMPARE(commandLine.message, message);
        QCOMPARE(commandLine.toolkitArguments, toolkit);
    }

    void session_data()
    {
        QTest::addColumn<QStringList>("toolkit");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("lacking");

        const QStringList bare{"zerelvo"};
        // Empty byte arrays stand for variables that are not set.
        QTest::newRow("nothing") << bare << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("DISPLAY") << bare << QByteArray() << QByteArray(":0") << QByteArray() << false;
        QTest::newRow("WAYLAND_DISPLAY")
            << bare << QByteArray() << QByteArray() << QByteArray("wayland-0") << false;
        QTest::newRow("QT_QPA_PLATFORM")
            << bare << QByteArray("offscreen") << QByteArray() << QByteArray() << false;
        QTest::newRow("-platform") << QStringList{"zerelvo", "-platform", "offscreen"} << QByteArray()
                                   << QByteArray() << QByteArray() << false;
        QTest::newRow("-display") << QStringList{"zerelvo", "-display", ":1"} << QByteArray() << QByteArray()
                                  << QByteArray() << false;
        // A longer toolkit list is not enough: only a platform or display option makes up for the
        // empty variables.
        QTest::newRow("another option")
            << QStringList{"zerelvo", "-plugin", "x"} << QByteArray() << QByteArray() << QByteArray() << true;
    }

    void session()
    {
        QFETCH(QStringList, toolkit);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, lacking);
        QCOMPARE(app::lacksGraphicalSession(toolkit, platform, display, wayland), lacking);
    }

    void texts()
    {
        // The literals are joined at compile time, so ZERELVO_VERSION must itself expand to a
        // string literal.
        QCOMPARE(app::versionText(), QStringLiteral("zerelvo " ZERELVO_VERSION "\n"));
        QVERIFY(app::usageText().startsWith(QStringLiteral("Kullanım: zerelvo")));
        QVERIFY(app::usageText().contains(QStringLiteral("--help")));
        QVERIFY(app::usageText().contains(QStringLiteral("--version")));
    }
};

// Creates no application object, so these tests run without a display.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
