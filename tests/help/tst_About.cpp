#include "help/About.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/HelpViewer.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/drawing/UiFont.h"
#include "platform/widgets/Twips.h"
#include "support/EditorFixture.h"
#include "support/FakeEditor.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// The About box on its own, among the windows of a recording editor, shown as the Help menu shows it.
struct AboutAlone
{
    ProgramLook look;
    FakeEditor editor;
    QPointer<About> about = new About(editor.registry);

    AboutAlone()
    {
        about->showWindow();
        Editor::awaitActive(about, "the About box");
    }
    ~AboutAlone() { delete about; }
    AboutAlone(const AboutAlone&) = delete;
    AboutAlone& operator=(const AboutAlone&) = delete;

    template <typename T> T* control(const QString& name) { return about->findChild<T*>(name); }
};

// An editor whose About box has been opened from the Help menu.
struct AboutBox : Editor
{
    About* about = nullptr;
    AboutBox()
    {
        showMain();
        openAbout();
    }
    void openAbout()
    {
        action("MAbout")->trigger();
        about = main.findChild<About*>(QStringLiteral("About"));
        // A dialog counts as active for Qt Test while its owner is; wait for the box itself.
        awaitActive(about, "the About box");
    }
    template <typename T> T* control(const QString& name) { return about->findChild<T*>(name); }
    void activateMain()
    {
        main.activateWindow();
        awaitActive(&main, "the editor window");
    }
};

HelpViewer* helpViewer()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<HelpViewer*>(w))
            return viewer;
    }
    return nullptr;
}

QImage iconPicture()
{
    return programIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class tst_About : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void layout_data();
    void layout();
    void windowSettings();
    void fontsAndAlignment_data();
    void fontsAndAlignment();
    void noTextIsCutOff();
    void addressesCanBeSelectedButNotChanged_data();
    void addressesCanBeSelectedButNotChanged();
    void okHidesAndTheSameBoxComesBack();
    void okIsNeitherDefaultNorCancel_data();
    void okIsNeitherDefaultNorCancel();
    void ownedByTheEditor();
    void activatingMainHidesItAndItComesBackUnchanged();
    void staysWhenAWindowNotOfTheProgramBecomesActive_data();
    void staysWhenAWindowNotOfTheProgramBecomesActive();
    void closingItOrMainDiscardsIt();
};

void tst_About::cleanup()
{
    delete helpViewer();
}

void tst_About::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsGeometry");
    QTest::addColumn<QString>("text");
    // The author's name and the addresses reach the right margin at 3960, so that they are not cut off.
    QTest::newRow("AboutPics0") << "AboutPics0" << QRect(240, 120, 480, 480) << "";
    QTest::newRow("AboutPics1") << "AboutPics1" << QRect(3480, 120, 480, 480) << "";
    QTest::newRow("AboutLabels0") << "AboutLabels0" << QRect(720, 120, 2775, 375) << "Huebench";
    QTest::newRow("AboutLabels1") << "AboutLabels1" << QRect(720, 440, 2775, 255)
                                  << "Version " HUEBENCH_PROJECT_VERSION;
    QTest::newRow("Line1_1") << "Line1_1" << QRect(240, 840, 3720, 15) << "";
    QTest::newRow("Line2_1") << "Line2_1" << QRect(240, 855, 3720, 15) << "";
    QTest::newRow("AboutLabels2") << "AboutLabels2" << QRect(240, 960, 1215, 255) << "Written by:";
    QTest::newRow("AboutLabels3") << "AboutLabels3" << QRect(360, 1200, 3600, 255) << "The Huebench developers";
    QTest::newRow("TextLabel0") << "TextLabel0" << QRect(360, 1440, 3600, 255) << "huebench@example.invalid";
    QTest::newRow("AboutLabels5") << "AboutLabels5" << QRect(240, 1800, 1215, 255) << "Published by:";
    QTest::newRow("AboutLabels6") << "AboutLabels6" << QRect(360, 2040, 1575, 255) << "Huebench project";
    QTest::newRow("TextLabel1") << "TextLabel1" << QRect(360, 2280, 3600, 255) << "http://www.huebench.invalid/";
    QTest::newRow("Line1_0") << "Line1_0" << QRect(240, 2640, 3720, 15) << "";
    QTest::newRow("Line2_0") << "Line2_0" << QRect(240, 2655, 3720, 15) << "";
    QTest::newRow("AboutLabels7") << "AboutLabels7" << QRect(240, 2880, 3735, 255)
                                  << "Free to use, copy and change. No warranty.";
    QTest::newRow("OK") << "OK" << QRect(1560, 3240, 1095, 375) << "OK";
}

void tst_About::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsGeometry);
    QFETCH(QString, text);
    AboutAlone b;
    auto* w = b.control<QWidget>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), twipsRect(twipsGeometry));
    if (!text.isEmpty())
        QCOMPARE(w->property("text").toString(), text);
    if (name.startsWith(QStringLiteral("AboutPics")))
        QCOMPARE(static_cast<QLabel*>(w)->pixmap().toImage().convertToFormat(iconPicture().format()), iconPicture());
}

void tst_About::windowSettings()
{
    AboutAlone b;
    QCOMPARE(b.about->windowTitle(), QStringLiteral("About"));
    QCOMPARE(b.about->size(), QSize(twips(4200), twips(3765)));
    QCOMPARE(b.about->minimumSize(), b.about->maximumSize());
    const Qt::WindowFlags flags = b.about->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(b.about->windowIcon().pixmap(32).toImage(), programIcon().pixmap(32).toImage());
    QVERIFY(b.editor.registry.contains(b.about));
    const QPoint screenCentre = b.about->screen()->availableGeometry().center();
    // Centred but for the window frame, whose size is not known before the box is first shown.
    QVERIFY((b.about->geometry().center() - screenCentre).manhattanLength() <= 10);
}

void tst_About::fontsAndAlignment_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("centred");
    // 12 points are 240 twips, 16 pixels; 8.25 points are 11 pixels.
    QTest::newRow("AboutLabels0") << "AboutLabels0" << 16 << true << true;
    QTest::newRow("AboutLabels1") << "AboutLabels1" << 11 << false << true;
    QTest::newRow("AboutLabels2") << "AboutLabels2" << 11 << true << false;
    QTest::newRow("AboutLabels3") << "AboutLabels3" << 11 << false << false;
    QTest::newRow("AboutLabels5") << "AboutLabels5" << 11 << true << false;
    QTest::newRow("AboutLabels6") << "AboutLabels6" << 11 << false << false;
    QTest::newRow("AboutLabels7") << "AboutLabels7" << 11 << false << true;
    QTest::newRow("TextLabel0") << "TextLabel0" << 11 << false << false;
    QTest::newRow("TextLabel1") << "TextLabel1" << 11 << false << false;
}

void tst_About::fontsAndAlignment()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, centred);
    AboutAlone b;
    auto* w = b.control<QWidget>(name);
    QVERIFY(w);
    const QFontInfo shown(w->font());
    QCOMPARE(shown.pixelSize(), pixelSize);
    QCOMPARE(shown.bold(), bold);
    // The face drawn for where it is installed, else the program's own sans-serif, never some other default.
    const QString msSansSerif = QStringLiteral("MS Sans Serif");
    QCOMPARE(shown.family(), QFontDatabase::hasFamily(msSansSerif) ? msSansSerif : QFontInfo(uiFont()).family());
    if (auto* label = qobject_cast<QLabel*>(w))
        QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
}

void tst_About::noTextIsCutOff()
{
    AboutAlone b;
    for (QLabel* label : b.about->findChildren<QLabel*>()) {
        const QSize needed = label->fontMetrics().size(0, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(), qPrintable(label->text()));
    }
    for (QLineEdit* box : b.about->findChildren<QLineEdit*>()) {
        // A line box keeps two pixels clear at each side of its text.
        const int room = box->width() - 4 - box->textMargins().left() - box->textMargins().right();
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= room, qPrintable(box->text()));
    }
}

void tst_About::addressesCanBeSelectedButNotChanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("e-mail") << "TextLabel0";
    QTest::newRow("web address") << "TextLabel1";
}

void tst_About::addressesCanBeSelectedButNotChanged()
{
    QFETCH(QString, name);
    AboutAlone b;
    auto* box = b.control<QLineEdit>(name);
    const QString address = box->text();
    QVERIFY(!box->hasFrame());
    QCOMPARE(box->palette().color(QPalette::Base), b.about->palette().color(QPalette::Button));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), address);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->selectedText(), address);
}

void tst_About::okHidesAndTheSameBoxComesBack()
{
    // GIVEN the box shown WHEN OK is clicked THEN it is hidden, not discarded
    AboutBox b;
    About* first = b.about;
    QTest::mouseClick(b.control<QPushButton>(QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(!first->isVisible());
    // WHEN About is chosen again from the main window THEN the same box is shown
    b.activateMain();
    b.openAbout();
    QCOMPARE(b.about, first);
    QVERIFY(first->isVisible());
}

void tst_About::okIsNeitherDefaultNorCancel_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("hides");
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Space presses it") << int(Qt::Key_Space) << true;
}

void tst_About::okIsNeitherDefaultNorCancel()
{
    QFETCH(int, key);
    QFETCH(bool, hides);
    // GIVEN the box shown with the focus on OK WHEN the key is pressed THEN only a press of the button hides it
    AboutAlone b;
    auto* ok = b.control<QPushButton>(QStringLiteral("OK"));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key(key));
    QCOMPARE(b.about->isVisible(), !hides);
}

void tst_About::ownedByTheEditor()
{
    // A dialog with an owner gets no task bar button of its own.
    AboutBox b;
    QCOMPARE(b.about->parentWidget(), &b.main);
}

void tst_About::activatingMainHidesItAndItComesBackUnchanged()
{
    // GIVEN the box shown and moved by the user
    AboutBox b;
    About* first = b.about;
    first->move(first->pos() + QPoint(30, 20));
    const QPoint moved = first->pos();
    // WHEN the main window becomes active THEN the box hides at once
    b.activateMain();
    QVERIFY(!first->isVisible());
    // WHEN About is chosen again THEN the same box shows where the user left it
    b.openAbout();
    QCOMPARE(b.about, first);
    QCOMPARE(first->pos(), moved);
}

void tst_About::staysWhenAWindowNotOfTheProgramBecomesActive_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::newRow("dialog") << false;
    QTest::newRow("help viewer") << true;
}

void tst_About::staysWhenAWindowNotOfTheProgramBecomesActive()
{
    QFETCH(bool, viewer);
    // GIVEN the box shown WHEN a dialog or the help viewer becomes active THEN the box stays shown
    AboutBox b;
    QDialog dialog(&b.main);
    QWidget* other = &dialog;
    if (viewer) {
        auto* help = new HelpViewer;
        help->open(QString(), HelpCommand::HelpOnHelp);
        other = help;
    } else {
        dialog.show();
    }
    QTRY_VERIFY(other->isActiveWindow());
    QVERIFY(b.about->isVisible());
    // WHEN the main window becomes active after it THEN the box hides
    b.activateMain();
    QVERIFY(!b.about->isVisible());
}

void tst_About::closingItOrMainDiscardsIt()
{
    AboutBox b;
    QPointer<About> first = b.about;
    first->close();
    QTRY_VERIFY(!first);
    b.openAbout();
    QVERIFY(b.about->isVisible());

    first = b.about;
    b.main.close();
    QTRY_VERIFY(!first);
}

QTEST_MAIN(tst_About)
#include "tst_About.moc"
