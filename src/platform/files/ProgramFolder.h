#pragma once

#include <QLatin1String>
#include <QString>

// The temporary file the preview page passes through, in the data folder.
inline constexpr QLatin1String previewTempName("Preview.tmp");

// The folder that holds the program's own files (the help file): the executable's folder in the program, a
// temporary folder in tests. Beside it, the folder for the files the program writes for the user (the colours
// file and the temporary preview): the program folder itself unless it is given another.
class ProgramFolder
{
public:
    explicit ProgramFolder(QString path) : m_path(path), m_dataPath(std::move(path)) {}
    ProgramFolder(QString path, QString dataPath) : m_path(std::move(path)), m_dataPath(std::move(dataPath)) {}

    // The executable's folder, the data folder with it; needs a QCoreApplication.
    static ProgramFolder ofExecutable();

    const QString& path() const { return m_path; }
    const QString& dataPath() const { return m_dataPath; }
    // The program folder and a file name joined by the platform's path separator.
    QString file(const QString& name) const;
    // The same in the data folder.
    QString dataFile(const QString& name) const;

private:
    QString m_path;
    QString m_dataPath;
};
