#pragma once

#include <QString>
#include <QStringView>

// JSON text as RFC 8259 writes it, walked in place so that what is passed over costs nothing to keep.
namespace colour {

// A part of the text: its start and length.
struct Span
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// Walks the text from a position, checking everything it passes. A mistake anywhere leaves it failed, and what it
// gives after that is not to be used. Arrays and objects nested deeper than 512 are a mistake.
class JsonCursor
{
public:
    JsonCursor(QStringView text, qsizetype pos) : m_text(text), m_pos(pos) {}

    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }
    // The next character after white space, or a null character at the end.
    QChar peek();
    // True when nothing but white space is left.
    bool atEnd();
    // Passes the character when it comes next after white space: true when it did.
    bool take(char16_t c);
    // Passes a string: the span of what stands between its quotes, and whether that holds an escape.
    Span string(bool& escaped);
    // Passes any value: its span, from its first character to its last.
    Span skipValue();

private:
    bool escape();
    void digits();
    void scalar();

    QStringView m_text;
    qsizetype m_pos;
    bool m_failed = false;
};

// The characters that what stands between a string's quotes, once a cursor has passed it, stands for.
QString unescapedJson(QStringView content);

// Calls member(name, escaped) for each member of the object at the cursor, where name is the span of its name's
// content, with the cursor at its value, which member must pass.
template <typename Member> void forEachMember(JsonCursor& cursor, Member member)
{
    if (!cursor.take(u'{')) {
        cursor.fail();
        return;
    }
    if (cursor.take(u'}'))
        return;
    do {
        bool escaped = false;
        const Span name = cursor.string(escaped);
        if (!cursor.take(u':'))
            cursor.fail();
        if (cursor.failed())
            return;
        member(name, escaped);
    } while (!cursor.failed() && cursor.take(u','));
    if (!cursor.take(u'}'))
        cursor.fail();
}

// The text as a JSON string, in quotes: a quote, a backslash and the control characters escaped, the rest kept.
QString jsonString(QStringView text);

} // namespace colour
