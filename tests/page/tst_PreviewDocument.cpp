#include "page/PreviewDocument.h"

#include <QTest>

using namespace page;

namespace {

const PageColors defaults{0xC0C0C0, 0x000000, 0xEE0000, 0x8B1A55, 0x0000EE};

} // namespace

class tst_PreviewDocument : public QObject
{
    Q_OBJECT
private slots:
    void documentBytesForTheDefaultColors();
    void attributesAlwaysHaveSixDigitsRedFirst_data();
    void attributesAlwaysHaveSixDigitsRedFirst();
    void dateAndTimeFollowTheLocale_data();
    void dateAndTimeFollowTheLocale();
};

void tst_PreviewDocument::documentBytesForTheDefaultColors()
{
    const QByteArray expected = "<HTML>\r\n"
                                "<HEAD>\r\n"
                                "<META Name=\"Generator\" Content=\"Huebench\">\r\n"
                                "<TITLE>Color Preview</TITLE>\r\n"
                                "</HEAD>\r\n"
                                "<BODY bgcolor=\"#C0C0C0\" text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" "
                                "alink=\"#EE0000\">\r\n"
                                "<CENTER><H2>Color Preview</H2></CENTER>\r\n"
                                "<CENTER><P><SMALL>22/12/2026  13:04:05</SMALL></P></CENTER>\r\n"
                                "<P>\r\n"
                                "<UL><LI>This is a sample of text.</LI></UL>\r\n"
                                "<UL><LI><A HREF=\"#\">This is a sample of a visited link.</A> (Click.)</LI></UL>\r\n"
                                "<UL><LI><A HREF=\"http://www.example.invalid/\">This is a sample of a link.</A> "
                                "(Click and hold to see an active link.)</LI></UL>\r\n"
                                "</P>\r\n"
                                "</BODY>\r\n"
                                "</HTML>\r\n";
    const QString document = buildPreviewDocument(defaults, QStringLiteral("22/12/2026"), QStringLiteral("13:04:05"));
    QCOMPARE(document.toUtf8(), expected);
    QCOMPARE(document.count(QStringLiteral("\r\n")), 15);
    QCOMPARE(buildBodyTag(defaults), QStringLiteral("<BODY bgcolor=\"#C0C0C0\" text=\"#000000\" link=\"#0000EE\" "
                                                    "vlink=\"#551A8B\" alink=\"#EE0000\">"));
}

void tst_PreviewDocument::attributesAlwaysHaveSixDigitsRedFirst_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("blue 5") << uint(colour::composeColor(0, 0, 5)) << "#000005";
    QTest::newRow("red 5") << uint(colour::composeColor(5, 0, 0)) << "#050000";
    QTest::newRow("black") << 0u << "#000000";
    QTest::newRow("link blue") << 0xEE0000u << "#0000EE";
    QTest::newRow("white") << 0xFFFFFFu << "#FFFFFF";
}

void tst_PreviewDocument::attributesAlwaysHaveSixDigitsRedFirst()
{
    QFETCH(uint, value);
    QFETCH(QString, attribute);
    QCOMPARE(colorAttribute(value), attribute);
    const PageColors colors{value, value, value, value, value};
    const QString q = u'"' + attribute + u'"';
    QCOMPARE(buildBodyTag(colors), QStringLiteral("<BODY bgcolor=%1 text=%1 link=%1 vlink=%1 alink=%1>").arg(q));
}

void tst_PreviewDocument::dateAndTimeFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("en_US") << "en_US"
                           << "12/22/26"
                           << "1:04:05\u202fPM";
    QTest::newRow("de_DE") << "de_DE"
                           << "22.12.26"
                           << "13:04:05";
    QTest::newRow("en_GB") << "en_GB"
                           << "22/12/2026"
                           << "13:04:05";
    QTest::newRow("C") << "C"
                       << "22 Dec 2026"
                       << "13:04:05";
}

void tst_PreviewDocument::dateAndTimeFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    const QDateTime moment(QDate(2026, 12, 22), QTime(13, 4, 5), Qt::UTC);
    const QLocale l(locale);
    QCOMPARE(previewDateText(moment, l), date);
    // The time keeps hours, minutes and seconds and loses the zone the long format carries.
    QString shown = previewTimeText(moment, l);
    shown.replace(u' ', u'\u202f');
    QString expected = time;
    QCOMPARE(shown, expected.replace(u' ', u'\u202f'));
    QVERIFY(!previewTimeText(moment, l).contains(QStringLiteral("UTC")));
}

QTEST_APPLESS_MAIN(tst_PreviewDocument)
#include "tst_PreviewDocument.moc"
