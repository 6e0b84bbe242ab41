/*
 * Checks that listEdit describes the change from one colour list to another as a single run: the
 * index where it starts, how many entries go and how many come in their place. The data function
 * fills a table of before and after lists with the expected edit, and QTest runs the test function
 * once for each row. Lists are spelled as short texts, one letter an entry.
 */
#include "colorlist/ListEdit.h"

#include <QTest>

using namespace colorlist;

namespace {

// Entries named by the letters of the text, their values all alike.
ColorList named(const char* letters)
{
    ColorList list;
    // An empty text gives an empty list, which the "from none" and "to none" rows rely on.
    for (const char* c = letters; *c; ++c)
        list.append({QString(QChar::fromLatin1(*c)), QStringLiteral("000000")});
    return list;
}

} // namespace

// QTest keeps table cells by meta type, so the ListEdit column needs this declaration.
Q_DECLARE_METATYPE(ListEdit)

class tst_ListEdit : public QObject
{
    Q_OBJECT
private slots:
    void editTouchesOnlyWhatChanged_data();
    void editTouchesOnlyWhatChanged();
};

void tst_ListEdit::editTouchesOnlyWhatChanged_data()
{
    QTest::addColumn<ColorList>("before");
    QTest::addColumn<ColorList>("after");
    QTest::addColumn<ListEdit>("edit");
    QTest::newRow("unchanged") << named("abc") << named("abc") << ListEdit{3, 0, 0};
    QTest::newRow("appended") << named("ab") << named("abc") << ListEdit{2, 0, 1};
    QTest::newRow("first taken out") << named("abc") << named("bc") << ListEdit{0, 1, 0};
    QTest::newRow("middle taken out") << named("abc") << named("ac") << ListEdit{1, 1, 0};
    QTest::newRow("last taken out") << named("abc") << named("ab") << ListEdit{2, 1, 0};
    QTest::newRow("middle renamed") << named("abc") << named("axc") << ListEdit{1, 1, 1};
    QTest::newRow("inserted in the middle") << named("ac") << named("abc") << ListEdit{1, 0, 1};
    // Any twin could have gone; the expected index 2 pins matching from the front first.
    QTest::newRow("one of three twins taken out") << named("aaa") << named("aa") << ListEdit{2, 1, 0};
    QTest::newRow("from none") << named("") << named("ab") << ListEdit{0, 0, 2};
    QTest::newRow("to none") << named("ab") << named("") << ListEdit{0, 2, 0};
    QTest::newRow("all replaced") << named("ab") << named("cde") << ListEdit{0, 2, 3};
    // Names stay equal here, so only comparing values can find this edit.
    ColorList changedValue = named("abc");
    changedValue[1].value = QStringLiteral("FF8000");
    QTest::newRow("a value changed") << named("abc") << changedValue << ListEdit{1, 1, 1};
}

void tst_ListEdit::editTouchesOnlyWhatChanged()
{
    QFETCH(ColorList, before);
    QFETCH(ColorList, after);
    QFETCH(ListEdit, edit);
    const ListEdit found = listEdit(before, after);
    QCOMPARE(found.first, edit.first);
    QCOMPARE(found.removed, edit.removed);
    QCOMPARE(found.added, edit.added);
}

QTEST_APPLESS_MAIN(tst_ListEdit)
#include "tst_ListEdit.moc"
