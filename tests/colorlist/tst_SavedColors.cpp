/*
 * Loads colours files into the model and checks what its rows hold and which change signals a
 * second load sends. The tests go through Saved, which writes records to the file and calls
 * load(), so one Saved can take a new version of the same file. Qt's model tester watches the
 * model meanwhile and reports broken model rules as test failures.
 */
#include "colorlist/SavedColors.h"

#include "support/TestFiles.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace colorlist;

namespace {

QByteArray file(const QStringList& records)
{
    // Every record ends in CR LF, the last one too; an empty list gives an empty file.
    QByteArray bytes;
    for (const QString& record : records)
        bytes += record.toUtf8() + "\r\n";
    return bytes;
}

// The saved colours of a colours file in a folder of their own, under Qt's model tester.
struct Saved
{
    // The order of the members matters: the model is built from the folder's path and the tester
    // from the model, and they are destroyed in reverse, so the folder is removed last.
    QTemporaryDir folder;
    SavedColors model{folder.path(), nullptr};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};

    void loadFile(const QStringList& records)
    {
        writeFileBytes(folder.filePath(QStringLiteral("colors.dat")), file(records));
        model.load();
    }
    // Reads through index() and data(), the way a view does, so it can be compared apart from
    // entries().
    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row).data().toString();
        return shown;
    }
};

} // namespace

class tst_SavedColors : public QObject
{
    Q_OBJECT
private slots:
    void rowsHoldNameValueAndColor();
    void eachLoadChangesTheRowsThatChanged_data();
    void eachLoadChangesTheRowsThatChanged();
};

void tst_SavedColors::rowsHoldNameValueAndColor()
{
    Saved s;
    s.loadFile({"\"(Empty)\",\"\"", "\"Sea green\",\"2E8B57\"", "\"Short\",\"FF\""});
    // Three records but two rows: the "(Empty)" record gives none, so "Sea green" is row 0.
    QCOMPARE(s.model.rowCount(), 2);
    const QModelIndex sea = s.model.index(0);
    QCOMPARE(sea.data(Qt::DisplayRole).toString(), QStringLiteral("Sea green"));
    QCOMPARE(sea.data(SavedColors::NameRole).toString(), QStringLiteral("Sea green"));
    QCOMPARE(sea.data(SavedColors::ValueRole).toString(), QStringLiteral("2E8B57"));
    QCOMPARE(sea.data(SavedColors::ColorRole).value<QColor>(), QColor(0x2E, 0x8B, 0x57));
    // A value of two digits is padded as the Colors menu applies it: FF is blue.
    QCOMPARE(s.model.index(1).data(SavedColors::ColorRole).value<QColor>(), QColor(0, 0, 255));
    QCOMPARE(s.model.roleNames().value(SavedColors::ValueRole), QByteArray("value"));
}

void tst_SavedColors::eachLoadChangesTheRowsThatChanged_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // How many rows each load inserts, removes and changes.
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("changed");
    const QStringList three{"\"A\",\"000001\"", "\"B\",\"000002\"", "\"C\",\"000003\""};
    QTest::newRow("add") << three << (three + QStringList{"\"D\",\"000004\""}) << 1 << 0 << 0;
    // C moves up from row 2 to row 1 here, which must not count as a change.
    QTest::newRow("delete") << three << QStringList{three[0], three[2]} << 0 << 1 << 0;
    QTest::newRow("rename") << three << QStringList{three[0], "\"Bee\",\"000002\"", three[2]} << 0 << 0 << 1;
    QTest::newRow("change") << three << QStringList{three[0], three[1], "\"C\",\"FF0000\""} << 0 << 0 << 1;
    QTest::newRow("unchanged") << three << three << 0 << 0 << 0;
    QTest::newRow("emptied") << three << QStringList{"\"(Empty)\""} << 0 << 3 << 0;
    // B becomes X, one row changed, and Y is the one row inserted; A and C stay untouched.
    QTest::newRow("two for one") << three << QStringList{three[0], "\"X\",\"1\"", "\"Y\",\"2\"", three[2]} << 1 << 0
                                 << 1;
}

void tst_SavedColors::eachLoadChangesTheRowsThatChanged()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, inserted);
    QFETCH(int, removed);
    QFETCH(int, changed);
    Saved s;
    s.loadFile(before);
    // The spies start after the first load, so only the signals of the second are counted.
    QSignalSpy insertions(&s.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&s.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changes(&s.model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&s.model, &QAbstractItemModel::modelReset);
    QSignalSpy loaded(&s.model, &SavedColors::loaded);
    s.loadFile(after);
    // Adds up rows, not signals: removing rows 0 to 2 counts 3 whether it comes as one signal or
    // three. The row signals carry the parent first, so their range starts at argument 1;
    // dataChanged starts with its two corner indexes, at argument 0.
    const auto rows = [](const QSignalSpy& spy, int firstArgument) {
        int count = 0;
        for (const QList<QVariant>& signal : spy) {
            const auto first = signal[firstArgument];
            const auto last = signal[firstArgument + 1];
            count += firstArgument == 0 ? last.toModelIndex().row() - first.toModelIndex().row() + 1
                                        : last.toInt() - first.toInt() + 1;
        }
        return count;
    };
    QCOMPARE(rows(insertions, 1), inserted);
    QCOMPARE(rows(removals, 1), removed);
    QCOMPARE(rows(changes, 0), changed);
    // A reset would replace all rows without showing in the three counts above.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(loaded.size(), 1);
    // The rows read as the file does, through the view's eyes as through the list's.
    Saved fresh;
    fresh.loadFile(after);
    QCOMPARE(s.names(), fresh.names());
    QCOMPARE(s.model.entries(), fresh.model.entries());
}

QTEST_GUILESS_MAIN(tst_SavedColors)
#include "tst_SavedColors.moc"
