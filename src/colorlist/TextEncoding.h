#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>

#include <optional>

// Text files that do not say how they are written. A byte order mark at the start names the encoding: UTF-8, or
// UTF-16 or UTF-32 in either byte order. Text without a mark, or after a UTF-8 one, is read line by line: as UTF-8
// where a line is valid UTF-8 and as Latin-1 where it is not, so that a file an 8-bit tool extended with UTF-8
// lines, or the other way round, reads every line as it was meant.
namespace colorlist {

// The mark the bytes start with: the encoding it names and its length in bytes. Nothing when they start with none.
// The UTF-32LE mark begins with the UTF-16LE one; bytes that hold the whole of it are UTF-32LE.
struct ByteOrderMark
{
    QStringConverter::Encoding encoding;
    qsizetype size;
};
std::optional<ByteOrderMark> byteOrderMarkOf(QByteArrayView bytes);

// "UTF-16" or "UTF-32" for a mark of either, as a message names the encoding; nothing for UTF-8.
std::optional<QString> wideEncodingName(const ByteOrderMark& mark);

// How a line of text without a wide mark reads. An ASCII line reads the same either way, and as Latin-1 quicker.
enum class LineCoding { Latin1, Utf8 };
LineCoding lineCodingOf(QByteArrayView line);

// A line, or a part of one such as a field, read as its line reads; a byte order mark inside it is text and kept.
QString lineText(QByteArrayView part, LineCoding coding);

// The text of the bytes: by the encoding their mark names, the mark dropped, or line by line as above when they
// start with no mark or a UTF-8 one. Where whole text is not valid UTF-8, its lines are joined by line feeds. Never
// fails: what is not valid in the encoding a mark names becomes U+FFFD.
QString decodedText(QByteArrayView bytes);

} // namespace colorlist
