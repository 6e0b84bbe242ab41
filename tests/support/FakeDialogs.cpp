#include "FakeDialogs.h"

#include "platform/languages/Languages.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// The program speaks English in its tests as at the C locale: with the English catalogue, which gives English its
// plural forms.
void speakEnglish()
{
    languages::installTranslators(*QCoreApplication::instance(), QString());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(speakEnglish)

void FakeDialogs::answerFile(Kind kind, std::optional<QString> path)
{
    m_answers.push_back({kind, path ? QVariant(*path) : QVariant()});
}

void FakeDialogs::answerSaveWithFilter(const QString& path, int filter)
{
    m_answers.push_back({Kind::SaveFile, QVariantList{path, filter}});
}

void FakeDialogs::answerColor(std::optional<colour::ColorValue> color)
{
    m_answers.push_back({Kind::Color, color ? QVariant::fromValue(*color) : QVariant()});
}

QVariant FakeDialogs::take(Kind kind)
{
    if (m_answers.empty()) {
        QTest::qFail("a dialog was shown that the test did not expect", __FILE__, __LINE__);
        return {};
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    if (answer.kind != kind)
        QTest::qFail("a dialog of another kind was shown than the test expected", __FILE__, __LINE__);
    return answer.value;
}

std::optional<QString> FakeDialogs::openFile(const FileRequest& request)
{
    m_questions << Question{
        .kind = Kind::OpenFile, .title = request.title, .filter = request.filter, .fileFlags = request.flags};
    const QVariant v = take(Kind::OpenFile);
    return v.isValid() ? std::optional(v.toString()) : std::nullopt;
}

std::optional<QString> FakeDialogs::saveFile(const FileRequest& request)
{
    m_questions << Question{
        .kind = Kind::SaveFile, .title = request.title, .filter = request.filter, .fileFlags = request.flags};
    const QVariant v = take(Kind::SaveFile);
    return v.isValid() ? std::optional(v.toString()) : std::nullopt;
}

std::optional<Dialogs::SaveChoice> FakeDialogs::saveFileWithFilter(const FileRequest& request)
{
    m_questions << Question{
        .kind = Kind::SaveFile, .title = request.title, .filter = request.filter, .fileFlags = request.flags};
    const QVariant v = take(Kind::SaveFile);
    if (!v.isValid())
        return std::nullopt;
    const QVariantList chosen = v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList{v, 0};
    return SaveChoice{chosen.value(0).toString(), chosen.value(1).toInt()};
}

std::optional<colour::ColorValue> FakeDialogs::chooseColor(const ColorRequest& request)
{
    m_questions << Question{
        .kind = Kind::Color, .title = request.title, .colorFlags = request.flags, .initialColor = request.initial};
    const QVariant v = take(Kind::Color);
    return v.isValid() ? std::optional(v.value<colour::ColorValue>()) : std::nullopt;
}

void FakeDialogs::showHelp(const HelpRequest& request)
{
    m_questions << Question{
        .kind = Kind::Help, .helpFile = request.helpFile, .helpCommand = request.command, .helpTopic = request.topic};
    take(Kind::Help);
}

void FakeDialogs::showError(const MessageRequest& request)
{
    m_questions << Question{.kind = Kind::Error, .title = request.title, .text = request.text};
    take(Kind::Error);
}

void FakeDialogs::showInformation(const MessageRequest& request)
{
    m_questions << Question{.kind = Kind::Information, .title = request.title, .text = request.text};
    take(Kind::Information);
}

bool FakeDialogs::askYesNo(const MessageRequest& request)
{
    m_questions << Question{.kind = Kind::YesNo, .title = request.title, .text = request.text};
    return take(Kind::YesNo).toBool();
}

QString FakeDialogs::askText(const TextRequest& request)
{
    m_questions << Question{
        .kind = Kind::Text, .title = request.title, .text = request.prompt, .initialText = request.initial};
    return take(Kind::Text).toString();
}

QString FakeDialogs::messageAfterDialog() const
{
    if (m_questions.size() != 2 ||
        (m_questions.last().kind != Kind::Error && m_questions.last().kind != Kind::Information)) {
        QTest::qFail("the command did not give one message after its dialog", __FILE__, __LINE__);
        return {};
    }
    return m_questions.last().text;
}
