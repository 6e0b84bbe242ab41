#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QStringView>

#include <optional>
#include <type_traits>

namespace colorlist {

namespace textLines {

constexpr char16_t unit(char c)
{
    return static_cast<unsigned char>(c);
}

constexpr char16_t unit(QChar c)
{
    return c.unicode();
}

} // namespace textLines

// A blank inside a line: a space or a tab.
template <typename Char> constexpr bool isBlank(Char c)
{
    return textLines::unit(c) == u' ' || textLines::unit(c) == u'\t';
}

// The position of the first character from pos on that is not a blank; the end when there is none.
template <typename View> qsizetype skipBlanks(View text, qsizetype pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

// The text without the blanks at its end, and without those at both ends.
template <typename View> View withoutTrailingBlanks(View text)
{
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}
template <typename View> View trimmedBlanks(View text)
{
    return withoutTrailingBlanks(text.sliced(skipBlanks(text, 0)));
}

// The lines of a text, bytes or characters, one after another, each without its line end: CR LF, a lone LF or a
// lone CR. The last line needs no line end, and a line end at the very end starts no further line.
//
//     for (TextLines lines(text); const auto line = lines.next();)
template <typename View> class TextLines
{
    static_assert(std::is_same_v<View, QByteArrayView> || std::is_same_v<View, QStringView>,
                  "lines are views into the text, never copies");

public:
    explicit TextLines(View text) : m_text(text) {}

    // The next line, or nothing after the last one.
    std::optional<View> next()
    {
        const qsizetype size = m_text.size();
        if (m_pos >= size)
            return std::nullopt;
        qsizetype end = m_pos;
        while (end < size && textLines::unit(m_text[end]) != u'\r' && textLines::unit(m_text[end]) != u'\n')
            ++end;
        const View line = m_text.sliced(m_pos, end - m_pos);
        const bool crLf =
            end + 1 < size && textLines::unit(m_text[end]) == u'\r' && textLines::unit(m_text[end + 1]) == u'\n';
        m_pos = end + (crLf ? 2 : 1);
        return line;
    }

private:
    View m_text;
    qsizetype m_pos = 0;
};

} // namespace colorlist
