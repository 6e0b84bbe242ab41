#include "platform/dialogs/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs the action on the modal dialog of type D as soon as it is shown.
template <typename D> void whenShown(std::function<void(D*)> action)
{
    QTimer::singleShot(10, [action] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget()))
            action(dialog);
        else
            whenShown<D>(action);
    });
}

// The user goes to the file's folder and types its name. (selectFile() leaves the name box alone while it has
// the focus, which it has once the dialog is up.)
void typeFile(QFileDialog* dialog, const QString& path)
{
    const QFileInfo file(path);
    dialog->setDirectory(file.absolutePath());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(file.fileName());
    QTRY_COMPARE(dialog->selectedFiles().value(0), path);
}

} // namespace

class tst_QtDialogs : public QObject
{
    Q_OBJECT
private slots:
    void nameFilters_data();
    void nameFilters();
    void colorDialogStartsAtTheGivenColor();
    void colorDialogCancel();
    void saveDialogAsksBeforeReplacingOnlyWithFlag2_data();
    void saveDialogAsksBeforeReplacingOnlyWithFlag2();
    void saveDialogTellsTheChosenFilter_data();
    void saveDialogTellsTheChosenFilter();
    void openDialogGivesTheChosenPath();
    void errorMessageShowsTitleAndText();
    void questionDefaultsToYes_data();
    void questionDefaultsToYes();
    void textPromptStartsWithTheGivenTextAndCancelGivesNothing();
};

void tst_QtDialogs::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one pair") << "HTML Documents|*.htm; *.html" << QStringList{"HTML Documents (*.htm *.html)"};
    QTest::newRow("two pairs") << "Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*"
                               << QStringList{"Bitmaps (*.bmp) (*.bmp)", "All Files (*.*) (*.*)"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("description without patterns") << "Lonely" << QStringList{};
    QTest::newRow("stray separators") << "Text|*.txt;;  ; *.text" << QStringList{"Text (*.txt *.text)"};
}

void tst_QtDialogs::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(qtNameFilters(filter), expected);
}

void tst_QtDialogs::colorDialogStartsAtTheGivenColor()
{
    QtDialogs dialogs;
    QColor shownAtStart;
    QString title;
    whenShown<QColorDialog>([&](QColorDialog* d) {
        shownAtStart = d->currentColor();
        title = d->windowTitle();
        d->setCurrentColor(QColor(1, 2, 3));
        QMetaObject::invokeMethod(d, "accept");
    });
    const auto chosen = dialogs.chooseColor(
        {nullptr, QStringLiteral("Color"), ColorDialogFlag::StartAtColor | ColorDialogFlag::FullOpen, 0x123456});
    QCOMPARE(title, QStringLiteral("Color"));
    QCOMPARE(shownAtStart, QColor(0x56, 0x34, 0x12));
    QCOMPARE(chosen, std::optional<colour::ColorValue>(0x030201));
}

void tst_QtDialogs::colorDialogCancel()
{
    QtDialogs dialogs;
    whenShown<QColorDialog>([](QColorDialog* d) { d->reject(); });
    QCOMPARE(dialogs.chooseColor({nullptr, QStringLiteral("Color"),
                                  ColorDialogFlag::StartAtColor | ColorDialogFlag::FullOpen, 0x123456}),
             std::nullopt);
}

void tst_QtDialogs::saveDialogAsksBeforeReplacingOnlyWithFlag2_data()
{
    QTest::addColumn<FileDialogFlags>("flags");
    QTest::addColumn<bool>("confirms");
    QTest::newRow("0x200006") << FileDialogFlags::fromInt(0x200006) << true;
    QTest::newRow("0") << FileDialogFlags() << false;
}

void tst_QtDialogs::saveDialogAsksBeforeReplacingOnlyWithFlag2()
{
    QFETCH(FileDialogFlags, flags);
    QFETCH(bool, confirms);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("page.htm"));
    QtDialogs dialogs;
    bool confirmOption = false;
    QStringList filters;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        confirmOption = !d->testOption(QFileDialog::DontConfirmOverwrite);
        filters = d->nameFilters();
        typeFile(d, target);
        QMetaObject::invokeMethod(d, "accept");
    });
    const auto chosen =
        dialogs.saveFile({nullptr, QStringLiteral("Save As"), QStringLiteral("HTML Documents|*.htm; *.html"), flags});
    QCOMPARE(confirmOption, confirms);
    QCOMPARE(filters, QStringList{"HTML Documents (*.htm *.html)"});
    QCOMPARE(chosen, std::optional<QString>(target));
}

void tst_QtDialogs::saveDialogTellsTheChosenFilter_data()
{
    QTest::addColumn<int>("filter");
    for (int i = 0; i < 3; ++i)
        QTest::addRow("%d", i) << i;
}

void tst_QtDialogs::saveDialogTellsTheChosenFilter()
{
    // GIVEN a save dialog of three filters, shown without their patterns as the program's are
    QFETCH(int, filter);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("colors"));
    QtDialogs dialogs;
    // WHEN the user picks one of them in the dialog's list of file types and saves
    whenShown<QFileDialog>([&](QFileDialog* d) {
        auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        types->setCurrentIndex(filter);
        emit types->activated(filter);
        typeFile(d, target);
        QMetaObject::invokeMethod(d, "accept");
    });
    const auto chosen = dialogs.saveFileWithFilter(
        {nullptr, QStringLiteral("Export List"),
         QStringLiteral("GIMP Palette (*.gpl)|*.gpl|CSS Custom Properties (*.css)|*.css|Text (*.txt)|*.txt"),
         FileDialogFlags::fromInt(0x200006)});
    // THEN that one is told, not the first
    QVERIFY(chosen);
    QCOMPARE(chosen->filter, filter);
}

void tst_QtDialogs::openDialogGivesTheChosenPath()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("sky.bmp"));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QtDialogs dialogs;
    QString title;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        title = d->windowTitle();
        typeFile(d, picture);
        QMetaObject::invokeMethod(d, "accept");
    });
    const auto chosen = dialogs.openFile(
        {nullptr, QStringLiteral("Open Picture"), QStringLiteral("Bitmaps|*.bmp"), FileDialogFlag::NoReadOnlyBox});
    QCOMPARE(title, QStringLiteral("Open Picture"));
    QCOMPARE(chosen, std::optional<QString>(picture));

    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    QCOMPARE(dialogs.openFile({nullptr, QStringLiteral("Open Picture"), {}, FileDialogFlag::NoReadOnlyBox}),
             std::nullopt);
}

void tst_QtDialogs::errorMessageShowsTitleAndText()
{
    QtDialogs dialogs;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.showError({nullptr, QStringLiteral("Generate Preview"), QStringLiteral("Could not save x: No space.")});
    QCOMPARE(title, QStringLiteral("Generate Preview"));
    QCOMPARE(text, QStringLiteral("Could not save x: No space."));
    QCOMPARE(icon, QMessageBox::Warning);
}

void tst_QtDialogs::questionDefaultsToYes_data()
{
    QTest::addColumn<bool>("pressEnter");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Enter takes the default") << true << true;
    QTest::newRow("No") << false << false;
}

void tst_QtDialogs::questionDefaultsToYes()
{
    QFETCH(bool, pressEnter);
    QFETCH(bool, yes);
    QtDialogs dialogs;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        if (pressEnter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->button(QMessageBox::No)->click();
    });
    QCOMPARE(dialogs.askYesNo({nullptr, QStringLiteral("Delete Color"), QStringLiteral("Remove it?")}), yes);
    QCOMPARE(icon, QMessageBox::Question);
}

void tst_QtDialogs::textPromptStartsWithTheGivenTextAndCancelGivesNothing()
{
    QtDialogs dialogs;
    QString shownText;
    QString label;
    whenShown<QInputDialog>([&](QInputDialog* d) {
        shownText = d->textValue();
        label = d->labelText();
        d->setTextValue(QStringLiteral("Brick red"));
        d->accept();
    });
    const QString answer = dialogs.askText(
        {nullptr, QStringLiteral("Rename Color"), QStringLiteral("Enter a new name for this color. "), "Brick"});
    QCOMPARE(shownText, QStringLiteral("Brick"));
    QCOMPARE(label, QStringLiteral("Enter a new name for this color. "));
    QCOMPARE(answer, QStringLiteral("Brick red"));

    whenShown<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("typed, then cancelled"));
        d->reject();
    });
    QCOMPARE(dialogs.askText({nullptr, QStringLiteral("Add Current Color"), QStringLiteral("Name?"), {}}), QString());
}

QTEST_MAIN(tst_QtDialogs)
#include "tst_QtDialogs.moc"
