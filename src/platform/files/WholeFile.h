#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces the file with the bytes only once all of them are on disk: on any failure the old file stays as it
// was and the result is a short reason for the user ("No space left on device"); nothing on success.
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);
