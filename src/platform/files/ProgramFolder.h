#pragma once

#include <QString>

// The folder that holds the program's files (colours file, help file, temporary preview): the executable's
// folder in the program, a temporary folder in tests.
class ProgramFolder
{
public:
    explicit ProgramFolder(QString path) : m_path(std::move(path)) {}

    // The executable's folder; needs a QCoreApplication.
    static ProgramFolder ofExecutable();

    const QString& path() const { return m_path; }
    // The folder and a file name joined by the platform's path separator.
    QString file(const QString& name) const;

private:
    QString m_path;
};
