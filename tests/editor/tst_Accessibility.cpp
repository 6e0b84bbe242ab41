#include "editor/Main.h"

#include "support/EditorFixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

namespace {

// The program's windows, each opened the way the user opens it.
struct AllWindows : Editor
{
    QList<QWidget*> windows;
    AllWindows() : Editor("\"Sea green\",\"2E8B57\"\r\n")
    {
        main.show();
        action("MViewHTML")->trigger();
        action("MAbout")->trigger();
        const QString picture = folder.filePath(QStringLiteral("small.bmp"));
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(picture);
        dialogs.answerFile(FakeDialogs::Kind::OpenFile, picture);
        action("MOpen")->trigger();
        action("MModifyList")->trigger();
        for (const char* name : {"HTMLForm", "About", "PicForm", "ListForm"})
            windows << main.findChild<QWidget*>(QString::fromLatin1(name));
        windows << &main;
    }
};

QString accessibleText(QWidget* w, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(kind) : QString();
}

// The program's own controls: what it names, not the parts Qt builds inside them.
bool isControl(QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")) &&
           (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLabel*>(w) ||
            qobject_cast<QAbstractScrollArea*>(w) || w->focusPolicy() != Qt::NoFocus);
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void everyControlHasAName();
    void hintsAreTheDescriptions();
    void colorBoxesReadRoleNameAndColor_data();
    void colorBoxesReadRoleNameAndColor();
    void contrastFollowsEverySwatch();
    void pressIsALeftClick();
    void swatchesAreSetFromTheKeyboard_data();
    void swatchesAreSetFromTheKeyboard();
    void everyMenuCommandHasAnAccessKey();
};

void tst_Accessibility::everyControlHasAName()
{
    AllWindows all;
    int checked = 0;
    for (QWidget* window : all.windows) {
        QVERIFY(window);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!isControl(w) || !w->isVisibleTo(window) || w->window() != window)
                continue;
            ++checked;
            QVERIFY2(!accessibleText(w, QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(window->objectName() + u'/' + w->objectName()));
        }
    }
    QVERIFY(checked > 50);
}

void tst_Accessibility::hintsAreTheDescriptions()
{
    Editor e;
    const std::pair<const char*, const char*> hints[] = {
        {"Independent", "Color sliders move independently of each other when checked."},
        {"RedSlide", "Adjust the slider to change the value of Red."},
        {"BlueValue", "Enter a value for Blue and press [Enter]."},
        {"HexValue", "Enter a Hex value and press [Enter]."},
        {"Default", "Changes the color settings to their default values."},
        {"Safety", "Only allows you to select colors from the safety palette when checked."},
    };
    for (const auto& [name, hint] : hints)
        QCOMPARE(accessibleText(e.find<QWidget>(name), QAccessible::Description), QString::fromLatin1(hint));
    QCOMPARE(accessibleText(e.find<QWidget>("RedValue"), QAccessible::Name), QStringLiteral("Red value"));
    QCOMPARE(accessibleText(e.find<QWidget>("VLinkColor"), QAccessible::Name), QStringLiteral("Visited link color"));
}

void tst_Accessibility::colorBoxesReadRoleNameAndColor_data()
{
    const QString hint = QStringLiteral(". Click to set this color or to set the current color.");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("description");
    // Black is both a named colour and one of the safety palette.
    QTest::newRow("ColorBox") << "ColorBox" << int(QAccessible::ColorChooser) << "Current color"
                              << "#000000" << QStringLiteral("#000000 \u00B7 black \u00B7 a safety color");
    QTest::newRow("BGColor") << "BGColor" << int(QAccessible::Button) << "Background color"
                             << "#C0C0C0"
                             << "#C0C0C0. Lowest contrast: Active link, 2.4:1, fails AA" + hint;
    QTest::newRow("TextColor") << "TextColor" << int(QAccessible::Button) << "Text color"
                               << "#000000"
                               << "#000000. Contrast with the background: 11.5:1, passes AA, passes AAA" + hint;
    QTest::newRow("LinkColor") << "LinkColor" << int(QAccessible::Button) << "Link color"
                               << "#0000EE"
                               << "#0000EE. Contrast with the background: 5.1:1, passes AA, fails AAA" + hint;
    QTest::newRow("VLinkColor") << "VLinkColor" << int(QAccessible::Button) << "Visited link color"
                                << "#551A8B"
                                << "#551A8B. Contrast with the background: 6.0:1, passes AA, fails AAA" + hint;
    QTest::newRow("ALinkColor") << "ALinkColor" << int(QAccessible::Button) << "Active link color"
                                << "#EE0000"
                                << "#EE0000. Contrast with the background: 2.4:1, fails AA" + hint;
}

void tst_Accessibility::colorBoxesReadRoleNameAndColor()
{
    QFETCH(QString, box);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, description);
    Editor e;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(e.find<QWidget>(qPrintable(box)));
    QVERIFY(face);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Value), value);
    QCOMPARE(face->text(QAccessible::Description), description);
    QVERIFY(face->actionInterface());
    QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void tst_Accessibility::contrastFollowsEverySwatch()
{
    // GIVEN the default page colours, and white as the current colour
    Editor e;
    e.setSliders(255, 255, 255);
    QCOMPARE(e.swatch("ALinkColor")->toolTip(), QStringLiteral("Contrast with the background: 2.4:1, fails AA"));
    // WHEN the background takes white
    e.click(e.swatch("BGColor"), Qt::LeftButton);
    // THEN every swatch tells its contrast with the new background
    const std::pair<const char*, const char*> notes[] = {
        {"BGColor", "Lowest contrast: Active link, 4.5:1, passes AA, fails AAA"},
        {"TextColor", "Contrast with the background: 21.0:1, passes AA, passes AAA"},
        {"LinkColor", "Contrast with the background: 9.3:1, passes AA, passes AAA"},
        {"VLinkColor", "Contrast with the background: 11.0:1, passes AA, passes AAA"},
        {"ALinkColor", "Contrast with the background: 4.5:1, passes AA, fails AAA"},
    };
    for (const auto& [swatch, note] : notes)
        QCOMPARE(e.swatch(swatch)->toolTip(), QString::fromLatin1(note));
    // WHEN a foreground swatch takes white too THEN it and the background's lowest follow, in the description too
    e.click(e.swatch("TextColor"), Qt::LeftButton);
    QCOMPARE(e.swatch("TextColor")->toolTip(), QStringLiteral("Contrast with the background: 1.0:1, fails AA"));
    QCOMPARE(accessibleText(e.swatch("BGColor"), QAccessible::Description),
             QStringLiteral("#FFFFFF. Lowest contrast: Text, 1.0:1, fails AA. Click to set this color or "
                            "to set the current color."));
    QCOMPARE(accessibleText(e.swatch("TextColor"), QAccessible::Value), QStringLiteral("#FFFFFF"));
}

void tst_Accessibility::pressIsALeftClick()
{
    // GIVEN a current colour of its own, the focus elsewhere
    Editor e;
    e.showMain();
    e.setSliders(10, 20, 30);
    e.hex()->setFocus();
    ColorSwatch* swatch = e.swatch("LinkColor");
    // WHEN assistive technology presses the swatch
    QAccessible::queryAccessibleInterface(swatch)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // THEN it takes the current colour and the focus, with its hint, as a left click does
    QCOMPARE(swatch->backColor(), colour::composeColor(10, 20, 30));
    QVERIFY(swatch->hasFocus());
    QCOMPARE(e.find<QStatusBar>("StatusBar")->currentMessage(),
             QStringLiteral("Click to set this color or to set the current color."));
}

void tst_Accessibility::swatchesAreSetFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void tst_Accessibility::swatchesAreSetFromTheKeyboard()
{
    QFETCH(int, key);
    // GIVEN the focus on a swatch and a current colour of its own
    Editor e;
    e.main.show();
    QVERIFY(QTest::qWaitForWindowActive(&e.main));
    ColorSwatch* swatch = e.swatch("TextColor");
    swatch->setFocus();
    e.setSliders(10, 20, 30);
    // WHEN the key is pressed THEN the swatch takes the current colour
    QTest::keyClick(swatch, Qt::Key(key));
    QCOMPARE(swatch->backColor(), colour::composeColor(10, 20, 30));
    // WHEN it is pressed with Shift, the lock on, THEN the swatch's colour comes back exactly
    e.setSliders(0, 0, 0);
    e.independent()->setChecked(false);
    QTest::keyClick(swatch, Qt::Key(key), Qt::ShiftModifier);
    QCOMPARE(e.sliders(), (QList<int>{10, 20, 30}));
    QVERIFY(e.independent()->isChecked());
    // AND the mouse still works as before
    e.click(swatch, Qt::RightButton);
    QCOMPARE(e.sliders(), (QList<int>{10, 20, 30}));
}

void tst_Accessibility::everyMenuCommandHasAnAccessKey()
{
    Editor e;
    for (const char* name : {"MFile", "MColors", "MHelp"}) {
        auto* menu = e.main.menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
        QVERIFY(menu && menu->title().contains(u'&'));
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator() && a->objectName() != QStringLiteral("MColor0"))
                QVERIFY2(a->text().contains(u'&'), qPrintable(a->objectName()));
        }
    }
}

QTEST_MAIN(tst_Accessibility)
#include "tst_Accessibility.moc"
