#include "PreviewFile.h"

#include "platform/files/ProgramFolder.h"
#include "platform/files/WholeFile.h"

#include <QDir>
#include <QFile>

namespace page {

QString throughPreviewFile(const ProgramFolder& folder, const QString& document)
{
    QFile file(folder.file(QLatin1String(previewTempName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return document;
    const QByteArray bytes = document.toUtf8();
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    QString readBack = document;
    if (written && file.open(QIODevice::ReadOnly)) {
        readBack = QString::fromUtf8(file.readAll());
        file.close();
    }
    file.remove();
    return readBack;
}

std::optional<QString> savePreviewPage(const QString& path, const QString& codeText)
{
    const auto failure = writeWholeFile(path, (codeText + QStringLiteral("\r\n")).toUtf8());
    if (!failure)
        return std::nullopt;
    return QStringLiteral("Could not save %1: %2.").arg(QDir::toNativeSeparators(path), *failure);
}

} // namespace page
