#include "ColorListFile.h"

#include "colorlist/ColorListLock.h"
#include "colorlist/TextEncoding.h"
#include "colorlist/TextLines.h"
#include "platform/files/FilePaths.h"
#include "platform/files/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QStringEncoder>

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>

namespace colorlist {

namespace {

struct ColorListFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(ColorListFile)
};

constexpr char quote = '"';
constexpr char comma = ',';
constexpr QByteArrayView lineEnd("\r\n");

struct RecordBytes
{
    QByteArrayView name;
    QByteArrayView value;
};

// One line without its line end, by the reading rules of the header.
std::optional<RecordBytes> splitRecord(QByteArrayView line)
{
    const qsizetype nameStart = skipBlanks(line, 0);
    if (nameStart == line.size() || line[nameStart] != quote)
        return std::nullopt;
    const qsizetype nameEnd = line.indexOf(quote, nameStart + 1);
    if (nameEnd < 0)
        return std::nullopt;
    RecordBytes record{line.sliced(nameStart + 1, nameEnd - nameStart - 1), {}};

    const qsizetype separator = line.indexOf(comma, nameEnd + 1);
    if (separator < 0)
        return record;
    const qsizetype valueStart = skipBlanks(line, separator + 1);
    if (valueStart < line.size() && line[valueStart] == quote) {
        const qsizetype valueEnd = line.indexOf(quote, valueStart + 1);
        if (valueEnd < 0)
            return std::nullopt;
        record.value = line.sliced(valueStart + 1, valueEnd - valueStart - 1);
    } else {
        qsizetype valueEnd = valueStart;
        while (valueEnd < line.size() && line[valueEnd] != comma && line[valueEnd] != quote)
            ++valueEnd;
        record.value = trimmedBlanks(line.sliced(valueStart, valueEnd - valueStart));
    }
    return record;
}

// Decoding by whole lines keeps a record's two fields in one encoding.
ColorEntry decodeRecord(QByteArrayView line, const RecordBytes& record)
{
    const LineCoding coding = lineCodingOf(line);
    return {lineText(record.name, coding), lineText(record.value, coding)};
}

// "UTF-16" or "UTF-32" when the bytes start with the byte order mark of either.
std::optional<QString> wideEncodingOf(QByteArrayView bytes)
{
    const std::optional<ByteOrderMark> mark = byteOrderMarkOf(bytes);
    return mark ? wideEncodingName(*mark) : std::nullopt;
}

// Counts, in the start of a file read so far, the lines that are entries whatever follows them, without decoding
// them: whole lines (up to the last line feed) that hold no NUL and whose record is not a marker. It never finds
// more than parseColorList finds in the same bytes (a NUL or a byte order mark can only hide an entry from it), so
// reading may stop once it finds more than a list holds; bytes in UTF-16 or UTF-32 are not read at all.
class SureEntries
{
public:
    qsizetype countIn(QByteArrayView bytes)
    {
        // Each byte is looked at once, however the file comes in: a file without line ends costs no more.
        const qsizetype lastLineFeed = bytes.sliced(m_searched).lastIndexOf('\n');
        const qsizetype end = lastLineFeed < 0 ? m_scanned : m_searched + lastLineFeed + 1;
        m_searched = bytes.size();
        for (TextLines lines(bytes.sliced(m_scanned, end - m_scanned)); const auto line = lines.next();) {
            if (!line->contains('\0')) {
                const std::optional<RecordBytes> record = splitRecord(*line);
                if (record && record->name != QByteArrayView(emptyListMarkerName.latin1()))
                    ++m_count;
            }
        }
        m_scanned = end;
        return m_count;
    }

private:
    qsizetype m_searched = 0; // the bytes looked through for a line feed
    qsizetype m_scanned = 0;  // the whole lines counted
    qsizetype m_count = 0;
};

char* appendField(char* out, QStringEncoder& encoder, QStringView text)
{
    *out++ = quote;
    out = encoder.appendToBuffer(out, text);
    *out++ = quote;
    return out;
}

char* appendLineEnd(char* out)
{
    return std::copy(lineEnd.begin(), lineEnd.end(), out);
}

} // namespace

bool isStorable(QStringView text)
{
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c == u'"' || c == u'\r' || c == u'\n' || c == u'\0'; });
}

bool isStorable(const ColorEntry& entry)
{
    return isStorable(entry.name) && isStorable(entry.value);
}

bool isEmptyListMarker(const ColorEntry& entry)
{
    return entry.name == emptyListMarkerName;
}

ColorList loadedEntries(ColorList records)
{
    records.removeIf([](const ColorEntry& record) { return isEmptyListMarker(record); });
    return records;
}

QString storedName(const QString& answer)
{
    return answer == emptyListMarkerName ? QStringLiteral("Empty") : answer;
}

ColorList parseColorList(QByteArrayView bytes)
{
    return parseColorList(bytes, std::numeric_limits<qsizetype>::max()).records;
}

ParsedRecords parseColorList(QByteArrayView bytes, qsizetype maxEntries)
{
    if (wideEncodingOf(bytes))
        return {};
    QByteArray withoutNul;
    if (bytes.contains('\0')) {
        withoutNul = bytes.toByteArray();
        withoutNul.removeIf([](char c) { return c == '\0'; });
        bytes = withoutNul;
    }
    if (const std::optional<ByteOrderMark> mark = byteOrderMarkOf(bytes);
        mark && mark->encoding == QStringConverter::Utf8)
        bytes = bytes.sliced(mark->size);

    ParsedRecords parsed;
    qsizetype entries = 0;
    for (TextLines lines(bytes); const auto line = lines.next();) {
        if (const std::optional<RecordBytes> record = splitRecord(*line)) {
            ColorEntry entry = decodeRecord(*line, *record);
            if (!isEmptyListMarker(entry) && ++entries > maxEntries) {
                parsed.more = true;
                break;
            }
            parsed.records.append(std::move(entry));
        }
    }
    return parsed;
}

QByteArray serializeColorList(const ColorList& list)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // Room for the worst case, three bytes per UTF-16 unit, so the fields are encoded straight into place.
    qsizetype room = emptyListMarkerName.size() + 2 * lineEnd.size();
    for (const ColorEntry& entry : list)
        room +=
            encoder.requiredSpace(entry.name.size()) + encoder.requiredSpace(entry.value.size()) + 5 + lineEnd.size();
    QByteArray bytes(room, Qt::Uninitialized);
    char* out = bytes.data();
    if (list.isEmpty())
        out = appendLineEnd(appendField(out, encoder, QString(emptyListMarkerName)));
    for (const ColorEntry& entry : list) {
        out = appendField(out, encoder, entry.name);
        *out++ = comma;
        out = appendLineEnd(appendField(out, encoder, entry.value));
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

QString colorFilePath(const QString& folder)
{
    return joinedPath(folder, colorFileName);
}

ColorFileRead readColorFile(const QString& folder)
{
    SureEntries entries;
    const FileRead file = readFileUntil(colorFilePath(folder), colorFileMaxBytes, [&entries](QByteArrayView bytes) {
        return entries.countIn(bytes) > maxListEntries;
    });
    if (file.outcome == FileRead::Outcome::Unreadable)
        return {{}, true, file.reason, false, {}};
    if (const std::optional<QString> encoding = wideEncodingOf(file.bytes))
        return {{},
                true,
                ColorListFileTexts::tr("it is written in %1, which Huebench does not read").arg(*encoding),
                false,
                {}};
    ParsedRecords parsed = parseColorList(file.bytes, maxListEntries);
    return {std::move(parsed.records), false, {}, parsed.more, file.bytes};
}

SaveResult saveColorList(const QString& folder, const ColorList& list)
{
    if (!std::all_of(list.begin(), list.end(), [](const ColorEntry& entry) { return isStorable(entry); }))
        return {false, ColorListFileTexts::tr("a name or value holds a double quote or a line break"), {}};
    QByteArray bytes = serializeColorList(list);
    if (const auto failure = writeWholeFile(colorFilePath(folder), bytes))
        return {false, *failure, {}};
    return {true, {}, std::move(bytes)};
}

namespace {

// The colours file read under the lock, which the caller holds while it writes; or why it was not.
std::variant<ColorFileRead, RewriteResult> readLocked(const QString& folder, QLockFile& lock)
{
    if (const auto refused = lockColorFile(lock))
        return RewriteResult(RewriteResult::Outcome::NotSaved, *refused);
    ColorFileRead file = readColorFile(folder);
    if (file.unreadable)
        return RewriteResult(RewriteResult::Outcome::Unreadable, file.reason);
    return file;
}

} // namespace

RewriteResult rewriteColorFile(const QString& folder, const std::optional<ColorList>& startedFrom,
                               const RecordsEdit& edit)
{
    QLockFile lock(colorFileLockPath(folder));
    const auto read = readLocked(folder, lock);
    if (const auto* refused = std::get_if<RewriteResult>(&read))
        return *refused;
    const ColorFileRead& file = std::get<ColorFileRead>(read);
    if (file.overFull)
        return RewriteResult(RewriteResult::Outcome::OverFull);
    if (startedFrom && loadedEntries(file.records) != *startedFrom)
        return RewriteResult(RewriteResult::Outcome::Changed);
    const ColorList edited = edit(file.records);
    if (std::count_if(edited.begin(), edited.end(),
                      [](const ColorEntry& record) { return !isEmptyListMarker(record); }) > maxListEntries)
        return RewriteResult(RewriteResult::Outcome::Full);
    const SaveResult saved = saveColorList(folder, edited);
    if (!saved.saved)
        return {RewriteResult::Outcome::NotSaved, saved.reason};
    return {file.bytes.isEmpty() ? serializeColorList({}) : file.bytes, saved.written};
}

RewriteResult replaceColorFile(const QString& folder, const QByteArray& expected, const QByteArray& replacement)
{
    QLockFile lock(colorFileLockPath(folder));
    const auto read = readLocked(folder, lock);
    if (const auto* refused = std::get_if<RewriteResult>(&read))
        return *refused;
    const ColorFileRead& file = std::get<ColorFileRead>(read);
    if (file.overFull || file.bytes != expected)
        return RewriteResult(RewriteResult::Outcome::Changed);
    if (const auto failure = writeWholeFile(colorFilePath(folder), replacement))
        return {RewriteResult::Outcome::NotSaved, *failure};
    return {expected, replacement};
}

bool seedColorFile(const QString& folder, const QByteArray& bytes)
{
    QLockFile lock(colorFileLockPath(folder));
    if (lockColorFile(lock))
        return false;
    const QString path = colorFilePath(folder);
    const QFileInfo standing(path);
    return standing.exists() || standing.isSymLink() || !writeWholeFile(path, bytes);
}

} // namespace colorlist
