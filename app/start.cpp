#include "app/start.h"

#include "app/application.h"
#include "app/command_line.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace app {
namespace {

QtMessageHandler previousHandler = nullptr;

// The toolkit ends with a fatal message, and a core dump, when no platform plugin can open
// the display it was given (DISPLAY names a server that is gone, a Wayland socket is missing).
// While the application object is being built, that is the one failure to expect: say it in
// one line and leave with status 1. Every other message goes where it went before.
void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && QCoreApplication::startingUp()) {
        std::fprintf(stderr, "%s\n", displayFailedMessage().toLocal8Bit().constData());
        std::_Exit(1);
    }
    previousHandler(type, context, message);
}

} // namespace

int start(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = readCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        std::fputs(usageText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s\n", commandLine.message.toLocal8Bit().constData());
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    if (lacksGraphicalSession(commandLine.toolkitArguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                              qgetenv("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n", noDisplayMessage().toLocal8Bit().constData());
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
