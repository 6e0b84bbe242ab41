#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whole files for the tests.

// What the file holds; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file whole, or stops the test program: a test cannot go on from a fixture it failed to make.
inline void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test's file %s", qPrintable(path));
}
