/*
 * Checks the page colour model without a window: its starting values, and the signal that names
 * the role whose colour moved. Each test builds its own model, so the tests share no state and
 * need no order.
 */
#include "page/PageColorsModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace page;

class tst_PageColorsModel : public QObject
{
    Q_OBJECT
private slots:
    void startsAtTheBrowsersDefaults();
    void aChangeIsSaidOnceForItsRoleOnly();
    void defaultsSayEachRoleThatMoved();
};

void tst_PageColorsModel::startsAtTheBrowsersDefaults()
{
    const PageColorsModel model;
    // Light grey, black, #0000EE, #551A8B and #EE0000, red in the low byte.
    QCOMPARE(model.color(PageRole::Background), colour::ColorValue(0xC0C0C0));
    QCOMPARE(model.color(PageRole::Text), colour::ColorValue(0x000000));
    QCOMPARE(model.color(PageRole::Link), colour::ColorValue(0xEE0000));
    QCOMPARE(model.color(PageRole::VisitedLink), colour::ColorValue(0x8B1A55));
    QCOMPARE(model.color(PageRole::ActiveLink), colour::ColorValue(0x0000EE));
}

void tst_PageColorsModel::aChangeIsSaidOnceForItsRoleOnly()
{
    PageColorsModel model;
    QSignalSpy changed(&model, &PageColorsModel::changed);
    model.setColor(PageRole::VisitedLink, 0x123456);
    // Storing the value the role already holds must stay silent, so the count below is 1, not 2.
    model.setColor(PageRole::VisitedLink, 0x123456);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.constFirst().constFirst().value<PageRole>(), PageRole::VisitedLink);
    QCOMPARE(model.colors()[PageRole::VisitedLink], colour::ColorValue(0x123456));
    QCOMPARE(model.color(PageRole::Link), colour::ColorValue(0xEE0000));
}

void tst_PageColorsModel::defaultsSayEachRoleThatMoved()
{
    PageColorsModel model;
    model.setColor(PageRole::Background, 0x000000);
    model.setColor(PageRole::ActiveLink, 0xFFFFFF);
    // Attached only after the two edits, so that it records just what setDefaults() emits.
    QSignalSpy changed(&model, &PageColorsModel::changed);
    model.setDefaults();
    // Text, Link and VisitedLink already hold their defaults, so only two of the five roles
    // signal, Background before ActiveLink.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed[0].constFirst().value<PageRole>(), PageRole::Background);
    QCOMPARE(changed[1].constFirst().value<PageRole>(), PageRole::ActiveLink);
    QCOMPARE(model.colors(), defaultPageColors);
}

// Runs under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_PageColorsModel)
#include "tst_PageColorsModel.moc"
