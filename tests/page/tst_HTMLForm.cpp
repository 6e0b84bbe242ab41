#include "page/HTMLForm.h"

#include "page/PreviewDocument.h"
#include "platform/widgets/Twips.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

const page::PageColors defaults{0xC0C0C0, 0x000000, 0xEE0000, 0x8B1A55, 0x0000EE};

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
    QLineEdit* colorText() { return form->findChild<QLineEdit*>(QStringLiteral("ColorText")); }
    QPlainTextEdit* codeText() { return form->findChild<QPlainTextEdit*>(QStringLiteral("CodeText")); }
    void copy() { QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Copy")), Qt::LeftButton); }
    QString expectedDocument()
    {
        const QLocale system = QLocale::system();
        QString document = page::buildPreviewDocument(defaults, page::previewDateText(fixedMoment(), system),
                                                      page::previewTimeText(fixedMoment(), system));
        document.chop(2);
        return document;
    }
};

} // namespace

class tst_HTMLForm : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void viewShowsTheBodyTagAndTheDocumentWithoutItsLastLineEnd();
    void copyRightAfterShowingTakesTheWholeDocument();
    void copyTakesTheBodyTagAfterItsBoxHadTheFocus();
    void copyTakesTheSelectionOfTheDocument();
    void theBoxThatHadTheFocusLastDecides();
    void typingChangesNothing();
    void copyAsCssFromTheDocumentMenu();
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
    Viewer v;
    QCOMPARE(v.form->windowTitle(), QStringLiteral("Web Page Preview HTML"));
    QCOMPARE(v.form->size(), QSize(twips(4635), twips(4350)));
    auto* w = v.form->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), twipsRect(twipsGeometry));
    if (!caption.isEmpty())
        QCOMPARE(w->property("text").toString(), caption);
}

void tst_HTMLForm::viewShowsTheBodyTagAndTheDocumentWithoutItsLastLineEnd()
{
    Viewer v;
    QCOMPARE(v.colorText()->text(), page::buildBodyTag(defaults));
    QCOMPARE(v.form->codeText(), v.expectedDocument());
    QVERIFY(v.form->codeText().endsWith(QStringLiteral("</HTML>")));
    QCOMPARE(QApplication::focusWidget(), v.codeText());
    QCOMPARE(v.form->copyTarget(), 1);
    QVERIFY(!QFile::exists(ProgramFolder(v.folder.path()).file(QStringLiteral("Preview.tmp"))));
}

void tst_HTMLForm::copyRightAfterShowingTakesTheWholeDocument()
{
    Viewer v;
    v.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), v.expectedDocument());
    QCOMPARE(v.form->copyTarget(), 1);
}

void tst_HTMLForm::copyTakesTheBodyTagAfterItsBoxHadTheFocus()
{
    Viewer v;
    QTest::mouseClick(v.colorText(), Qt::LeftButton);
    QCOMPARE(v.form->copyTarget(), 0);
    v.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), page::buildBodyTag(defaults));

    // A selection made in the box is what Copy takes, though the button took the focus from it.
    v.colorText()->setFocus();
    v.colorText()->setSelection(1, 4);
    v.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("BODY"));
}

void tst_HTMLForm::copyTakesTheSelectionOfTheDocument()
{
    Viewer v;
    QTextCursor cursor = v.codeText()->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    v.codeText()->setTextCursor(cursor);
    v.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("TML>\r\n<HEAD"));
}

void tst_HTMLForm::theBoxThatHadTheFocusLastDecides()
{
    Viewer v;
    v.colorText()->setFocus();
    v.colorText()->setSelection(0, 5);
    v.codeText()->setFocus();
    QCOMPARE(v.form->copyTarget(), 1);
    v.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), v.expectedDocument());
}

void tst_HTMLForm::typingChangesNothing()
{
    Viewer v;
    QTest::keyClicks(v.codeText(), QStringLiteral("abc"));
    QTest::keyClick(v.codeText(), Qt::Key_Delete);
    QTest::keyClicks(v.colorText(), QStringLiteral("xyz"));
    QTest::keyClick(v.colorText(), Qt::Key_Backspace);
    QCOMPARE(v.codeText()->toPlainText(), QString(v.expectedDocument()).replace(QStringLiteral("\r\n"), "\n"));
    QCOMPARE(v.colorText()->text(), page::buildBodyTag(defaults));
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
    QCOMPARE(v.main.htmlForm()->copyTarget(), 1);
}

void tst_HTMLForm::copyAsCssFromTheDocumentMenu()
{
    // GIVEN a background of its own, taken from the current colour, and the other four at their defaults
    Viewer v;
    v.setSliders(255, 128, 10);
    v.click(v.swatch("BGColor"), Qt::LeftButton);
    v.action("MViewHTML")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(v.form));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // WHEN the user opens the document box's context menu and chooses Copy as CSS
    QWidget* viewport = v.codeText()->viewport();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10), viewport->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(viewport, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << a->text();
    QCOMPARE(captions.last(), QStringLiteral("Copy as CSS"));
    QVERIFY(captions.size() > 2);
    menu->actions().last()->trigger();
    menu->close();
    // THEN the clipboard holds the five colours as CSS rules, one a line
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("body { background-color: #FF800A; color: #000000; }\n"
                            "a:link { color: #0000EE; }\n"
                            "a:visited { color: #551A8B; }\n"
                            "a:active { color: #EE0000; }\n"));
}

QTEST_MAIN(tst_HTMLForm)
#include "tst_HTMLForm.moc"
