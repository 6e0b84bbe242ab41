#include "JsonText.h"

#include "colour/ColorRules.h"

#include <vector>

namespace colour {

namespace {

constexpr std::size_t deepestValue = 512;

bool isJsonSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QChar JsonCursor::peek()
{
    while (m_pos < m_text.size() && isJsonSpace(m_text[m_pos]))
        ++m_pos;
    return m_pos < m_text.size() ? m_text[m_pos] : QChar();
}

bool JsonCursor::atEnd()
{
    peek();
    return m_pos == m_text.size();
}

bool JsonCursor::take(char16_t c)
{
    if (peek() != c)
        return false;
    ++m_pos;
    return true;
}

Span JsonCursor::string(bool& escaped)
{
    escaped = false;
    if (!take(u'"')) {
        fail();
        return {};
    }
    const qsizetype start = m_pos;
    for (; m_pos < m_text.size(); ++m_pos) {
        const QChar c = m_text[m_pos];
        if (c == u'"')
            return {start, m_pos++ - start};
        if (c.unicode() < 0x20)
            break;
        if (c == u'\\') {
            escaped = true;
            if (!escape())
                break;
        }
    }
    fail();
    return {};
}

// Iterative, so that no nesting can overflow the stack: open holds, for each array and object around the cursor,
// true for an object.
Span JsonCursor::skipValue()
{
    peek();
    const qsizetype start = m_pos;
    std::vector<bool> open;
    do {
        if (!open.empty() && open.back()) {
            bool escaped = false;
            string(escaped);
            if (!take(u':'))
                fail();
        }
        if (take(u'[') || take(u'{')) {
            const bool object = m_text[m_pos - 1] == u'{';
            if (open.size() == deepestValue) {
                fail();
                break;
            }
            if (!take(object ? u'}' : u']')) {
                open.push_back(object);
                continue;
            }
        } else {
            scalar();
        }
        // Close what the value ended, then go on after a comma.
        while (!m_failed && !open.empty() && !take(u',')) {
            if (!take(open.back() ? u'}' : u']'))
                fail();
            open.pop_back();
        }
    } while (!m_failed && !open.empty());
    return {start, m_pos - start};
}

// After a backslash: one of JSON's escapes. The cursor is left on its last character.
bool JsonCursor::escape()
{
    if (++m_pos == m_text.size())
        return false;
    const QChar c = m_text[m_pos];
    if (QStringView(u"\"\\/bfnrt").contains(c))
        return true;
    if (c != u'u' || m_pos + 4 >= m_text.size())
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (hexDigitValue(m_text[m_pos + i]) < 0)
            return false;
    }
    m_pos += 4;
    return true;
}

void JsonCursor::digits()
{
    if (m_pos == m_text.size() || !isDigit(m_text[m_pos]))
        fail();
    while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
        ++m_pos;
}

void JsonCursor::scalar()
{
    const QChar c = peek();
    if (c == u'"') {
        bool escaped = false;
        string(escaped);
        return;
    }
    for (QStringView word : {u"true", u"false", u"null"}) {
        if (m_text.sliced(m_pos).startsWith(word)) {
            m_pos += word.size();
            return;
        }
    }
    if (c == u'-')
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'0')
        ++m_pos;
    else
        digits();
    if (m_pos < m_text.size() && m_text[m_pos] == u'.') {
        ++m_pos;
        digits();
    }
    if (m_pos < m_text.size() && (m_text[m_pos] == u'e' || m_text[m_pos] == u'E')) {
        ++m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == u'+' || m_text[m_pos] == u'-'))
            ++m_pos;
        digits();
    }
}

QString unescapedJson(QStringView content)
{
    QString out;
    out.reserve(content.size());
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content[i] != u'\\') {
            out += content[i];
            continue;
        }
        const QChar c = content[++i];
        switch (c.unicode()) {
        case u'b':
            out += u'\b';
            break;
        case u'f':
            out += u'\f';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u't':
            out += u'\t';
            break;
        case u'u': {
            char16_t code = 0;
            for (int k = 1; k <= 4; ++k)
                code = char16_t(code * 16 + hexDigitValue(content[i + k]));
            out += QChar(code);
            i += 4;
            break;
        }
        default:
            out += c;
        }
    }
    return out;
}

QString jsonString(QStringView text)
{
    QString out(u'"');
    out.reserve(text.size() + 2);
    for (QChar c : text) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (c.unicode() < 0x20) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}

} // namespace colour
