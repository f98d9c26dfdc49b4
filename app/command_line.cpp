/*
 * Sorts the program's arguments into one outcome: a refusal with a Turkish message, the help text,
 * the version, or a list of arguments for the toolkit. readCommandLine() lets Qt's parser split
 * the arguments, then spelling() and misusedOption() go back to the raw list to word a refusal,
 * since the parser gives bare names and English errors. lacksGraphicalSession() expects the
 * toolkit list in the form built here, with an option and its value as separate items. Nothing
 * here prints or exits; the functions return their texts.
 */
#include "app/command_line.h"

#include "zerelvo/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace app {
namespace {

constexpr QLatin1StringView kProgram("zerelvo");
const QString kHint = QStringLiteral(" (yardım için: zerelvo --help)");

// Qt's own options, spelt with one dash as Qt spells them. The first group reaches the
// toolkit; the second would change the window and is dropped.
const QStringList kForwardedOptions = {
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("display"),
};
const QStringList kDroppedOptions = {
    QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),    QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),           QStringLiteral("qwindowicon"), QStringLiteral("icon"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
};
// Kept apart from the list above because it takes no value: a word after it is a stray argument,
// not its value.
const QString kDroppedFlag = QStringLiteral("reverse");
// The program's own options.
const QStringList kHelpNames = {QStringLiteral("h"), QStringLiteral("help")};
const QStringList kVersionNames = {QStringLiteral("v"), QStringLiteral("version")};

// One arg() call fills all three places, so a "%1" typed by the user inside what stays as typed;
// chained calls would substitute into it.
QString refusal(const QString& what) { return QStringLiteral("%1: %2%3").arg(kProgram, what, kHint); }

// An option argument's name as the user spelt it ("--help" of "--help=1") and bare ("help").
struct OptionName {
    QString spelt;
    QString bare;
};
OptionName optionName(const QString& argument)
{
    OptionName name{argument.section(QLatin1Char('='), 0, 0), {}};
    name.bare = name.spelt;
    // Strips every leading dash, so "-help" and "--help" compare equal; an argument of dashes
    // alone ends up empty.
    while (name.bare.startsWith(QLatin1Char('-')))
        name.bare.remove(0, 1);
    return name;
}

// The argument as the user spelt it, for an option the parser reports by its bare name.
QString spelling(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        const OptionName option = optionName(argument);
        if (argument.startsWith(QLatin1Char('-')) && option.bare == name)
            return option.spelt;
    }
    return name;
}

// The option that the parser refused although it knows it: one that needs a value and has
// none (the last argument, "-platform"), or a flag given one ("--help=1"). Found from the
// arguments themselves; the parser's own message is English.
struct Misuse {
    // With its dashes and without any "=value"; empty when no argument fits either case.
    QString spelling;
    bool valueGiven = false;
};
Misuse misusedOption(const QStringList& arguments)
{
    const QStringList flags = kHelpNames + kVersionNames + QStringList{kDroppedFlag};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const OptionName option = optionName(argument);
        const bool withValue = argument.contains(QLatin1Char('='));
        if (flags.contains(option.bare) && withValue)
            return {option.spelt, true};
        // Only the last argument can lack its value: anywhere else the parser takes the next
        // argument as the value. For "zerelvo -platform", i is 1 and the size 2, so this matches.
        if ((kForwardedOptions.contains(option.bare) || kDroppedOptions.contains(option.bare)) &&
            !withValue && i + 1 == arguments.size())
            return {option.spelt, false};
    }
    return {};
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform, -reverse); so are -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(kHelpNames);
    const QCommandLineOption version(kVersionNames);
    parser.addOption(help);
    parser.addOption(version);
    // The value name makes each option take a value. The dropped ones are registered too, so that
    // "-style fusion" is neither an unknown option nor leaves "fusion" behind as a stray argument.
    for (const QString& name : kForwardedOptions + kDroppedOptions)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    parser.addOption(QCommandLineOption(kDroppedFlag));

    CommandLine result;
    const bool parsed = parser.parse(arguments);
    // Must be tested before the parse result: parse() also fails on an unknown option, and
    // misusedOption() would find nothing to name.
    if (!parser.unknownOptionNames().isEmpty()) {
        result.action = CommandLine::Action::Refuse;
        result.message = refusal(QStringLiteral("bilinmeyen seçenek: ") +
                                 spelling(arguments, parser.unknownOptionNames().first()));
    } else if (!parsed) {
        const Misuse misuse = misusedOption(arguments);
        result.action = CommandLine::Action::Refuse;
        result.message =
            refusal(misuse.spelling + (misuse.valueGiven ? QStringLiteral(" seçeneği değer almaz")
                                                         : QStringLiteral(" seçeneği bir değer ister")));
    } else if (!parser.positionalArguments().isEmpty()) {
        // Comes before help and version, so "--help foo" is refused.
        result.action = CommandLine::Action::Refuse;
        result.message =
            refusal(QStringLiteral("beklenmeyen argüman: ") + parser.positionalArguments().first());
    } else if (parser.isSet(help)) {
        // Help wins when both help and version are given.
        result.action = CommandLine::Action::Help;
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
    } else {
        result.toolkitArguments << (arguments.isEmpty() ? QString(kProgram) : arguments.first());
        // Rebuilt in the list's order, not the user's, and always as two items: "-display :1
        // -platform=xcb" becomes "-platform xcb -display :1". A repeated option keeps all its
        // values.
        for (const QString& name : kForwardedOptions)
            for (const QString& value : parser.values(name))
                result.toolkitArguments << QLatin1Char('-') + name << value;
    }
    return result;
}

QString usageText()
{
    return QStringLiteral("Kullanım: zerelvo [SEÇENEK]\n"
                          "Bir direncin değerinden renk bantlarını bulan pencereyi açar.\n"
                          "\n"
                          "Seçenekler:\n"
                          "  -h, --help       bu yardımı gösterir ve çıkar\n"
                          "  -v, --version    sürümü gösterir ve çıkar\n"
                          "  -platform AD     Qt platform eklentisi: xcb, wayland ...\n"
                          "  -display EKRAN   bağlanılacak X ekranı, ör. :0\n");
}

QString versionText() { return QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(ZERELVO_VERSION)); }

// Judges by names alone and tries no connection. An empty variable counts as unset, and a named
// platform is enough without a display, since not every platform needs one.
bool lacksGraphicalSession(const QStringList& toolkitArguments, const QByteArray& qpaPlatform,
                           const QByteArray& display, const QByteArray& waylandDisplay)
{
    const bool platformNamed =
        !qpaPlatform.isEmpty() || toolkitArguments.contains(QStringLiteral("-platform"));
    const bool displayNamed = !display.isEmpty() || !waylandDisplay.isEmpty() ||
                              toolkitArguments.contains(QStringLiteral("-display"));
    return !platformNamed && !displayNamed;
}

QString noDisplayMessage()
{
    // No newline at its end, unlike the help and version texts; the same holds for the two
    // messages below.
    return QStringLiteral("zerelvo: grafik oturumu bulunamadı (DISPLAY veya WAYLAND_DISPLAY yok)");
}

QString displayFailedMessage() { return QStringLiteral("zerelvo: grafik oturumuna bağlanılamadı"); }

QString displayLostMessage() { return QStringLiteral("zerelvo: grafik oturumuyla bağlantı koptu"); }

} // namespace app
