#include "colour/DesignTokens.h"

#include <QFile>
#include <QTest>

using colour::Components;

namespace {

// Each token as "path/to/token=RRGGBB", so that a failing comparison shows which differs.
QStringList described(const QList<colour::ColorToken>& tokens)
{
    QStringList lines;
    for (const colour::ColorToken& token : tokens)
        lines << token.path.join(u'/') + u'=' + colour::hexText(token.color);
    return lines;
}

QString example(const QString& name)
{
    QFile file(QStringLiteral(HUEBENCH_DESIGN_TOKENS "/examples/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the example %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// A chain of aliases: t0 is red, and each next token an alias of the one before.
QString aliasChain(int aliases)
{
    QString json = QStringLiteral("{\"$type\": \"color\", \"t0\": {\"$value\": \"red\"}");
    for (int i = 1; i <= aliases; ++i)
        json += QStringLiteral(", \"t%1\": {\"$value\": \"{t%2}\"}").arg(i).arg(i - 1);
    return json + u'}';
}

// A token in that many groups, each named g.
QString nested(int groups)
{
    QString json;
    for (int i = 0; i < groups; ++i)
        json += QStringLiteral("{\"g\": ");
    return json + QStringLiteral("{\"$type\": \"color\", \"$value\": \"red\"}") + QString(groups, u'}');
}

} // namespace

class tst_DesignTokens : public QObject
{
    Q_OBJECT
private slots:
    void formatsOwnExamplesRead_data();
    void formatsOwnExamplesRead();
    void tokensReadByTypeValueAndAlias_data();
    void tokensReadByTypeValueAndAlias();
    void whatIsNoTokensFileReadsAsNone_data();
    void whatIsNoTokensFileReadsAsNone();
    void readingStopsAtTheFirstTokenPastTheMost();
    void fileIsWrittenAsTheFormatWritesIt();
    void writtenFileReadsBack();
};

void tst_DesignTokens::formatsOwnExamplesRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("tokens");
    // Worked by hand: 0.5, 0.7 and 0.4 of 255 are 127.5, 178.5 and 102, halves rounded up; hsl(180 50% 50%) is
    // 0.25, 0.75 and 0.75 of 255.
    QTest::newRow("srgb") << "test-suite/positive/colors/srgb-basic.json" << QStringList{"color=FF0080"};
    QTest::newRow("hsl") << "test-suite/positive/colors/hsl-basic.json" << QStringList{"color=40BFBF"};
    QTest::newRow("hsl, no hue") << "test-suite/positive/colors/hsl-with-none.json" << QStringList{"color=FFFFFF"};
    // The fallback the example gives.
    QTest::newRow("oklch with hex") << "test-suite/positive/colors/oklch-with-hex.json" << QStringList{"color=FF00FF"};
    QTest::newRow("type from the group") << "test-suite/positive/group/type-inheritance.json"
                                         << QStringList{"colors/primary=000000", "colors/secondary=000000"};
    QTest::newRow("nested groups") << "test-suite/positive/group/nested-groups.json"
                                   << QStringList{"colors/nested/deep/veryDeep/color=000000"};
    QTest::newRow("root token") << "test-suite/positive/references/curly-brace-root-token.json"
                                << QStringList{"colors/brand=0066CC", "colors/brand/light=66B3FF",
                                               "aliases/primary=0066CC"};
    QTest::newRow("chained aliases") << "test-suite/positive/references/chained-reference.json"
                                     << QStringList{"colors/blue=000000", "semantic/primary=000000",
                                                    "aliases/brand=000000"};
    QTest::newRow("JSON pointer") << "test-suite/positive/references/json-pointer-basic.json"
                                  << QStringList{"colors/blue=000000", "semantic/primary=000000"};
    // Files the schema refuses: what they hold is read all the same, as far as it is a colour.
    QTest::newRow("unknown space, no hex")
        << "test-suite/negative/colors/color-unknown-colorSpace.json" << QStringList();
    QTest::newRow("hex with alpha") << "test-suite/negative/colors/color-hex-with-alpha.json"
                                    << QStringList{"invalid-color=000000"};
    QTest::newRow("a period in the name")
        << "test-suite/negative/token-name/token-name-period.json" << QStringList{"group/token.invalid=000000"};
    // The Color Module's magenta, whose fallback is #ff00ff.
    for (const char* space : {"srgb", "srgb-linear", "lab", "lch", "oklab", "oklch", "xyz-d65", "xyz-d50"}) {
        QTest::addRow("hot pink, %s", space)
            << QStringLiteral("color-module/hot-pink-%1.json").arg(QLatin1String(space))
            << QStringList{"Hot pink=FF00FF"};
    }
    // Its HSL and HWB examples have hue 330, by hand 255, 0 and 127.5: not magenta, whatever their fallback says.
    QTest::newRow("hot pink, hsl") << "color-module/hot-pink-hsl.json" << QStringList{"Hot pink=FF0080"};
    QTest::newRow("hot pink, hwb") << "color-module/hot-pink-hwb.json" << QStringList{"Hot pink=FF0080"};
    // Outside sRGB, gamut mapped: colorjs.io 0.7.1, toGamut({space: "srgb", method: "css"}).
    QTest::newRow("hot pink, prophoto-rgb")
        << "color-module/hot-pink-prophoto-rgb.json" << QStringList{"Hot pink=FF44E4"};
}

void tst_DesignTokens::formatsOwnExamplesRead()
{
    QFETCH(QString, file);
    QFETCH(QStringList, tokens);
    QCOMPARE(described(colour::readColorTokens(example(file))), tokens);
}

void tst_DesignTokens::tokensReadByTypeValueAndAlias_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("tokens");
    const auto row = [](const char* name, const char* json, const QStringList& tokens) {
        QTest::newRow(name) << QString::fromUtf8(json) << tokens;
    };
    // Types.
    row("no type anywhere", R"({"a": {"$value": "#ff0000"}})", {});
    row("another type", R"({"a": {"$type": "dimension", "$value": {"colorSpace": "srgb", "components": [1, 0, 0]}}})",
        {});
    row("the group's type given after its tokens", R"({"g": {"a": {"$value": "red"}, "$type": "color"}})",
        {"g/a=FF0000"});
    row("the nearest group's type",
        R"({"$type": "color", "g": {"$type": "number", "a": {"$value": "red"}}, "b": {"$value": "blue"}})",
        {"b=0000FF"});
    row("the token's own type first", R"({"g": {"$type": "number", "a": {"$type": "color", "$value": "red"}}})",
        {"g/a=FF0000"});
    row("document order, nested groups in place",
        R"({"$type": "color", "a": {"$value": "red"}, "g": {"b": {"$value": "lime"}}, "c": {"$value": "blue"}})",
        {"a=FF0000", "g/b=00FF00", "c=0000FF"});
    row("a name given twice: both", R"({"$type": "color", "a": {"$value": "red"}, "a": {"$value": "blue"}})",
        {"a=FF0000", "a=0000FF"});
    row("an escaped name", R"({"$type": "color", "a\u0062": {"$value": "red"}, "c": {"$value": "{ab}"}})",
        {"ab=FF0000", "c=FF0000"});
    row("what a token holds besides its value",
        R"({"$type": "color", "a": {"$value": "red", "b": {"$value": "blue"}}})", {"a=FF0000"});
    // Aliases.
    row("an untyped alias takes its target's type",
        R"({"a": {"$type": "color", "$value": "red"}, "b": {"$value": "{a}"}})", {"a=FF0000", "b=FF0000"});
    row("an alias of a later token", R"({"$type": "color", "b": {"$value": "{g.a}"}, "g": {"a": {"$value": "red"}}})",
        {"b=FF0000", "g/a=FF0000"});
    row("an alias of the later of two", R"({"$type": "color", "a": {"$value": "red"}, "a": {"$value": "blue"},
        "b": {"$value": "{a}"}})",
        {"a=FF0000", "a=0000FF", "b=0000FF"});
    row("an alias of a token that is no colour",
        R"({"f": {"$type": "fontFamily", "$value": "Tomato"}, "c": {"$type": "color", "$value": "{f}"}})", {});
    row("an alias of nothing", R"({"c": {"$type": "color", "$value": "{g.missing}"}, "g": {}})", {});
    row("an alias of a group", R"({"$type": "color", "g": {"a": {"$value": "red"}}, "c": {"$value": "{g}"}})",
        {"g/a=FF0000"});
    row("a loop", R"({"$type": "color", "a": {"$value": "{b}"}, "b": {"$value": "{a}"}})", {});
    row("a pointer as the token's $ref", R"({"$type": "color", "a": {"$value": "red"}, "b": {"$ref": "#/a"}})",
        {"a=FF0000", "b=FF0000"});
    row("a pointer as the value",
        R"({"$type": "color", "g": {"a/b c": {"$value": "red"}}, "d": {"$value": {"$ref": "#/g/a~1b%20c/$value"}}})",
        {"g/a/b c=FF0000", "d=FF0000"});
    row("a pointer into a value",
        R"({"$type": "color", "a": {"$value": {"colorSpace": "srgb", "components": [1, 0, 0]}},
        "b": {"$ref": "#/a/$value/components"}})",
        {"a=FF0000"});
    // Values.
    row("components outside the gamut", R"({"a": {"$type": "color", "$value": {"colorSpace": "srgb",
        "components": [1.2, 0.5, -0.1]}}})",
        {"a=FF9F6B"});
    row("none in lab", R"({"a": {"$type": "color", "$value": {"colorSpace": "lab", "components": [75, "none", 40]}}})",
        {"a=CBB76E"});
    row("alpha dropped",
        R"({"a": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0, 0, 1], "alpha": 0}}})",
        {"a=0000FF"});
    row("an unknown space's hex",
        R"({"a": {"$type": "color", "$value": {"colorSpace": "cmyk", "components": [0, 1, 1, 0], "hex": "#FF0000"}}})",
        {"a=FF0000"});
    row("four components: the hex",
        R"({"a": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0, 0, 0, 1], "hex": "#00ff00"}}})",
        {"a=00FF00"});
    row("a component that is no number, a hex that is no colour",
        R"({"a": {"$type": "color", "$value": {"colorSpace": "srgb", "components": [0, "0", 0], "hex": "#00ff0080"}}})",
        {});
    row("colours as earlier drafts wrote them",
        R"({"$type": "color", "a": {"$value": "#F0F"}, "b": {"$value": "rebeccapurple"}, "c": {"$value": "tall"}})",
        {"a=FF00FF", "b=663399"});
    // Outside sRGB, gamut mapped, and hwb(150 20% 10%), whose green is 229.5: colorjs.io 0.7.1 as above.
    row("wide gamut", R"({"$type": "color",
        "p3": {"$value": {"colorSpace": "display-p3", "components": [1, 0, 0]}},
        "a98": {"$value": {"colorSpace": "a98-rgb", "components": [0, 1, 0]}},
        "rec2020": {"$value": {"colorSpace": "rec2020", "components": [1, 0, 0]}},
        "xyz": {"$value": {"colorSpace": "xyz-d50", "components": [0.3, 0.1, 0.6]}},
        "oklch": {"$value": {"colorSpace": "oklch", "components": [0.7, 0.4, 40]}},
        "hwb": {"$value": {"colorSpace": "hwb", "components": [150, 20, 10]}}})",
        {"p3=FF0B0C", "a98=00EC68", "rec2020=FF494F", "xyz=A800CF", "oklch=FF5C00", "hwb=33E68C"});
    QTest::newRow("64 aliases followed") << aliasChain(64) << [] {
        QStringList all;
        for (int i = 0; i <= 64; ++i)
            all << QStringLiteral("t%1=FF0000").arg(i);
        return all;
    }();
    QTest::newRow("65 aliases are too many") << aliasChain(65) << [] {
        QStringList all;
        for (int i = 0; i <= 64; ++i)
            all << QStringLiteral("t%1=FF0000").arg(i);
        return all;
    }();
    QTest::newRow("128 groups deep") << nested(128)
                                     << QStringList{QStringList(128, QStringLiteral("g")).join(u'/') +
                                                    QStringLiteral("=FF0000")};
    QTest::newRow("129 groups deep") << nested(129) << QStringList();
    QTest::newRow("a byte order mark") << QStringLiteral("\uFEFF{\"a\": {\"$type\": \"color\", \"$value\": \"red\"}}")
                                       << QStringList{"a=FF0000"};
}

void tst_DesignTokens::tokensReadByTypeValueAndAlias()
{
    QFETCH(QString, json);
    QFETCH(QStringList, tokens);
    QCOMPARE(described(colour::readColorTokens(json)), tokens);
}

void tst_DesignTokens::whatIsNoTokensFileReadsAsNone_data()
{
    QTest::addColumn<QString>("json");
    const QString token = QStringLiteral("\"a\": {\"$type\": \"color\", \"$value\": \"red\"}");
    QTest::newRow("an array") << QStringLiteral("[{") + token + QStringLiteral("}]");
    QTest::newRow("a comment") << QStringLiteral("// colours\n{") + token + u'}';
    QTest::newRow("a trailing comma") << u'{' + token + QStringLiteral(",}");
    QTest::newRow("text after the object") << u'{' + token + QStringLiteral("} x");
    QTest::newRow("text after a NUL") << u'{' + token + u'}' + QChar(0) + u'x';
    QTest::newRow("cut short") << u'{' + token;
    QTest::newRow("empty") << QString();
}

void tst_DesignTokens::whatIsNoTokensFileReadsAsNone()
{
    QFETCH(QString, json);
    QCOMPARE(described(colour::readColorTokens(json)), QStringList());
}

void tst_DesignTokens::readingStopsAtTheFirstTokenPastTheMost()
{
    const QString json = QStringLiteral(R"({"$type": "color", "a": {"$value": "red"}, "n": {"$value": 0},
        "b": {"$value": "lime"}, "c": {"$value": "blue"}, "d": {"$value": "white"}})");
    QCOMPARE(described(colour::readColorTokens(json, 2)), (QStringList{"a=FF0000", "b=00FF00", "c=0000FF"}));
}

void tst_DesignTokens::fileIsWrittenAsTheFormatWritesIt()
{
    // Written by hand: 0x33, 0x66 and 0x99 are 0.2, 0.4 and 0.6 of 255, and 128/255 is 0.5019607843137255 as
    // Python's repr() gives it, the shortest text that reads back as that number.
    const colour::TokenGroup root{{},
                                  {{QStringLiteral("Sea \"blue\""), Components{0x33, 0x66, 0x99}}},
                                  {{QStringLiteral("grey"), {{QStringLiteral("mid"), Components{128, 128, 0}}}, {}},
                                   {QStringLiteral("empty"), {}, {}}}};
    QCOMPARE(colour::tokensFile(root), QByteArray(R"({
  "$schema": "https://www.designtokens.org/schemas/2025.10/format.json",
  "Sea \"blue\"": {
    "$type": "color",
    "$value": {
      "colorSpace": "srgb",
      "components": [0.2, 0.4, 0.6],
      "hex": "#336699"
    }
  },
  "grey": {
    "mid": {
      "$type": "color",
      "$value": {
        "colorSpace": "srgb",
        "components": [0.5019607843137255, 0.5019607843137255, 0],
        "hex": "#808000"
      }
    }
  },
  "empty": {}
}
)"));
}

void tst_DesignTokens::writtenFileReadsBack()
{
    // Every 8-bit value of each component, under names JSON must escape.
    colour::TokenGroup root;
    QStringList expected;
    for (int v = 0; v < 256; ++v) {
        const QString name = QStringLiteral("\"%1\\\n\t\u00E9\U0001F600").arg(v);
        root.colors.append({name, Components{v, 255 - v, (v * 7) % 256}});
        expected << name + u'=' + colour::hexText(Components{v, 255 - v, (v * 7) % 256});
    }
    QCOMPARE(described(colour::readColorTokens(QString::fromUtf8(colour::tokensFile(root)))), expected);
}

QTEST_APPLESS_MAIN(tst_DesignTokens)
#include "tst_DesignTokens.moc"
