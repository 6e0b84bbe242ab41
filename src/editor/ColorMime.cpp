#include "ColorMime.h"

#include "colour/CssColor.h"
#include "editor/ColorEditor.h"
#include "platform/widgets/QtColor.h"

#include <QColor>
#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>

namespace {

struct ColorMimeTexts
{
    Q_DECLARE_TR_FUNCTIONS(ColorMime)
};

} // namespace

QMimeData* colorMimeData(colour::ColorValue value)
{
    auto* data = new QMimeData;
    data->setColorData(toQColor(value));
    data->setText(colour::cssHexText(value));
    return data;
}

std::optional<colour::Components> mimeColor(const QMimeData& data)
{
    if (data.hasColor()) {
        const QColor color = qvariant_cast<QColor>(data.colorData());
        if (color.isValid())
            return colour::Components{color.red(), color.green(), color.blue()};
    }
    if (data.hasText())
        return colour::parseCssColor(data.text());
    return std::nullopt;
}

std::optional<QString> mimeLocalFile(const QMimeData& data)
{
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return std::nullopt;
}

QString shownText(const QMimeData& data)
{
    constexpr qsizetype longest = 60;
    const QString line = data.text().simplified();
    return line.size() <= longest ? line : line.left(longest) + QChar(0x2026);
}

QString notAColorMessage(const QString& shown)
{
    //: %1 is the text that is no colour, on one line and cut short when long.
    return ColorMimeTexts::tr("Not a color: %1").arg(shown);
}

void pasteColor(const QMimeData* data, ColorEditor& editor)
{
    const std::optional<colour::Components> color = data ? mimeColor(*data) : std::nullopt;
    const QString text = data ? shownText(*data) : QString();
    if (color)
        editor.bringInColor(*color, ColorSource::Paste);
    else if (text.isEmpty())
        editor.showStatusText(ColorMimeTexts::tr("There is no text on the clipboard."));
    else
        editor.showStatusText(notAColorMessage(text));
}
