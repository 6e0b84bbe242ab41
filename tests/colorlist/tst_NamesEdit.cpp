#include "colorlist/NamesEdit.h"

#include <QTest>

using namespace colorlist;

namespace {

// Entries named by the letters of the text, their values all alike.
ColorList named(const char* letters)
{
    ColorList list;
    for (const char* c = letters; *c; ++c)
        list.append({QString(QChar::fromLatin1(*c)), QStringLiteral("000000")});
    return list;
}

} // namespace

Q_DECLARE_METATYPE(NamesEdit)
Q_DECLARE_METATYPE(ItemsChange)

class tst_NamesEdit : public QObject
{
    Q_OBJECT
private slots:
    void editTouchesOnlyWhatChanged_data();
    void editTouchesOnlyWhatChanged();
    void itemsChangeKeepsToTheItemsMade_data();
    void itemsChangeKeepsToTheItemsMade();
};

void tst_NamesEdit::editTouchesOnlyWhatChanged_data()
{
    QTest::addColumn<ColorList>("before");
    QTest::addColumn<ColorList>("after");
    QTest::addColumn<NamesEdit>("edit");
    QTest::newRow("unchanged") << named("abc") << named("abc") << NamesEdit{3, 0, 0};
    QTest::newRow("appended") << named("ab") << named("abc") << NamesEdit{2, 0, 1};
    QTest::newRow("first taken out") << named("abc") << named("bc") << NamesEdit{0, 1, 0};
    QTest::newRow("middle taken out") << named("abc") << named("ac") << NamesEdit{1, 1, 0};
    QTest::newRow("last taken out") << named("abc") << named("ab") << NamesEdit{2, 1, 0};
    QTest::newRow("middle renamed") << named("abc") << named("axc") << NamesEdit{1, 1, 1};
    QTest::newRow("inserted in the middle") << named("ac") << named("abc") << NamesEdit{1, 0, 1};
    QTest::newRow("one of three twins taken out") << named("aaa") << named("aa") << NamesEdit{2, 1, 0};
    QTest::newRow("from none") << named("") << named("ab") << NamesEdit{0, 0, 2};
    QTest::newRow("to none") << named("ab") << named("") << NamesEdit{0, 2, 0};
    QTest::newRow("all replaced") << named("ab") << named("cde") << NamesEdit{0, 2, 3};
    ColorList changedValue = named("abc");
    changedValue[1].value = QStringLiteral("FF8000");
    QTest::newRow("a value changed") << named("abc") << changedValue << NamesEdit{3, 0, 0};
}

void tst_NamesEdit::editTouchesOnlyWhatChanged()
{
    QFETCH(ColorList, before);
    QFETCH(ColorList, after);
    QFETCH(NamesEdit, edit);
    const NamesEdit found = namesEdit(before, after);
    QCOMPARE(found.first, edit.first);
    QCOMPARE(found.removed, edit.removed);
    QCOMPARE(found.added, edit.added);
}

void tst_NamesEdit::itemsChangeKeepsToTheItemsMade_data()
{
    QTest::addColumn<NamesEdit>("edit");
    QTest::addColumn<qsizetype>("made");
    QTest::addColumn<ItemsChange>("change");
    QTest::newRow("appended: left to be made") << NamesEdit{2, 0, 1} << qsizetype(2) << ItemsChange{2, 0, 0, 0};
    QTest::newRow("middle taken out") << NamesEdit{1, 1, 0} << qsizetype(3) << ItemsChange{1, 0, 1, 0};
    QTest::newRow("middle renamed") << NamesEdit{1, 1, 1} << qsizetype(3) << ItemsChange{1, 1, 0, 0};
    QTest::newRow("inserted before made items") << NamesEdit{1, 0, 2} << qsizetype(2) << ItemsChange{1, 0, 0, 2};
    QTest::newRow("renamed and one more, made items after")
        << NamesEdit{1, 1, 2} << qsizetype(3) << ItemsChange{1, 1, 0, 1};
    QTest::newRow("past the items made") << NamesEdit{5, 1, 0} << qsizetype(3) << ItemsChange{5, 0, 0, 0};
    QTest::newRow("fewer names across the end of the made items")
        << NamesEdit{2, 4, 1} << qsizetype(4) << ItemsChange{2, 1, 1, 0};
    QTest::newRow("more names across the end of the made items")
        << NamesEdit{2, 4, 6} << qsizetype(4) << ItemsChange{2, 2, 0, 0};
    QTest::newRow("none made yet") << NamesEdit{0, 0, 5} << qsizetype(0) << ItemsChange{0, 0, 0, 0};
    QTest::newRow("all taken out") << NamesEdit{0, 3, 0} << qsizetype(3) << ItemsChange{0, 0, 3, 0};
}

void tst_NamesEdit::itemsChangeKeepsToTheItemsMade()
{
    QFETCH(NamesEdit, edit);
    QFETCH(qsizetype, made);
    QFETCH(ItemsChange, change);
    const ItemsChange found = itemsChange(edit, made);
    QCOMPARE(found.first, change.first);
    QCOMPARE(found.recaptioned, change.recaptioned);
    QCOMPARE(found.removed, change.removed);
    QCOMPARE(found.inserted, change.inserted);
}

QTEST_APPLESS_MAIN(tst_NamesEdit)
#include "tst_NamesEdit.moc"
