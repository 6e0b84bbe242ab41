#include "RecentColors.h"

#include "colorlist/TextLines.h"
#include "platform/files/FilePaths.h"
#include "platform/files/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <cctype>

namespace {

// Far more than twelve lines need; a larger file is not a list of recent colours.
constexpr qint64 recentColorsMaxBytes = qint64(64) << 10;
// Another copy holds the lock only while it reads and writes a few lines.
constexpr int lockWaitMs = 500;

std::optional<colour::Components> hexLine(QByteArrayView line)
{
    line = line.trimmed();
    const auto isHexDigit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (line.size() != 7 || line.front() != '#' || !std::all_of(line.begin() + 1, line.end(), isHexDigit))
        return std::nullopt;
    const uint value = line.sliced(1).toByteArray().toUInt(nullptr, 16);
    return colour::Components{int(value >> 16), int((value >> 8) & 0xFF), int(value & 0xFF)};
}

} // namespace

RecentColors::RecentColors(QString path) : m_path(std::move(path))
{
    m_readable = read();
}

bool RecentColors::read()
{
    if (m_path.isEmpty())
        return true;
    const FileRead file = readWholeFile(m_path, recentColorsMaxBytes);
    if (file.outcome == FileRead::Outcome::Unreadable)
        return false;
    m_colors = parseRecentColors(file.bytes);
    return true;
}

void RecentColors::add(colour::Components color)
{
    // Every copy of the program keeps its colours in the one file, so it is read again under its lock before it
    // is written: what the others added stays, and a file that could not be read before is read again, so that
    // what it holds is never lost. The list is a convenience: when the file cannot be locked, read or written,
    // the colours are still kept for this run.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    const bool locked = !m_path.isEmpty() && QDir().mkpath(QFileInfo(m_path).path()) && lock.tryLock(lockWaitMs);
    if (locked)
        m_readable = read();
    m_colors.removeAll(color);
    m_colors.prepend(color);
    if (m_colors.size() > capacity)
        m_colors.resize(capacity);
    if (locked && m_readable)
        (void)writeWholeFile(m_path, serializeRecentColors(m_colors));
}

QString recentColorsPath()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(stateHome))
        stateHome = joinedPath(joinedPath(QDir::homePath(), QStringLiteral(".local")), QStringLiteral("state"));
    return joinedPath(joinedPath(stateHome, QStringLiteral("huebench")), QStringLiteral("recent-colors"));
}

QList<colour::Components> parseRecentColors(QByteArrayView bytes)
{
    QList<colour::Components> colors;
    for (colorlist::TextLines lines(bytes); const auto line = lines.next();) {
        const std::optional<colour::Components> color = hexLine(*line);
        if (color && !colors.contains(*color))
            colors.append(*color);
        if (colors.size() == RecentColors::capacity)
            break;
    }
    return colors;
}

QByteArray serializeRecentColors(const QList<colour::Components>& colors)
{
    QByteArray bytes;
    for (const colour::Components& color : colors)
        bytes += '#' + colour::hexText(color).toLatin1() + '\n';
    return bytes;
}
