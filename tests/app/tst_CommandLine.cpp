#include "app/CommandLine.h"

#include <QDir>
#include <QTest>

using commandline::PickFormat;
using commandline::Request;

Q_DECLARE_METATYPE(Request::Action)
Q_DECLARE_METATYPE(PickFormat)

class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3")); }
    void argumentsAskForWhatTheySay_data();
    void argumentsAskForWhatTheySay();
    void pickPrintsTheFormCopyAsCopies_data();
    void pickPrintsTheFormCopyAsCopies();
};

void tst_CommandLine::argumentsAskForWhatTheySay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request::Action>("action");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("textHolds"); // a line of the text printed, or of the picture's path
    QTest::addColumn<PickFormat>("format");
    const auto exit = Request::Action::Exit;
    const auto pick = Request::Action::Pick;
    const auto run = Request::Action::Run;
    QTest::newRow("nothing") << QStringList{} << run << 0 << "" << PickFormat::Hex;
    QTest::newRow("a picture, made absolute")
        << QStringList{"sky.png"} << run << 0 << QDir::current().absoluteFilePath(QStringLiteral("sky.png"))
        << PickFormat::Hex;
    QTest::newRow("several pictures open the first")
        << QStringList{"/tmp/a.png", "/tmp/b.png"} << run << 0 << "/tmp/a.png" << PickFormat::Hex;
    QTest::newRow("--help") << QStringList{"--help"} << exit << 0 << "  --pick" << PickFormat::Hex;
    QTest::newRow("-h") << QStringList{"-h"} << exit << 0 << "  --format <form>" << PickFormat::Hex;
    QTest::newRow("--version") << QStringList{"--version"} << exit << 0 << "tst_CommandLine 1.2.3" << PickFormat::Hex;
    QTest::newRow("--pick") << QStringList{"--pick"} << pick << 0 << "" << PickFormat::Hex;
    QTest::newRow("--pick --format oklch")
        << QStringList{"--pick", "--format", "oklch"} << pick << 0 << "" << PickFormat::Oklch;
    QTest::newRow("--format=rgb --pick") << QStringList{"--format=rgb", "--pick"} << pick << 0 << "" << PickFormat::Rgb;
    QTest::newRow("an unknown option, then the usage")
        << QStringList{"--colour"} << exit << 1 << "Unknown option 'colour'." << PickFormat::Hex;
    QTest::newRow("an unknown form") << QStringList{"--pick", "--format", "HEX"} << exit << 1
                                     << "Unknown form 'HEX': use hex, rgb, hsl or oklch." << PickFormat::Hex;
    QTest::newRow("--format without its value")
        << QStringList{"--pick", "--format"} << exit << 1 << "Missing value after '--format'." << PickFormat::Hex;
    QTest::newRow("--format without --pick")
        << QStringList{"--format", "hsl"} << exit << 1 << "--format goes with --pick." << PickFormat::Hex;
    QTest::newRow("--pick with a picture")
        << QStringList{"--pick", "sky.png"} << exit << 1 << "--pick opens no file." << PickFormat::Hex;
}

void tst_CommandLine::argumentsAskForWhatTheySay()
{
    QFETCH(QStringList, arguments);
    QFETCH(Request::Action, action);
    QFETCH(int, exitCode);
    QFETCH(QString, textHolds);
    QFETCH(PickFormat, format);
    const Request request = commandline::parse(QStringList{QStringLiteral("huebench")} + arguments);
    QCOMPARE(request.action, action);
    QCOMPARE(request.exitCode, exitCode);
    QCOMPARE(request.format, format);
    if (action == Request::Action::Run) {
        QCOMPARE(request.picture, textHolds);
        return;
    }
    const QStringList lines = request.text.split(u'\n');
    if (!textHolds.isEmpty())
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(textHolds); }),
                 qPrintable(request.text));
    // A mistake is followed by the usage.
    if (exitCode != 0)
        QVERIFY2(request.text.contains(QStringLiteral("\nUsage: ")), qPrintable(request.text));
}

void tst_CommandLine::pickPrintsTheFormCopyAsCopies_data()
{
    QTest::addColumn<PickFormat>("format");
    QTest::addColumn<QString>("text");
    // Sea green in each form: hsl() worked by hand from the components, oklch() as colorjs.io 0.7.1 gives it,
    // rounded by hand.
    QTest::newRow("hex") << PickFormat::Hex << "#2E8B57";
    QTest::newRow("rgb") << PickFormat::Rgb << "rgb(46 139 87)";
    QTest::newRow("hsl") << PickFormat::Hsl << "hsl(146.5 50.3% 36.3%)";
    QTest::newRow("oklch") << PickFormat::Oklch << "oklch(56.85% 0.11871 154.95)";
}

void tst_CommandLine::pickPrintsTheFormCopyAsCopies()
{
    QFETCH(PickFormat, format);
    QFETCH(QString, text);
    QCOMPARE(commandline::pickedText({0x2E, 0x8B, 0x57}, format), text);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
