#include "platform/drawing/ProgramStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

class tst_ProgramStyle : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheStyleTheUserChose();
};

void tst_ProgramStyle::keepsTheStyleTheUserChose()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    applyProgramLook();
    auto* style = qobject_cast<ProgramStyle*>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("windows"));
    QVERIFY(style->styleHint(QStyle::SH_Menu_Scrollable));

    // Given again, the look stays as it is.
    applyProgramLook();
    QCOMPARE(QApplication::style(), style);
}

QTEST_MAIN(tst_ProgramStyle)
#include "tst_ProgramStyle.moc"
