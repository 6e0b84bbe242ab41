#include "PaletteCss.h"

#include "colour/CssColor.h"
#include "colour/CssTokens.h"

#include <algorithm>
#include <deque>

namespace colorlist {

namespace {

// No colour text is near this long; a longer word is not handed to the CSS colour reader at all.
constexpr qsizetype longestColorText = 512;

// Blocks nested deeper than this take the selector of the deepest one kept, so that a file of braces cannot
// make the reader hold a selector for each of them.
constexpr qsizetype deepestBlock = 256;

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool isCssSpace(QChar c)
{
    return colour::isCssWhiteSpace(c.unicode());
}

// The position after the string that opens at pos: its closing quote, or the line end or text end that cuts it
// short as CSS cuts a string short.
qsizetype stringEnd(QStringView text, qsizetype pos)
{
    const QChar quote = text[pos];
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] == quote)
            return pos + 1;
        if (isLineEnd(text[pos]))
            return pos;
        if (text[pos] == u'\\')
            ++pos;
    }
    return text.size();
}

// The text with each run of white space as one space, none at either end.
QString collapsedSpaces(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool gap = false;
    for (QChar c : text) {
        if (isCssSpace(c)) {
            gap = true;
            continue;
        }
        if (gap && !out.isEmpty())
            out += u' ';
        gap = false;
        out += c;
    }
    return out;
}

// True when the backslash at pos escapes the character after it, which then is part of a name.
bool isEscape(QStringView text, qsizetype pos)
{
    return text[pos] == u'\\' && pos + 1 < text.size() && !isLineEnd(text[pos + 1]);
}

// The name a custom property's identifier stands for, its escapes read as CSS reads them: up to six hex digits and
// a white space after them give that code point (U+FFFD for zero, a surrogate or one past U+10FFFF), a backslash
// before another character gives that character, and a backslash at the end U+FFFD.
QString unescapedIdentifier(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != u'\\') {
            out += text[i++];
            continue;
        }
        if (++i == text.size()) {
            out += QChar::ReplacementCharacter;
            break;
        }
        char32_t code = 0;
        const qsizetype digits = i;
        while (i < text.size() && i - digits < 6 && colour::hexDigitValue(text[i]) >= 0)
            code = code * 16 + char32_t(colour::hexDigitValue(text[i++]));
        if (i == digits) {
            out += text[i++];
            continue;
        }
        if (i < text.size() && isCssSpace(text[i]))
            ++i;
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            code = QChar::ReplacementCharacter;
        out += QString::fromUcs4(&code, 1);
    }
    return out;
}

// The first colon outside strings, escapes and parentheses, -1 for none.
qsizetype declarationColon(QStringView statement)
{
    int depth = 0;
    for (qsizetype i = 0; i < statement.size();) {
        const QChar c = statement[i];
        if (isEscape(statement, i)) {
            i += 2;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            i = stringEnd(statement, i);
            continue;
        }
        if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        else if (c == u':' && depth == 0)
            return i;
        ++i;
    }
    return -1;
}

QStringView withoutImportant(QStringView value)
{
    value = value.trimmed();
    if (!value.endsWith(u"important", Qt::CaseInsensitive))
        return value;
    const QStringView before = value.chopped(9).trimmed();
    return before.endsWith(u'!') ? before.chopped(1).trimmed() : value;
}

bool isValueSeparator(QChar c)
{
    return isCssSpace(c) || c == u',' || c == u'/';
}

// Every colour in a declaration's value, in order, added to the colours under the name until they are more than
// maxColors: each word and each function call is tried, the widest first, so that a colour function is one colour
// and the colours inside a gradient are each one. A call longer than any colour text is none, so words and calls
// are tried as soon as no call still open can be a colour that holds them: however long the value, only what its
// last few hundred characters hold waits to be tried.
void readColorsInValue(QStringView value, const QString& name, PaletteColors& colors, qsizetype maxColors)
{
    struct Span
    {
        qsizetype start;
        qsizetype end;
    };
    std::deque<Span> found;      // the words and calls ended but not tried yet, by start
    std::deque<qsizetype> calls; // where each call still open that can be a colour starts, outermost first
    qsizetype callsTooLong = 0;  // the calls still open outside those, too long already to be a colour
    qsizetype taken = 0;         // the end of the last colour found: what lies inside it is part of it
    qsizetype word = 0;
    // Tries, in order, the spans found that start before every call still open that can be a colour: nothing found
    // later can come before them.
    const auto tryFound = [&] {
        const qsizetype before = calls.empty() ? value.size() : calls.front();
        while (!found.empty() && found.front().start < before && colors.size() <= maxColors) {
            const Span span = found.front();
            found.pop_front();
            if (span.start < taken)
                continue;
            if (const auto color = cssColorWord(value.sliced(span.start, span.end - span.start))) {
                colors.append({name, *color});
                taken = span.end;
            }
        }
    };
    const auto endWord = [&](qsizetype at) {
        if (at > word)
            found.push_back({word, at});
    };
    for (qsizetype i = 0; i < value.size() && colors.size() <= maxColors;) {
        while (!calls.empty() && i + 1 - calls.front() > longestColorText) {
            calls.pop_front();
            ++callsTooLong;
        }
        const QChar c = value[i];
        if (c == u'"' || c == u'\'') {
            i = stringEnd(value, i);
        } else if (c == u'(') {
            // A file's address is no colour, whatever words it holds.
            if (value.sliced(word, i - word).compare(u"url", Qt::CaseInsensitive) == 0) {
                const qsizetype close = value.indexOf(u')', i);
                i = close < 0 ? value.size() : close + 1;
                word = i;
                continue;
            }
            calls.push_back(word);
            word = ++i;
        } else if (c == u')') {
            endWord(i);
            if (!calls.empty()) {
                // A call is tried before the words inside it, which start after it.
                const Span call{calls.back(), i + 1};
                calls.pop_back();
                found.insert(std::lower_bound(found.begin(), found.end(), call,
                                              [](const Span& a, const Span& b) { return a.start < b.start; }),
                             call);
            } else if (callsTooLong > 0) {
                --callsTooLong;
            }
            word = ++i;
        } else if (isValueSeparator(c)) {
            endWord(i);
            word = ++i;
        } else {
            ++i;
        }
        tryFound();
    }
    endWord(value.size());
    calls.clear();
    tryFound();
}

void readDeclaration(QStringView statement, const QString& selector, PaletteColors& colors, qsizetype maxColors)
{
    const qsizetype colon = declarationColon(statement);
    if (colon < 0)
        return;
    const QString property = collapsedSpaces(statement.first(colon));
    if (property.isEmpty() || property.startsWith(u'@'))
        return;
    const QStringView value = withoutImportant(statement.sliced(colon + 1));
    if (property.startsWith(u"--")) {
        if (const auto color = cssColorWord(value)) {
            colors.append({unescapedIdentifier(QStringView(property).sliced(2)), *color});
            return;
        }
    }
    readColorsInValue(value, selector.isEmpty() ? property : selector + u' ' + property, colors, maxColors);
}

} // namespace

std::optional<colour::Components> cssColorWord(QStringView text)
{
    return text.size() <= longestColorText ? colour::parseCssColor(text) : std::nullopt;
}

PaletteColors readCssColors(QStringView text, qsizetype maxColors)
{
    PaletteColors colors;
    QStringList selectors; // of the blocks open, outermost first, as far as deepestBlock
    qsizetype openBlocks = 0;
    QString statement; // the text since the last semicolon or brace, comments left out
    int depth = 0;     // the parentheses open in it, inside which braces and semicolons are part of a value
    const auto declaration = [&] {
        readDeclaration(statement, selectors.isEmpty() ? QString() : selectors.constLast(), colors, maxColors);
        statement.clear();
    };
    for (qsizetype i = 0; i < text.size() && colors.size() <= maxColors;) {
        const QChar c = text[i];
        if (isEscape(text, i)) {
            statement += text.sliced(i, 2);
            i += 2;
            continue;
        }
        if (c == u'/' && text.sliced(i).startsWith(u"/*")) {
            const qsizetype close = text.indexOf(u"*/", i + 2);
            i = close < 0 ? text.size() : close + 2;
            statement += u' ';
            continue;
        }
        if (c == u'"' || c == u'\'') {
            const qsizetype end = stringEnd(text, i);
            statement += text.sliced(i, end - i);
            i = end;
            continue;
        }
        ++i;
        if (depth == 0 && c == u'{') {
            if (openBlocks++ < deepestBlock)
                selectors.append(collapsedSpaces(statement));
            statement.clear();
        } else if (depth == 0 && (c == u';' || c == u'}')) {
            declaration();
            if (c == u'}' && openBlocks > 0 && --openBlocks < selectors.size())
                selectors.removeLast();
        } else {
            if (c == u'(')
                ++depth;
            else if (c == u')' && depth > 0)
                --depth;
            statement += c;
        }
    }
    if (colors.size() <= maxColors)
        declaration();
    return colors;
}

} // namespace colorlist
