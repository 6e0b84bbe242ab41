#pragma once

#include "colour/ColorRules.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The colours that came into the editor from outside last, newest first, each once. They are kept across runs in
// a file of their own, one "#RRGGBB" a line, read again under its lock and written whole each time one comes in,
// so that copies of the program running at once keep each other's. A file that cannot be read is left alone,
// without a word, until it can be read again.
class RecentColors
{
public:
    // The most colours kept.
    static constexpr qsizetype capacity = 12;

    // The colours kept in the file at path, read now; with no path, the colours are kept for this run only.
    explicit RecentColors(QString path);

    const QList<colour::Components>& colors() const { return m_colors; }
    // Takes the colours from the file again, puts the colour first, drops it from further down and the oldest past
    // the capacity, and writes the file.
    void add(colour::Components color);

private:
    bool read();

    QString m_path;
    QList<colour::Components> m_colors;
    bool m_readable = true;
};

// Where the recent colours are kept: "huebench/recent-colors" in $XDG_STATE_HOME, or in ~/.local/state when that
// is not set to an absolute path.
QString recentColorsPath();

// The colours of a file's lines, in order, each once and at most the capacity of them: every line that is "#" and
// six hex digits, blanks around it allowed; any other line is skipped.
QList<colour::Components> parseRecentColors(QByteArrayView bytes);
// The file's bytes for the colours: one "#RRGGBB" line each.
QByteArray serializeRecentColors(const QList<colour::Components>& colors);
