#include "WholeFile.h"

#include <QSaveFile>

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Qt's own reason can be only "Unknown error" (a folder turned read-only, a write cut short); say it plainly.
    const auto reason = [&file](const QString& fallback) {
        const QString qt = file.errorString();
        return qt.isEmpty() || qt == QLatin1String("Unknown error") ? fallback : qt;
    };
    if (!file.open(QIODevice::WriteOnly))
        return reason(QStringLiteral("the file could not be created"));
    // A write cut short part-way can still report success, so check what reached the file.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const QString why = reason(QStringLiteral("not all of it could be written; the disk may be full"));
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return reason(QStringLiteral("the file could not be replaced"));
    return std::nullopt;
}
