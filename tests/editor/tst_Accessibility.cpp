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
        {"BGColor", "Click to set this color or to set the current color."},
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
    PictureBox* swatch = e.swatch("TextColor");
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
