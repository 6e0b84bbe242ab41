#include "editor/Main.h"

#include "page/PagePreview.h"
#include "platform/languages/Languages.h"
#include "support/EditorFixture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

// The program as a user of one language meets it: run under that user's locale (the test's environment, one test
// a language), it picks the language, and its menus, its windows, Qt's own buttons and its help speak it.
class tst_Languages : public QObject
{
    Q_OBJECT
private slots:
    void theProgramSpeaksTheUsersLanguage();
};

void tst_Languages::theProgramSpeaksTheUsersLanguage()
{
    // What the user of each language reads, from the translators' glossaries and Qt's own catalogues.
    struct Words
    {
        const char* language;
        QStringList menus;
        const char* pagePreview;
        const char* cancel;
    };
    const Words table[] = {
        {"de", {"&Datei", "&Farben", "&Hilfe"}, "Seitenvorschau", "Abbrechen"},
        {"fr", {"&Fichier", "&Couleurs", "&Aide"}, "Aperçu de la page", "Annuler"},
        {"es", {"&Archivo", "&Colores", "Ay&uda"}, "Vista previa de la página", "Cancelar"},
    };
    const QString language = languages::chooseLanguage(QLocale::system());
    const auto words = std::find_if(std::begin(table), std::end(table),
                                    [&](const Words& w) { return language == QLatin1String(w.language); });
    QVERIFY2(words != std::end(table),
             qPrintable(QStringLiteral("the locale %1 speaks '%2'").arg(QLocale::system().name(), language)));
    languages::installTranslators(*QCoreApplication::instance(), language);

    ProgramLook look;
    FakeDialogs dialogs;
    WindowRegistry registry;
    QTemporaryDir folder;
    // The help opens in the language, where its file stands beside the program.
    const QString help = QStringLiteral("huebench_%1.hlp").arg(language);
    QVERIFY(QFile::copy(QStringLiteral(HUEBENCH_HELP_FOLDER "/") + help, folder.filePath(help)));
    Main main({dialogs, registry, ProgramFolder(folder.path()), language});
    QStringList menus;
    for (const char* name : {"MFile", "MColors", "MHelp"})
        menus << main.menuBar()->findChild<QMenu*>(QLatin1String(name))->title();
    QCOMPARE(menus, words->menus);
    main.show();
    main.findChild<QAction*>(QStringLiteral("MPagePreview"))->trigger();
    auto* preview = main.findChild<PagePreview*>();
    QVERIFY(preview && QTest::qWaitForWindowExposed(preview));
    QCOMPARE(preview->windowTitle(), QString::fromUtf8(words->pagePreview));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(words->cancel));
    dialogs.expectHelp();
    main.findChild<QAction*>(QStringLiteral("MHuebenchHelp"))->trigger();
    QCOMPARE(dialogs.questions().last().helpFile, folder.filePath(help));
}

QTEST_MAIN(tst_Languages)
#include "tst_Languages.moc"
