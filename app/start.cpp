#include "app/start.h"

#include "app/application.h"
#include "app/command_line.h"

#include <QCoreApplication>

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <langinfo.h>
#include <vector>

namespace app {
namespace {

// Text for the terminal in the locale's character set: a legacy 8-bit Turkish locale
// (tr_TR, ISO-8859-9) gets its own bytes, not UTF-8. A character the set lacks becomes "?".
std::string localeText(const QString& text)
{
    if (std::string_view(nl_langinfo(CODESET)) == "UTF-8")
        return text.toStdString();
    std::string out;
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    for (char32_t c : text.toStdU32String()) {
        const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(c), &state);
        if (length == static_cast<std::size_t>(-1)) {
            out += '?';
            state = {};
        } else {
            out.append(bytes, length);
        }
    }
    return out;
}

void sayLine(const QString& line) { std::fprintf(stderr, "%s\n", localeText(line).c_str()); }

// Standard output, written in full or an error: a full disk or a closed pipe is no success.
int print(const QString& text)
{
    std::fputs(localeText(text).c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        sayLine(QStringLiteral("zerelvo: çıktı yazılamadı"));
        return 1;
    }
    return 0;
}

QtMessageHandler previousHandler = nullptr;

// The toolkit's messages from while the application object is built. Were it to fail (no
// display at the address given, no compositor), they would be two to five English lines
// before the one that matters; held back, they are printed only once it stands.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> held;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (QCoreApplication::startingUp()) {
        if (type == QtFatalMsg) {
            // No platform plugin could open the display it was given: one line, status 1,
            // and no core dump.
            sayLine(displayFailedMessage());
            std::_Exit(1);
        }
        held.push_back({type, context.category, message});
        return;
    }
    // The toolkit ends the program after these with status 1; the user reads why in one line.
    if (message.startsWith(QLatin1String("The X11 connection broke")) ||
        message.startsWith(QLatin1String("The Wayland connection broke"))) {
        sayLine(displayLostMessage());
        std::_Exit(1);
    }
    previousHandler(type, context, message);
}

} // namespace

void startupMessagesDone()
{
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        previousHandler(m.type, context, m.text);
    }
    held.clear();
}

int start(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "");
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = readCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        return print(usageText());
    case CommandLine::Action::Version:
        return print(versionText());
    case CommandLine::Action::Refuse:
        sayLine(commandLine.message);
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    if (lacksGraphicalSession(commandLine.toolkitArguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                              qgetenv("WAYLAND_DISPLAY"))) {
        sayLine(noDisplayMessage());
        return 1;
    }

    // The toolkit keeps argc and argv for the life of the application object.
    std::vector<QByteArray> storage;
    for (const QString& argument : commandLine.toolkitArguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> toolkitArgv;
    for (QByteArray& argument : storage)
        toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = int(storage.size());

    previousHandler = qInstallMessageHandler(handleMessage);
    return run(toolkitArgc, toolkitArgv.data());
}

} // namespace app
