// One of two programs working on one colours file, for the soak. It adds, renames, changes and deletes saved
// colours through the real windows, answering every question as a user would, for a number of actions or of
// seconds, then prints each change that took effect, one a line: "add\tNAME", "rename\tOLD\tNEW",
// "delete\tNAME". Its names are its own ("<id>-<n>"), so two of them never make the same one. A change refused
// because the other program changed the file first is simply not printed; any other message ends it with an
// error. With --hold-lock FOLDER it takes the colours file's lock and holds it until it is killed; with
// --add FOLDER NAME it adds the current colour under that name and prints every message it was given.

#include "colorlist/ColorListFile.h"
#include "colorlist/ListForm.h"
#include "colorlist/SaveMessages.h"
#include "editor/Main.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/widgets/ListBox.h"
#include "platform/windows/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QPushButton>
#include <QRandomGenerator>

#include <cstdio>
#include <unistd.h>

namespace {

// Answers every question at once: the prepared text and colour, Yes, and notes every message.
class ScriptedUser : public Dialogs
{
public:
    QString text;
    QStringList messages;

    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<colour::ColorValue> chooseColor(const ColorRequest&) override { return 0x336699; }
    void showHelp(const HelpRequest&) override {}
    void showError(const MessageRequest& request) override { messages << request.text; }
    void showInformation(const MessageRequest& request) override { messages << request.text; }
    bool askYesNo(const MessageRequest&) override { return true; }
    QString askText(const TextRequest&) override { return text; }
};

// Takes the colours file's lock, says so, and holds it until the program is killed.
int holdLock(const QString& folder)
{
    QLockFile lock(colorlist::colorFilePath(folder) + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--hold-lock"))
        return holdLock(args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("--add")) {
        ScriptedUser user;
        user.text = args[3];
        WindowRegistry registry;
        Main main({user, registry, ProgramFolder(args[2])});
        main.findChild<QAction*>(QStringLiteral("MAdd"))->trigger();
        for (const QString& message : user.messages)
            std::puts(qPrintable(message));
        return 0;
    }
    if (args.size() != 5 || (args[3] != QLatin1String("--actions") && args[3] != QLatin1String("--seconds"))) {
        std::fputs("usage: edit_color_list FOLDER ID --actions N | --seconds N\n", stderr);
        return 2;
    }
    const QString folder = args[1];
    const QString id = args[2];
    const bool timed = args[3] == QLatin1String("--seconds");
    const int amount = args[4].toInt();
    const QDeadlineTimer deadline(qint64(amount) * 1000);

    ScriptedUser user;
    WindowRegistry registry;
    Main main({user, registry, ProgramFolder(folder)});
    ListForm* form = main.listForm();
    auto* list = form->findChild<ListBox*>(QStringLiteral("VisibleColorList"));
    const auto button = [form](const char* name) { return form->findChild<QPushButton*>(QLatin1String(name)); };
    QAction* add = main.findChild<QAction*>(QStringLiteral("MAdd"));

    QRandomGenerator random(id.toUInt() * 7919u + 17u);
    QStringList done;
    int made = 0;
    for (int action = 0; timed ? !deadline.hasExpired() : action < amount; ++action) {
        user.messages.clear();
        const int kind = list->count() == 0 ? 0 : random.bounded(5);
        const QString fresh = QStringLiteral("%1-%2").arg(id).arg(++made);
        QString line;
        if (kind <= 1) {
            user.text = fresh;
            add->trigger();
            line = QStringLiteral("add\t") + fresh;
        } else {
            // The window's buttons wait for its next activation after a delete emptied it.
            QPushButton* command = button(kind == 2 ? "RenameBtn" : kind == 3 ? "DeleteBtn" : "ChangeColor");
            if (!command->isEnabled())
                continue;
            const int row = random.bounded(list->count());
            const QString name = list->text(row);
            // A click on the row already current would raise nothing; the user's click always makes it current.
            list->setCurrentRow(-1);
            list->setCurrentRow(row);
            user.text = fresh;
            command->click();
            if (kind == 2) {
                line = QStringLiteral("rename\t%1\t%2").arg(name, fresh);
            } else if (kind == 3) {
                line = QStringLiteral("delete\t") + name;
            }
        }
        if (user.messages.isEmpty()) {
            if (!line.isEmpty())
                done << line;
        } else if (user.messages != QStringList{colorlist::changedElsewhereMessage()}) {
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(user.messages.join(u'\n')));
            return 1;
        }
    }
    for (const QString& line : done)
        std::puts(qPrintable(line));
    return 0;
}
