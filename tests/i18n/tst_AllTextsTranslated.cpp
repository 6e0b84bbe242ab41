#include "editor/Main.h"

#include "colour/CssForms.h"
#include "platform/dialogs/HelpViewer.h"
#include "support/EditorFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>

// Every text the program shows, walked under a pseudo-translation that wraps each text of the catalogue in "⟦" and
// "⟧": a text shown outside the marks never went through the catalogue. What the program shows of the user's data
// (colour values and names, files, numbers) may stand outside them.
namespace {

const QString open = QStringLiteral("\u27e6");
const QString close = QStringLiteral("\u27e7");

// The text without its marked parts, innermost first, so that a marked text holding others goes whole.
QString unmarked(QString text)
{
    static const QRegularExpression innermost(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    for (QString before; before != text;) {
        before = text;
        text.remove(innermost);
    }
    return text;
}

// What may stand outside the marks: blanks, digits and punctuation, hex colours and file paths, and the data the
// fixture gave the program.
bool isData(const QString& rest, const QStringList& data)
{
    static const QRegularExpression plain(QStringLiteral("^[\\s\\d.,:;·#%()+\\-–/*=&_|A-F\\[\\]]*$"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QString left = rest;
    for (const QString& item : data)
        left.remove(item);
    return plain.match(left).hasMatch();
}

struct Shown
{
    QString where;
    QString text;
};

// The program with every window open, its texts read as the user and a screen reader meet them.
struct Walk : Editor
{
    QList<Shown> shown;

    Walk() : Editor("\"Sea green\",\"2E8B57\"\r\n\"Odd\",\"xyz\"\r\n") {}

    void note(const QString& where, const QString& text)
    {
        if (!text.isEmpty())
            shown << Shown{where, text};
    }
    void readAction(const QString& where, QAction* action)
    {
        if (action->isSeparator())
            return;
        // Qt makes the standard edit menus of its text boxes and translates them by its own catalogue; the
        // saved colours' items are the user's names.
        static const QRegularExpression ownItems(QStringLiteral("^(edit-|select-all|link-|MColor[1-9])"));
        if (ownItems.match(action->objectName()).hasMatch())
            return;
        note(where + u'/' + action->objectName(), action->text());
        if (action->toolTip() != action->text() && action->toolTip() != withoutAccessMarks(action->text()))
            note(where + u'/' + action->objectName() + QStringLiteral(" tool tip"), action->toolTip());
        if (QMenu* menu = action->menu())
            readMenu(where + u'/' + action->objectName(), menu);
    }
    void readMenu(const QString& where, QMenu* menu)
    {
        emit menu->aboutToShow();
        note(where + QStringLiteral(" title"), menu->title());
        for (QAction* action : menu->actions())
            readAction(where, action);
    }
    void readWindow(QWidget* window)
    {
        const QString name = window->objectName();
        note(name + QStringLiteral(" title"), window->windowTitle());
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            const QString where = name + u'/' + w->objectName();
            note(where + QStringLiteral(" tool tip"), w->toolTip());
            note(where + QStringLiteral(" name"), w->accessibleName());
            note(where + QStringLiteral(" description"), w->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(w))
                note(where, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                note(where, button->text());
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                note(where, group->title());
            else if (auto* box = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < box->count(); ++i)
                    note(where, box->itemText(i));
            for (QAction* action : w->actions())
                readAction(where, action);
        }
    }
    // Opens the widget's context menu as the Menu key does and reads it.
    void readContextMenu(const QString& where, QWidget* widget)
    {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            QTest::qFail(qPrintable(where + QStringLiteral(" opened no menu")), __FILE__, __LINE__);
            return;
        }
        readMenu(where, menu);
        menu->close();
    }
    void readStatus(const QString& where)
    {
        note(where + QStringLiteral(" status"),
             main.findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage());
    }
};

} // namespace

class tst_AllTextsTranslated : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextShownIsTranslated();

private:
    QTranslator m_pseudo;
};

void tst_AllTextsTranslated::initTestCase()
{
    QVERIFY(m_pseudo.load(QStringLiteral(HUEBENCH_PSEUDO_QM)));
    QCoreApplication::installTranslator(&m_pseudo);
}

void tst_AllTextsTranslated::everyTextShownIsTranslated()
{
    Walk w;
    w.showMain();

    // Every window, each opened as the user opens it, and its menus.
    const QString picture = w.folder.filePath(QStringLiteral("small.bmp"));
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(picture);
    w.dialogs.answerFile(FakeDialogs::Kind::OpenFile, picture);
    w.action("MOpen")->trigger();
    w.action("MViewHTML")->trigger();
    w.action("MAbout")->trigger();
    w.action("MPagePreview")->trigger();
    w.action("MModifyList")->trigger();
    for (const char* name : {"PicForm", "HTMLForm", "About", "PagePreview", "ListForm"}) {
        QWidget* window = w.main.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(window, name);
        w.readWindow(window);
    }
    w.readWindow(&w.main);
    for (QAction* menu : w.main.menuBar()->actions())
        w.readAction(QStringLiteral("menu bar"), menu);
    // The help viewer deletes itself once closed.
    auto* viewer = new HelpViewer;
    viewer->open(w.folder.filePath(QStringLiteral("huebench.hlp")), HelpCommand::Contents);
    w.readWindow(viewer);
    viewer->close();

    // The context menus.
    w.readContextMenu(QStringLiteral("ColorBox menu"), w.colorBox());
    w.readContextMenu(QStringLiteral("CodeText menu"),
                      w.main.htmlForm()->findChild<QWidget*>(QStringLiteral("CodeText")));
    w.readContextMenu(QStringLiteral("list menu"),
                      w.main.listForm()->findChild<QWidget*>(QStringLiteral("VisibleColorList")));

    // The status bar: each control's hint, "Ready." after it, and what a paste of no colour says.
    w.main.activateWindow();
    for (const char* name : {"RedValue", "RedSlide", "HexValue", "Independent", "Safety", "BGColor", "Default"}) {
        w.find<QWidget>(name)->setFocus();
        w.readStatus(QString::fromLatin1(name));
    }
    w.colorBox()->setFocus();
    w.readStatus(QStringLiteral("ColorBox"));
    QGuiApplication::clipboard()->setText(QStringLiteral("no colour at all"));
    QTest::keyClick(w.colorBox(), Qt::Key_V, Qt::ControlModifier);
    w.readStatus(QStringLiteral("paste"));

    // The dialogs and messages of the commands, a failure of each kind the user can meet.
    FakeDialogs& d = w.dialogs;
    d.answerColor(std::nullopt);
    w.action("MChoose")->trigger();
    d.answerFile(FakeDialogs::Kind::SaveFile, std::nullopt);
    w.action("MGenerate")->trigger();
    d.answerFile(FakeDialogs::Kind::OpenFile, std::nullopt);
    w.action("MOpen")->trigger();
    d.answerText(QStringLiteral("Say \"hi\""));
    d.expectError();
    w.action("MAdd")->trigger();
    d.expectHelp();
    w.action("MHuebenchHelp")->trigger();
    ListForm* list = w.main.listForm();
    list->showWindow();
    QTRY_VERIFY(list->isActiveWindow());
    d.answerText(QString());
    list->findChild<QAbstractButton*>(QStringLiteral("RenameBtn"))->click();
    d.answerYesNo(false);
    list->findChild<QAbstractButton*>(QStringLiteral("DeleteBtn"))->click();
    d.answerFile(FakeDialogs::Kind::OpenFile, w.folder.filePath(QStringLiteral("gone.gpl")));
    d.expectError();
    list->findChild<QAction*>(QStringLiteral("ImportColors"))->trigger();
    d.answerSaveWithFilter(w.folder.filePath(QStringLiteral("out.txt")), 2);
    d.expectInformation();
    list->findChild<QAction*>(QStringLiteral("ExportList"))->trigger();
    QVERIFY(d.allAnswered());
    for (const FakeDialogs::Question& q : d.questions()) {
        const QString kind = QStringLiteral("dialog %1").arg(int(q.kind));
        w.note(kind + QStringLiteral(" title"), q.title);
        w.note(kind + QStringLiteral(" text"), q.text);
        // A filter's patterns are the file system's; its descriptions are the user's to read.
        const QStringList items = q.filter.split(u'|');
        for (qsizetype i = 0; i < items.size(); i += 2)
            w.note(kind + QStringLiteral(" filter"), items[i]);
    }

    // The data: the product, its addresses, the fixture's names and folder, the files' extensions, and the
    // current colour (black) in the forms Copy As offers.
    QStringList data{QStringLiteral("Huebench"),
                     QStringLiteral("(Empty)"),
                     QStringLiteral("Sea green"),
                     QStringLiteral("Odd"),
                     QStringLiteral("huebench@example.invalid"),
                     QStringLiteral("http://www.huebench.invalid/"),
                     w.folder.path()};
    for (const char* extension :
         {"gpl", "css", "txt", "tokens", "json", "html", "htm", "bmp", "dib", "jpg", "gif", "ico"})
        data << QString::fromLatin1(extension);
    data << colour::cssFormTexts({0, 0, 0});
    QStringList escaped;
    for (const Shown& s : w.shown) {
        if (!isData(unmarked(s.text), data))
            escaped << s.where + QStringLiteral(": ") + s.text;
    }
    QVERIFY2(escaped.isEmpty(),
             qPrintable(QStringLiteral("texts shown outside the catalogue:\n") + escaped.join(u'\n')));
    // The walk met the texts it means to meet.
    QVERIFY(w.shown.size() > 150);
}

QTEST_MAIN(tst_AllTextsTranslated)
#include "tst_AllTextsTranslated.moc"
