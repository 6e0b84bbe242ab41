/*
 * Checks how decodedText() picks an encoding by the byte order mark at the start, and what it
 * makes of bytes that are not valid in that encoding. Each row pairs raw bytes with the text
 * expected; the mark itself is not part of that text.
 */
#include "colorlist/TextEncoding.h"

#include <QTest>

using colorlist::decodedText;

class tst_TextEncoding : public QObject
{
    Q_OBJECT
private slots:
    void decodedByTheMark_data();
    void decodedByTheMark();
};

// The bytes written by hand from the encodings' definitions: U+00E9 is C3 A9 in UTF-8 and E9 in Latin-1, U+1F33C is
// D83C DF3C in UTF-16 and 0001F33C in UTF-32.
void tst_TextEncoding::decodedByTheMark_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString daisy = QStringLiteral("\U0001F33C");
    QTest::newRow("no mark, UTF-8") << QByteArray("Caf\xC3\xA9") << QStringLiteral("Caf\u00E9");
    // The literal is split because a hex escape takes every hex digit that follows: "\xBFA" would
    // be read as one escape.
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                              "A")
                                << QStringLiteral("A");
    QTest::newRow("a second mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                         "A")
                                           << QStringLiteral("\uFEFFA");
    // E9 before a CR is not valid UTF-8, so that line is read as Latin-1 while the next stays
    // UTF-8. Here CR LF and CR both become LF, and the last line gains one.
    QTest::newRow("UTF-8 and Latin-1 lines")
        << QByteArray("Caf\xE9\r\nCaf\xC3\xA9\rx") << QStringLiteral("Caf\u00E9\nCaf\u00E9\nx\n");
    QTest::newRow("UTF-16LE") << QByteArray::fromHex("FFFE 4100 E900 3CD8 3CDF") << QStringLiteral("A\u00E9") + daisy;
    QTest::newRow("UTF-16BE") << QByteArray::fromHex("FEFF 0041 00E9 D83C DF3C") << QStringLiteral("A\u00E9") + daisy;
    // The four-byte mark has to be tried before the two-byte one, or this would read as UTF-16LE
    // text starting with U+0000.
    QTest::newRow("UTF-32LE, whose mark starts with UTF-16LE's")
        << QByteArray::fromHex("FFFE0000 41000000 3CF30100") << QStringLiteral("A") + daisy;
    QTest::newRow("UTF-32BE") << QByteArray::fromHex("0000FEFF 00000041 0001F33C") << QStringLiteral("A") + daisy;
    QTest::newRow("UTF-16LE mark alone") << QByteArray::fromHex("FFFE") << QString();
    QTest::newRow("UTF-16LE, an odd byte at the end")
        << QByteArray::fromHex("FFFE 4100 42") << QStringLiteral("A\uFFFD");
    QTest::newRow("UTF-16LE, lone surrogates")
        << QByteArray::fromHex("FFFE 3CD8 4100 3CDF 3CD8") << QStringLiteral("\uFFFDA\uFFFD\uFFFD");
    // 00110000 is one past the last code point, and this one unit yields two replacement
    // characters.
    QTest::newRow("UTF-32BE past U+10FFFF")
        << QByteArray::fromHex("0000FEFF 00110000 00000041") << QStringLiteral("\uFFFD\uFFFDA");
    QTest::newRow("UTF-16BE, the text keeps its line ends")
        << QByteArray::fromHex("FEFF 0061 000D 000A 0062 000D") << QStringLiteral("a\r\nb\r");
}

void tst_TextEncoding::decodedByTheMark()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodedText(bytes), text);
}

QTEST_GUILESS_MAIN(tst_TextEncoding)
#include "tst_TextEncoding.moc"
