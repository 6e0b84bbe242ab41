/*
 * Turns the program's arguments into a Request and leaves printing and exiting to the caller.
 * parse tries the cases in a fixed order: a malformed line, help, version, an ordinary start, and
 * last --pick with its form. The first that applies decides, so "--pick --help" gives the help and
 * exit code 0. pickedText later writes the picked colour in the form the request carries.
 */
#include "CommandLine.h"

#include "colour/CssForms.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace commandline {

namespace {

struct CommandLineTexts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

struct FormatName
{
    const char* name;
    PickFormat format;
};

// Looked up by name, so the order of the rows is free. A new form needs a row here, a larger
// count, and its name in the help and error texts below.
constexpr std::array<FormatName, 4> formatNames{{
    {"hex", PickFormat::Hex},
    {"rgb", PickFormat::Rgb},
    {"hsl", PickFormat::Hsl},
    {"oklch", PickFormat::Oklch},
}};

// The caller writes the text as it stands, so the text has to bring its own final line break, as
// the version text does.
Request exitWith(const QString& text, int exitCode)
{
    Request request;
    request.action = Request::Action::Exit;
    request.text = text;
    request.exitCode = exitCode;
    return request;
}

Request failure(const QString& error, const QCommandLineParser& parser)
{
    return exitWith(error + u'\n' + parser.helpText(), 1);
}

} // namespace

Request parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLineTexts::tr("Mix colors and read them as HTML hex values, check a page's colors, and pick colors "
                             "from pictures and the screen."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption pick(
        QStringLiteral("pick"), CommandLineTexts::tr("Pick a color of the screen, print it and end, with no window."));
    //: The name of --format's value, as the usage shows it: "--format <form>".
    const QString formName = CommandLineTexts::tr("form");
    const QCommandLineOption format(QStringLiteral("format"),
                                    CommandLineTexts::tr("The form --pick prints the color in: hex (the default), "
                                                         "rgb, hsl or oklch."),
                                    formName);
    parser.addOptions({pick, format});
    parser.addPositionalArgument(QStringLiteral("FILE"), CommandLineTexts::tr("A picture to open in the Color Picker."),
                                 QStringLiteral("[FILE...]"));

    // parse, unlike process, only reports a bad line, so the error can travel back as a Request
    // instead of ending the program here.
    if (!parser.parse(arguments))
        return failure(parser.errorText(), parser);
    if (parser.isSet(help))
        return exitWith(parser.helpText(), 0);
    if (parser.isSet(version)) {
        return exitWith(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n', 0);
    }
    if (!parser.isSet(pick)) {
        if (parser.isSet(format))
            return failure(CommandLineTexts::tr("--format goes with --pick."), parser);
        Request run;
        // Files after the first are ignored. The path is resolved against the current folder, and
        // whether the file exists is not checked here.
        if (const QStringList files = parser.positionalArguments(); !files.isEmpty())
            run.picture = QFileInfo(files.first()).absoluteFilePath();
        return run;
    }
    if (!parser.positionalArguments().isEmpty())
        return failure(CommandLineTexts::tr("--pick opens no file."), parser);
    Request request;
    request.action = Request::Action::Pick;
    if (parser.isSet(format)) {
        // With --format given twice, the last value counts. The match is exact: "HEX" is refused.
        const QString value = parser.value(format);
        const auto known = std::find_if(formatNames.begin(), formatNames.end(),
                                        [&value](const FormatName& f) { return value == QLatin1String(f.name); });
        if (known == formatNames.end()) {
            //: %1 is the value given; the four names after it are typed as they stand.
            return failure(CommandLineTexts::tr("Unknown form '%1': use hex, rgb, hsl or oklch.").arg(value), parser);
        }
        request.format = known->format;
    }
    return request;
}

// The enumerator's number is the index into the texts, from Hex at 0 to Oklch at 3, so PickFormat
// and cssFormTexts must keep the same order.
QString pickedText(colour::Components color, PickFormat format)
{
    return colour::cssFormTexts(color).at(static_cast<qsizetype>(format));
}

} // namespace commandline
