#include "page/PreviewFile.h"

#include "platform/files/ProgramFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace page;

namespace {

const QString document = QStringLiteral("<HTML>\r\n</HTML>\r\n");

} // namespace

class tst_PreviewFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTripLeavesNoTemporaryFile();
    void existingTemporaryFileIsReplacedAndRemoved();
    void temporaryFileGoesToTheDataFolder();
    void savedPageEndsWithAnEmptyLine();
    void saveReplacesAnExistingPage();
    void failedSaveKeepsTheOldPageAndSaysWhy();
    void saveIntoAMissingFolderSaysWhy();
};

void tst_PreviewFile::roundTripLeavesNoTemporaryFile()
{
    QTemporaryDir dir;
    passThroughPreviewFile(ProgramFolder(dir.path()), document);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void tst_PreviewFile::existingTemporaryFileIsReplacedAndRemoved()
{
    QTemporaryDir dir;
    writeFileBytes(dir.filePath(QStringLiteral("Preview.tmp")), QByteArray(5000, 'x'));
    passThroughPreviewFile(ProgramFolder(dir.path()), document);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Preview.tmp"))));
}

void tst_PreviewFile::temporaryFileGoesToTheDataFolder()
{
    QTemporaryDir program;
    QTemporaryDir data;
    writeFileBytes(program.filePath(QStringLiteral("Preview.tmp")), "the program folder's own");
    writeFileBytes(data.filePath(QStringLiteral("Preview.tmp")), "left from before");
    passThroughPreviewFile(ProgramFolder(program.path(), data.path()), document);
    QCOMPARE(fileBytes(program.filePath(QStringLiteral("Preview.tmp"))), QByteArray("the program folder's own"));
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("Preview.tmp"))));
}

void tst_PreviewFile::savedPageEndsWithAnEmptyLine()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    QCOMPARE(savePreviewPage(page, document), std::nullopt);
    QCOMPARE(fileBytes(page), QByteArray("<HTML>\r\n</HTML>\r\n\r\n"));
}

void tst_PreviewFile::saveReplacesAnExistingPage()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    writeFileBytes(page, QByteArray(9000, 'o'));
    QCOMPARE(savePreviewPage(page, document), std::nullopt);
    QCOMPARE(fileBytes(page), QByteArray("<HTML>\r\n</HTML>\r\n\r\n"));
}

void tst_PreviewFile::failedSaveKeepsTheOldPageAndSaysWhy()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    writeFileBytes(page, "old page");
    std::optional<QString> failure;
    {
        const FileSizeLimit limit(64);
        failure = savePreviewPage(page, QString(4096, u'x'));
    }
    QVERIFY(failure);
    QVERIFY2(failure->startsWith(QStringLiteral("Could not save %1: ").arg(QDir::toNativeSeparators(page))),
             qPrintable(*failure));
    QVERIFY(failure->endsWith(u'.'));
    QCOMPARE(fileBytes(page), QByteArray("old page"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.htm"});
}

void tst_PreviewFile::saveIntoAMissingFolderSaysWhy()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("gone/page.htm"));
    const auto failure = savePreviewPage(page, document);
    QVERIFY(failure);
    QVERIFY2(failure->contains(QDir::toNativeSeparators(page)), qPrintable(*failure));
}

QTEST_APPLESS_MAIN(tst_PreviewFile)
#include "tst_PreviewFile.moc"
