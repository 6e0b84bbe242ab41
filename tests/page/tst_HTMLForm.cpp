#include "page/HTMLForm.h"
#include "page/PageTheme.h"

#include "platform/files/ProgramFolder.h"
#include "platform/widgets/Twips.h"
#include "support/EditorFixture.h"
#include "support/FakeEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The body tag for the default page colours: light grey, black, blue, purple and red, each written red first.
const QString defaultBodyTag =
    QStringLiteral("<BODY bgcolor=\"#C0C0C0\" text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#EE0000\">");

// The preview document for the default colours at the tests' moment, 22 December 2026 at 13:04:05, as the C
// locale writes a short date and a time, and as the code window shows it: its fifteen lines with CR LF between
// them and none after the last.
const QString defaultDocument = QStringLiteral(
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<META Name=\"Generator\" Content=\"Huebench\">\r\n"
    "<TITLE>Color Preview</TITLE>\r\n"
    "</HEAD>\r\n"
    "<BODY bgcolor=\"#C0C0C0\" text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#EE0000\">\r\n"
    "<CENTER><H2>Color Preview</H2></CENTER>\r\n"
    "<CENTER><P><SMALL>22 Dec 2026  13:04:05</SMALL></P></CENTER>\r\n"
    "<P>\r\n"
    "<UL><LI>This is a sample of text.</LI></UL>\r\n"
    "<UL><LI><A HREF=\"#\">This is a sample of a visited link.</A> (Click.)</LI></UL>\r\n"
    "<UL><LI><A HREF=\"http://www.example.invalid/\">This is a sample of a link.</A> (Click and hold to see an "
    "active link.)</LI></UL>\r\n"
    "</P>\r\n"
    "</BODY>\r\n"
    "</HTML>");

// The default page colours but for a light background of red 255, green 128, blue 10.
const page::PageColors orangeBackground{0x0A80FF, 0x000000, 0xEE0000, 0x8B1A55, 0x0000EE};

// Whether the style sheet on the clipboard is the theme of that light scheme and the default dark one.
bool clipboardHoldsTheOrangeTheme()
{
    const QString css = QGuiApplication::clipboard()->text();
    return css == page::themeCss({orangeBackground, page::defaultDarkPageColors}) &&
           css.contains(QStringLiteral("--page-background: #FF800A;")) &&
           css.contains(QStringLiteral("--page-background: #121212;"));
}

QLineEdit* colorText(HTMLForm* form)
{
    return form->findChild<QLineEdit*>(QStringLiteral("ColorText"));
}
QPlainTextEdit* codeText(HTMLForm* form)
{
    return form->findChild<QPlainTextEdit*>(QStringLiteral("CodeText"));
}
// The user clicks Copy.
void copy(HTMLForm* form)
{
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Copy")), Qt::LeftButton);
}
// The user opens the document box's context menu; null when none opened.
QMenu* openDocumentMenu(HTMLForm* form)
{
    QWidget* viewport = codeText(form)->viewport();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10), viewport->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(viewport, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The code window on a recording editor, filled with the default colours' document and shown, as View HTML Code
// fills and shows it.
struct CodeWindow
{
    ProgramLook look;
    FakeEditor editor;
    // The Page Preview's action, as the editor hands it to the window, and how often it ran.
    QAction pagePreview{QStringLiteral("Page Pre&view")};
    QSignalSpy pagePreviews{&pagePreview, &QAction::triggered};
    QPointer<HTMLForm> form = new HTMLForm(editor.fakeDialogs, editor.registry, &pagePreview);

    CodeWindow()
    {
        form->setCodeText(defaultDocument);
        form->setColorText(defaultBodyTag);
        form->showWindow();
        Editor::awaitActive(form, "the HTML code window");
    }
    ~CodeWindow() { delete form; }
    CodeWindow(const CodeWindow&) = delete;
    CodeWindow& operator=(const CodeWindow&) = delete;

    QLineEdit* colorText() { return ::colorText(form); }
    QPlainTextEdit* codeText() { return ::codeText(form); }
    void copy() { ::copy(form); }
};

// An editor whose HTML code window is shown by View HTML Code.
struct Viewer : Editor
{
    HTMLForm* form = nullptr;
    Viewer()
    {
        showMain();
        action("MViewHTML")->trigger();
        form = main.htmlForm();
        awaitActive(form, "the HTML code window");
    }
    QLineEdit* colorText() { return ::colorText(form); }
};

} // namespace

class tst_HTMLForm : public QObject
{
    Q_OBJECT
public:
    // The document's date and time are written as the system's locale writes them; the tests fix that locale
    // before the application starts.
    static void initMain() { qputenv("LC_ALL", "C"); }

private slots:
    void layout_data();
    void layout();
    void copyRightAfterShowingTakesTheWholeDocument();
    void copyTakesTheBodyTagAfterItsBoxHadTheFocus();
    void copyTakesTheSelectionOfTheDocument();
    void theBoxThatHadTheFocusLastDecides();
    void typingChangesNothing();
    void copyAsCssFromTheDocumentMenu();
    void documentMenuEndsWithPagePreview();
    void shiftF10OpensTheMenuOfEitherBox_data();
    void shiftF10OpensTheMenuOfEitherBox();
    void viewShowsTheBodyTagAndTheDocumentWithoutItsLastLineEnd();
    void viewTakesThePageColorsOfTheSwatches();
    void hidesWhenAnotherProgramWindowBecomesActiveOnly();
    void closeHidesAndTitleBarCloseStartsAfresh();
};

void tst_HTMLForm::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsGeometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label0") << "Label0" << QRect(180, 120, 1575, 255) << "Body tag:";
    QTest::newRow("ColorText") << "ColorText" << QRect(180, 360, 4275, 285) << "";
    QTest::newRow("Label1") << "Label1" << QRect(180, 840, 1575, 255) << "Entire document:";
    QTest::newRow("CodeText") << "CodeText" << QRect(180, 1080, 4275, 2595) << "";
    QTest::newRow("Copy") << "Copy" << QRect(2160, 3840, 1095, 375) << "C&opy";
    QTest::newRow("Close") << "Close" << QRect(3360, 3840, 1095, 375) << "&Close";
}

void tst_HTMLForm::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsGeometry);
    QFETCH(QString, caption);
    CodeWindow w;
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Web Page Preview HTML"));
    QCOMPARE(w.form->size(), QSize(twips(4635), twips(4350)));
    auto* control = w.form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), twipsRect(twipsGeometry));
    if (!caption.isEmpty())
        QCOMPARE(control->property("text").toString(), caption);
}

void tst_HTMLForm::copyRightAfterShowingTakesTheWholeDocument()
{
    CodeWindow w;
    w.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), defaultDocument);
    QCOMPARE(w.form->copyTarget(), HTMLForm::CopyTarget::Document);
}

void tst_HTMLForm::copyTakesTheBodyTagAfterItsBoxHadTheFocus()
{
    CodeWindow w;
    QTest::mouseClick(w.colorText(), Qt::LeftButton);
    QCOMPARE(w.form->copyTarget(), HTMLForm::CopyTarget::BodyTag);
    w.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), defaultBodyTag);

    // A selection made in the box is what Copy takes, though the button took the focus from it.
    w.colorText()->setFocus();
    w.colorText()->setSelection(1, 4);
    w.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("BODY"));
}

void tst_HTMLForm::copyTakesTheSelectionOfTheDocument()
{
    CodeWindow w;
    QTextCursor cursor = w.codeText()->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    w.codeText()->setTextCursor(cursor);
    w.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("TML>\r\n<HEAD"));
}

void tst_HTMLForm::theBoxThatHadTheFocusLastDecides()
{
    CodeWindow w;
    w.colorText()->setFocus();
    w.colorText()->setSelection(0, 5);
    w.codeText()->setFocus();
    QCOMPARE(w.form->copyTarget(), HTMLForm::CopyTarget::Document);
    w.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), defaultDocument);
}

void tst_HTMLForm::typingChangesNothing()
{
    CodeWindow w;
    QTest::keyClicks(w.codeText(), QStringLiteral("abc"));
    QTest::keyClick(w.codeText(), Qt::Key_Delete);
    QTest::keyClicks(w.colorText(), QStringLiteral("xyz"));
    QTest::keyClick(w.colorText(), Qt::Key_Backspace);
    QCOMPARE(w.codeText()->toPlainText(), QString(defaultDocument).replace(QStringLiteral("\r\n"), "\n"));
    QCOMPARE(w.colorText()->text(), defaultBodyTag);
}

void tst_HTMLForm::copyAsCssFromTheDocumentMenu()
{
    // GIVEN the window showing a page with a background of its own and the other four colours at their defaults
    CodeWindow w;
    w.form->setPageTheme({orangeBackground, page::defaultDarkPageColors});
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // WHEN the user opens the document box's context menu and chooses Copy as CSS, its last entry
    QMenu* menu = openDocumentMenu(w.form);
    QVERIFY(menu);
    auto* css = menu->findChild<QAction*>(QStringLiteral("CopyAsCSS"));
    QVERIFY(css);
    QCOMPARE(css->text(), QStringLiteral("Copy as CSS"));
    css->trigger();
    menu->close();
    // THEN the clipboard holds the page's two schemes as a style sheet
    QVERIFY(clipboardHoldsTheOrangeTheme());
}

void tst_HTMLForm::documentMenuEndsWithPagePreview()
{
    // GIVEN the window with the document box's context menu open
    CodeWindow w;
    QMenu* menu = openDocumentMenu(w.form);
    QVERIFY(menu);
    const QList<QAction*> items = menu->actions();
    // THEN its last item, after a separator, is Page Preview
    QVERIFY(items.size() > 2);
    QCOMPARE(items.last()->text(), QStringLiteral("Page Pre&view"));
    QVERIFY(items[items.size() - 2]->isSeparator());
    // WHEN the user chooses it THEN the editor is asked for the Page Preview, once
    items.last()->trigger();
    menu->close();
    QCOMPARE(int(w.pagePreviews.size()), 1);
}

void tst_HTMLForm::shiftF10OpensTheMenuOfEitherBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("copyAsCss");
    QTest::newRow("body tag") << "ColorText" << false;
    QTest::newRow("document") << "CodeText" << true;
}

void tst_HTMLForm::shiftF10OpensTheMenuOfEitherBox()
{
    QFETCH(QString, box);
    QFETCH(bool, copyAsCss);
    // GIVEN the focus in the box
    CodeWindow w;
    auto* target = w.form->findChild<QWidget*>(box);
    target->setFocus();
    // WHEN the user presses Shift+F10
    QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    // THEN the box's own menu opens over the box, at its text cursor as for the Menu key
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(QRect(target->mapToGlobal(QPoint(0, 0)), target->size()).contains(menu->pos()));
    QCOMPARE(menu->findChild<QAction*>(QStringLiteral("CopyAsCSS")) != nullptr, copyAsCss);
    menu->close();
}

void tst_HTMLForm::viewShowsTheBodyTagAndTheDocumentWithoutItsLastLineEnd()
{
    // GIVEN the editor at its default page colours WHEN View HTML Code runs
    Viewer v;
    // THEN the window shows the body tag and the document without its last line end, the document box has the
    // focus, and the temporary file is gone
    QCOMPARE(v.colorText()->text(), defaultBodyTag);
    QCOMPARE(v.form->codeText(), defaultDocument);
    QCOMPARE(QApplication::focusWidget(), codeText(v.form));
    QCOMPARE(v.form->copyTarget(), HTMLForm::CopyTarget::Document);
    QVERIFY(!QFile::exists(ProgramFolder(v.folder.path()).file(QStringLiteral("Preview.tmp"))));
}

void tst_HTMLForm::viewTakesThePageColorsOfTheSwatches()
{
    // GIVEN a background of its own, taken from the current colour, and the other four at their defaults
    Viewer v;
    v.setSliders(255, 128, 10);
    v.click(v.swatch("BGColor"), Qt::LeftButton);
    // WHEN View HTML Code runs again
    v.action("MViewHTML")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(v.form));
    // THEN the body tag, the document and Copy as CSS all carry the new background
    const QString tag = QStringLiteral(
        "<BODY bgcolor=\"#FF800A\" text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#EE0000\">");
    QCOMPARE(v.colorText()->text(), tag);
    QCOMPARE(v.form->codeText().split(QStringLiteral("\r\n")).at(5), tag);
    QMenu* menu = openDocumentMenu(v.form);
    QVERIFY(menu);
    auto* css = menu->findChild<QAction*>(QStringLiteral("CopyAsCSS"));
    QVERIFY(css);
    css->trigger();
    menu->close();
    QVERIFY(clipboardHoldsTheOrangeTheme());
}

void tst_HTMLForm::hidesWhenAnotherProgramWindowBecomesActiveOnly()
{
    // GIVEN the window shown WHEN a window that is not the program's (a dialog) becomes active THEN it stays
    Viewer v;
    QWidget dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(v.form->isVisible());
    // WHEN the editor becomes active THEN it hides
    v.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v.main));
    QVERIFY(!v.form->isVisible());
    // AND View HTML Code shows it again
    v.action("MViewHTML")->trigger();
    QVERIFY(v.form->isVisible());
}

void tst_HTMLForm::closeHidesAndTitleBarCloseStartsAfresh()
{
    Viewer v;
    QTest::mouseClick(v.form->findChild<QPushButton*>(QStringLiteral("Close")), Qt::LeftButton);
    QVERIFY(!v.form->isVisible());
    QCOMPARE(v.main.htmlForm(), v.form);

    v.action("MViewHTML")->trigger();
    v.colorText()->setFocus();
    v.form->close();
    QTRY_VERIFY(!v.main.htmlForm());
    v.action("MViewHTML")->trigger();
    QVERIFY(v.main.htmlForm());
    QVERIFY(QTest::qWaitForWindowActive(v.main.htmlForm()));
    QCOMPARE(v.main.htmlForm()->copyTarget(), HTMLForm::CopyTarget::Document);
}

QTEST_MAIN(tst_HTMLForm)
#include "tst_HTMLForm.moc"
