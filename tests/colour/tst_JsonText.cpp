/*
 * Runs a JSON cursor over short texts to check which it takes as one whole value, what its strings
 * read as, and that written strings read back. The cursor hands out spans, a start and a length in
 * the text, so the tests cut the piece out themselves and pass string contents to unescapedJson. A
 * failed read shows in failed(), which is asked after the call.
 */
#include "colour/JsonText.h"

#include <QTest>

using colour::JsonCursor;

class tst_JsonText : public QObject
{
    Q_OBJECT
private slots:
    void cursorPassesExactlyWhatJsonAllows_data();
    void cursorPassesExactlyWhatJsonAllows();
    void stringsReadAsTheirCharacters_data();
    void stringsReadAsTheirCharacters();
    void writtenStringsReadBack();
};

void tst_JsonText::cursorPassesExactlyWhatJsonAllows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // Each text as Python's json.loads takes it or refuses it.
    const auto row = [](const char* text, bool valid) { QTest::newRow(text) << QString::fromUtf8(text) << valid; };
    row("0", true);
    row("-0", true);
    row("1.5e+3", true);
    row("1E5", true);
    row("true", true);
    row("null", true);
    row("\"a\\u00e9\"", true);
    row("\"\\ud83d\\ude00\"", true);
    row("[[[]]]", true);
    row("{\"a\":{\"b\":[true,false,null]}}", true);
    // The value's span must leave out the whitespace on both sides, yet the trailing blanks must
    // not count as text left over.
    row(" \t\r\n{} ", true);
    row("01", false);
    row("-01", false);
    row("1.", false);
    row(".5", false);
    row("-", false);
    row("1e", false);
    row("tru", false);
    row("nul", false);
    row("\"\\x\"", false);
    row("\"\\u12\"", false);
    row("\"a\nb\"", false);
    row("\"unterminated", false);
    row("[1,2,]", false);
    row("[,]", false);
    row("[1 2]", false);
    row("[true false]", false);
    row("{\"a\":1,}", false);
    row("{\"a\" 1}", false);
    row("{\"a\":1 \"b\":2}", false);
    row("{1:2}", false);
    // Here {} is a complete value, so it is the brace left over that makes the text invalid.
    row("{}}", false);
    row("", false);
    // Built as a QString because row takes a C string, which would end at the NUL and leave a
    // valid {}.
    QTest::newRow("text after a NUL") << QStringLiteral("{}") + QChar(0) + u'x' << false;
    // Deeper than the cursor reads, which JSON itself allows.
    QTest::newRow("512 arrays deep") << QString(512, u'[') + QString(512, u']') << true;
    // One level past the deepest nesting the cursor takes, so the two rows pin the limit at
    // exactly 512.
    QTest::newRow("513 arrays deep") << QString(513, u'[') + QString(513, u']') << false;
}

void tst_JsonText::cursorPassesExactlyWhatJsonAllows()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    JsonCursor cursor(text, 0);
    const colour::Span value = cursor.skipValue();
    // Both halves are needed: a value can be read without failure and still have text after it.
    const bool whole = !cursor.failed() && cursor.atEnd();
    QCOMPARE(whole, valid);
    // The span is compared only for valid texts; for the others nothing is asked of it.
    if (valid)
        QCOMPARE(QStringView(text).sliced(value.start, value.length), QStringView(text).trimmed());
}

void tst_JsonText::stringsReadAsTheirCharacters_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("characters");
    QTest::newRow("plain") << "\"Sea green\""
                           << "Sea green";
    QTest::newRow("quote and backslash") << "\"a\\\"b\\\\c\\/d\""
                                         << "a\"b\\c/d";
    QTest::newRow("control escapes") << "\"\\b\\f\\n\\r\\t\""
                                     << "\b\f\n\r\t";
    QTest::newRow("a code unit") << "\"caf\\u00E9\""
                                 << "caf\u00E9";
    // Two escapes join into one character beyond U+FFFF, and the mark after them shows that
    // reading goes on at the right place.
    QTest::newRow("a surrogate pair") << "\"\\ud83d\\ude00!\""
                                      << "\U0001F600!";
}

void tst_JsonText::stringsReadAsTheirCharacters()
{
    QFETCH(QString, json);
    QFETCH(QString, characters);
    JsonCursor cursor(json, 0);
    bool escaped = false;
    // The span covers what lies between the quotes, with escapes still as written.
    const colour::Span content = cursor.string(escaped);
    QVERIFY(!cursor.failed());
    QCOMPARE(colour::unescapedJson(QStringView(json).sliced(content.start, content.length)), characters);
    // The flag must be true exactly when the string holds a backslash, so the plain row expects
    // false.
    QCOMPARE(escaped, json.contains(u'\\'));
}

void tst_JsonText::writtenStringsReadBack()
{
    // Python's json.dumps(text, ensure_ascii=False) writes the same.
    QCOMPARE(colour::jsonString(u"a\"b\\\x01\n\t\r\u00E9"), QStringLiteral("\"a\\\"b\\\\\\u0001\\n\\t\\r\u00E9\""));
    QString every;
    // From 1 to 0x7F, which takes in the control characters, the quote and the backslash; NUL is
    // left out.
    for (char16_t c = 1; c < 0x80; ++c)
        every += QChar(c);
    every += QStringLiteral("\u2028\U0001F600");
    const QString written = colour::jsonString(every);
    JsonCursor cursor(written, 0);
    bool escaped = false;
    const colour::Span content = cursor.string(escaped);
    // A quote written without its escape would end the string early and leave text behind, which
    // atEnd() catches.
    QVERIFY(!cursor.failed() && cursor.atEnd());
    QCOMPARE(colour::unescapedJson(QStringView(written).sliced(content.start, content.length)), every);
}

QTEST_APPLESS_MAIN(tst_JsonText)
#include "tst_JsonText.moc"
