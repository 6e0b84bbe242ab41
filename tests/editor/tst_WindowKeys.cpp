#include "editor/Main.h"

#include "picker/ImageBox.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/HelpViewer.h"
#include "platform/dialogs/QtDialogs.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

enum class Effect { Hides, Stays, Exits };

// The editor with a saved colour, shown; its other windows opened the way the user opens them.
struct Windows : Editor
{
    // The program's own dialogs, for the help viewer they open.
    QtDialogs qtDialogs;

    Windows() : Editor("\"Sea green\",\"2E8B57\"\r\n") { showMain(); }

    QWidget* open(const QString& name)
    {
        QWidget* window = &main;
        if (name == QLatin1String("HelpViewer")) {
            qtDialogs.showHelp({&main, folder.filePath(QStringLiteral("huebench.hlp")), HelpCommand::Contents});
            window = helpViewer();
        } else if (name != QLatin1String("Main")) {
            if (name == QLatin1String("PicForm")) {
                const QString picture = folder.filePath(QStringLiteral("small.bmp"));
                QImage image(20, 10, QImage::Format_RGB32);
                image.fill(Qt::darkCyan);
                image.save(picture);
                dialogs.answerFile(FakeDialogs::Kind::OpenFile, picture);
            }
            const std::pair<const char*, const char*> commands[] = {{"HTMLForm", "MViewHTML"},
                                                                    {"About", "MAbout"},
                                                                    {"ListForm", "MModifyList"},
                                                                    {"PicForm", "MOpen"},
                                                                    {"PagePreview", "MPagePreview"}};
            for (const auto& [windowName, command] : commands) {
                if (name == QLatin1String(windowName))
                    action(command)->trigger();
            }
            window = main.findChild<QWidget*>(name);
        }
        awaitActive(window, qPrintable(name));
        return window;
    }

    static HelpViewer* helpViewer()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* viewer = qobject_cast<HelpViewer*>(w))
                return viewer;
        }
        return nullptr;
    }
};

} // namespace

class tst_WindowKeys : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void keysOnEachWindow_data();
    void keysOnEachWindow();
    void f1AndF5WorkInEveryWindow_data();
    void f1AndF5WorkInEveryWindow();
};

void tst_WindowKeys::cleanup()
{
    delete Windows::helpViewer();
}

void tst_WindowKeys::keysOnEachWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // the control with the focus; empty for the one the window opens with
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<Effect>("effect");
    const QKeySequence esc(Qt::Key_Escape), ctrlW(Qt::CTRL | Qt::Key_W), ctrlQ(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("code window, Esc") << "HTMLForm"
                                      << "" << esc << Effect::Hides;
    QTest::newRow("code window, Esc in the body tag box") << "HTMLForm"
                                                          << "ColorText" << esc << Effect::Hides;
    QTest::newRow("code window, Ctrl+W") << "HTMLForm"
                                         << "" << ctrlW << Effect::Hides;
    QTest::newRow("code window, Ctrl+Q") << "HTMLForm"
                                         << "" << ctrlQ << Effect::Exits;
    QTest::newRow("help viewer, Esc") << "HelpViewer"
                                      << "" << esc << Effect::Hides;
    QTest::newRow("help viewer, Ctrl+W") << "HelpViewer"
                                         << "" << ctrlW << Effect::Hides;
    QTest::newRow("help viewer, Ctrl+Q") << "HelpViewer"
                                         << "" << ctrlQ << Effect::Exits;
    QTest::newRow("picker, Esc on the picture") << "PicForm"
                                                << "ImageBox" << esc << Effect::Hides;
    QTest::newRow("picker, Ctrl+W") << "PicForm"
                                    << "" << ctrlW << Effect::Hides;
    QTest::newRow("picker, Ctrl+Q") << "PicForm"
                                    << "" << ctrlQ << Effect::Exits;
    QTest::newRow("About, Ctrl+W") << "About"
                                   << "" << ctrlW << Effect::Hides;
    QTest::newRow("About, Esc") << "About"
                                << "" << esc << Effect::Stays;
    QTest::newRow("About, Enter on OK") << "About"
                                        << "OK" << QKeySequence(Qt::Key_Return) << Effect::Stays;
    QTest::newRow("About, Ctrl+Q") << "About"
                                   << "" << ctrlQ << Effect::Exits;
    QTest::newRow("list window, Ctrl+W") << "ListForm"
                                         << "" << ctrlW << Effect::Hides;
    QTest::newRow("list window, Esc in the list") << "ListForm"
                                                  << "VisibleColorList" << esc << Effect::Stays;
    QTest::newRow("list window, Ctrl+Q") << "ListForm"
                                         << "" << ctrlQ << Effect::Exits;
    QTest::newRow("editor, Ctrl+Q in a value field") << "Main"
                                                     << "RedValue" << ctrlQ << Effect::Exits;
    QTest::newRow("editor, Esc") << "Main"
                                 << "" << esc << Effect::Stays;
    QTest::newRow("editor, Ctrl+W") << "Main"
                                    << "" << ctrlW << Effect::Stays;
}

void tst_WindowKeys::keysOnEachWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(QKeySequence, key);
    QFETCH(Effect, effect);
    // GIVEN the window open and active, the focus on the control
    Windows w;
    const QPointer<QWidget> shown = w.open(window);
    if (!focus.isEmpty())
        shown->findChild<QWidget*>(focus)->setFocus();
    QSignalSpy exits(w.action("MExit"), &QAction::triggered);
    // WHEN the key is pressed where the focus is
    QTest::keySequence(QApplication::focusWidget(), key);
    // THEN the window hides, stays, or the program runs Exit, which closes the editor and its windows
    QCOMPARE(exits.count(), effect == Effect::Exits ? 1 : 0);
    QCOMPARE(w.main.isVisible(), effect != Effect::Exits);
    if (window != QLatin1String("HelpViewer") || effect != Effect::Exits)
        QCOMPARE(shown && shown->isVisible(), effect == Effect::Stays);
    // The picker's keys do what its Close button does: the picture goes with the window.
    if (window == QLatin1String("PicForm") && effect == Effect::Hides)
        QVERIFY(shown->findChild<ImageBox*>(QStringLiteral("ImageBox"))->picture().isNull());
}

void tst_WindowKeys::f1AndF5WorkInEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("topic"); // the help file's anchor F1 opens at; "using help" for the viewer's own page
    QTest::newRow("editor") << "Main"
                            << "";
    QTest::newRow("picker") << "PicForm"
                            << "picker";
    QTest::newRow("list window") << "ListForm"
                                 << "modify";
    QTest::newRow("code window") << "HTMLForm"
                                 << "htmlcode";
    QTest::newRow("Page Preview") << "PagePreview"
                                  << "pagepreview";
    QTest::newRow("About") << "About"
                           << "help";
    QTest::newRow("help viewer") << "HelpViewer"
                                 << "using help";
}

void tst_WindowKeys::f1AndF5WorkInEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, topic);
    // GIVEN the window open and active
    Windows w;
    w.open(window);
    // WHEN the user presses F1 THEN the help opens at the window's topic
    w.dialogs.expectHelp();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(w.dialogs.allAnswered());
    const FakeDialogs::Question asked = w.dialogs.questions().last();
    if (topic == u"using help") {
        QCOMPARE(asked.helpCommand, HelpCommand::HelpOnHelp);
    } else {
        QCOMPARE(asked.helpCommand, HelpCommand::Contents);
        QCOMPARE(asked.helpTopic, topic);
        QCOMPARE(asked.helpFile, w.folder.filePath(QStringLiteral("huebench.hlp")));
    }
    // AND F5 there shows the Page Preview
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    auto* preview = w.main.findChild<QWidget*>(QStringLiteral("PagePreview"));
    QVERIFY(preview && QTest::qWaitFor([preview] { return preview->isVisible(); }));
}

QTEST_MAIN(tst_WindowKeys)
#include "tst_WindowKeys.moc"
