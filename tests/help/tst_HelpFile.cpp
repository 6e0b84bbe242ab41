#include <QFile>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The help file as the help viewer lays it out.
struct HelpDocument
{
    QTextDocument document;
    QSet<QString> anchors;
    QSet<QString> links;
    QSet<QString> sections;      // anchors of the topic headings
    QSet<QString> contentsLinks; // links of the first list, the contents

    HelpDocument()
    {
        document.setHtml(QString::fromUtf8(contentsOf(QStringLiteral(HUEBENCH_HELP_FILE))));
        const QTextList* contents = nullptr;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (!contents && block.textList())
                contents = block.textList();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                for (const QString& name : format.anchorNames()) {
                    anchors << name;
                    if (block.blockFormat().headingLevel() == 2)
                        sections << name;
                }
                if (format.anchorHref().isEmpty())
                    continue;
                links << format.anchorHref();
                if (contents && block.textList() == contents)
                    contentsLinks << format.anchorHref();
            }
        }
    }
};

} // namespace

class tst_HelpFile : public QObject
{
    Q_OBJECT
private slots:
    void theProgramFolderHoldsTheCurrentHelpFile();
    void contentsListLeadsToEveryTopic();
    void everyLinkLeadsToAnAnchor();
    void describesEveryCommand_data();
    void describesEveryCommand();
};

void tst_HelpFile::theProgramFolderHoldsTheCurrentHelpFile()
{
    const QByteArray copied = contentsOf(QStringLiteral(HUEBENCH_HELP_FILE));
    QVERIFY(!copied.isEmpty());
    QCOMPARE(copied, contentsOf(QStringLiteral(HUEBENCH_HELP_SOURCE)));
    QVERIFY(copied.startsWith("<html>"));
    QVERIFY(copied.trimmed().endsWith("</html>"));
}

void tst_HelpFile::contentsListLeadsToEveryTopic()
{
    HelpDocument help;
    QCOMPARE(help.document.metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Huebench Help"));
    QVERIFY(help.sections.size() >= 10);
    QSet<QString> expected;
    for (const QString& section : help.sections)
        expected << u'#' + section;
    QCOMPARE(help.contentsLinks, expected);
}

void tst_HelpFile::everyLinkLeadsToAnAnchor()
{
    HelpDocument help;
    for (const QString& link : help.links) {
        QVERIFY2(link.startsWith(u'#'), qPrintable(link));
        QVERIFY2(help.anchors.contains(link.mid(1)), qPrintable(link));
    }
}

void tst_HelpFile::describesEveryCommand_data()
{
    QTest::addColumn<QString>("term");
    for (const char* term : {"Open Picture",
                             "Generate Preview",
                             "View HTML Code",
                             "Exit",
                             "Select Color",
                             "Add Current Color",
                             "Modify List",
                             "Change...",
                             "Rename...",
                             "Delete",
                             "Huebench Help",
                             "Using Help",
                             "About",
                             "Copy",
                             "Paste",
                             "Pick from Screen",
                             "Copy as CSS",
                             "Copy As",
                             "Import Colors",
                             "Export List",
                             "oklch(",
                             "Independent sliders",
                             "Only allow safety palette colors",
                             "Default colors",
                             "Color Picker",
                             "Horizontal",
                             "Vertical",
                             "Ctrl+O",
                             "Ctrl+G",
                             "F1",
                             "Ctrl+V",
                             "Shift+F10",
                             "colors.dat",
                             "huebench.hlp",
                             "2.5 gives 2",
                             "3.5 gives 4"})
        QTest::newRow(term) << QString::fromLatin1(term);
}

void tst_HelpFile::describesEveryCommand()
{
    QFETCH(QString, term);
    HelpDocument help;
    QVERIFY(help.document.toPlainText().contains(term));
}

QTEST_MAIN(tst_HelpFile)
#include "tst_HelpFile.moc"
