#include "DesignTokens.h"

#include "colour/CssColor.h"
#include "colour/JsonText.h"

#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <vector>

namespace colour {

namespace {

constexpr int deepestGroup = 128;
constexpr int longestAliasChain = 64;
// No colour text is near this long; a longer one is not handed to the CSS colour reader at all.
constexpr qsizetype longestColorText = 512;

bool startsNumber(QStringView value)
{
    return value.front() == u'-' || (value.front() >= u'0' && value.front() <= u'9');
}

enum class Type : quint8 { None, Color, Other };

struct Group
{
    qsizetype parent;
    Span name;
    bool escaped;
    Type type;
};

struct Token
{
    qsizetype group;
    Span name;
    bool escaped;
    Type type;
    bool pointer; // value is the string of "$ref", not "$value"
    Span value;
};

// The CSS Color 4 function each colour space of the format is written in, with its opening parenthesis.
constexpr std::pair<QStringView, QStringView> cssForms[] = {
    {u"srgb", u"color(srgb "},
    {u"srgb-linear", u"color(srgb-linear "},
    {u"hsl", u"hsl("},
    {u"hwb", u"hwb("},
    {u"lab", u"lab("},
    {u"lch", u"lch("},
    {u"oklab", u"oklab("},
    {u"oklch", u"oklch("},
    {u"display-p3", u"color(display-p3 "},
    {u"a98-rgb", u"color(a98-rgb "},
    {u"prophoto-rgb", u"color(prophoto-rgb "},
    {u"rec2020", u"color(rec2020 "},
    {u"xyz-d65", u"color(xyz-d65 "},
    {u"xyz-d50", u"color(xyz-d50 "},
};

std::optional<Components> cssColorText(const QString& text)
{
    return text.size() <= longestColorText ? parseCssColor(text) : std::nullopt;
}

// A JSON pointer in a URI fragment ("#/colors/blue/$value") as the path of the token it leads to.
QStringList pointerPath(const QString& pointer)
{
    if (!pointer.startsWith(QStringLiteral("#/")))
        return {};
    QStringList path = pointer.sliced(2).split(u'/');
    for (QString& segment : path) {
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
        segment.replace(QStringLiteral("~1"), QStringLiteral("/")).replace(QStringLiteral("~0"), QStringLiteral("~"));
    }
    if (path.size() > 1 && path.last() == u"$value")
        path.removeLast();
    return path;
}

// What a token's value says: a colour, or the path of the token it is an alias of.
struct Value
{
    std::optional<Components> color;
    QStringList alias;
};

class Reader
{
public:
    explicit Reader(QStringView text) : m_text(text) {}

    bool read()
    {
        JsonCursor cursor(m_text, m_text.startsWith(QChar::ByteOrderMark) ? 1 : 0);
        if (cursor.peek() != u'{')
            return false;
        readObject(cursor, -1, {}, false, 0);
        return !cursor.failed() && cursor.atEnd();
    }

    QList<ColorToken> colorTokens(qsizetype maxTokens)
    {
        QList<ColorToken> found;
        for (qsizetype t = 0; t < qsizetype(m_tokens.size()) && found.size() <= maxTokens; ++t) {
            const auto [type, color] = resolve(t, 0);
            if (type == Type::Color && color)
                found.append({path(m_tokens[size_t(t)]), *color});
        }
        return found;
    }

private:
    QStringView text(Span span) const { return m_text.sliced(span.start, span.length); }
    QString name(Span span, bool escaped) const { return escaped ? unescapedJson(text(span)) : text(span).toString(); }
    QString string(JsonCursor& cursor) const
    {
        bool escaped = false;
        const Span span = cursor.string(escaped);
        return cursor.failed() ? QString() : name(span, escaped);
    }

    // The object at the cursor, a group or a token, inside the group at parent. Its members that are objects and
    // not properties of the format ("$type", "$value"...) are read as its tokens and groups; once it turns out to
    // hold "$value" or "$ref" it is a token, and what it held besides is no part of the file's tokens.
    void readObject(JsonCursor& cursor, qsizetype parent, Span key, bool escaped, int depth)
    {
        const qsizetype self = qsizetype(m_groups.size());
        const std::size_t tokensBefore = m_tokens.size();
        m_groups.push_back({parent, key, escaped, Type::None});
        Type type = Type::None;
        std::optional<Span> value;
        std::optional<Span> pointer;
        forEachMember(cursor, [&](Span member, bool memberEscaped) {
            const QString property = name(member, memberEscaped);
            if (property == u"$type" && cursor.peek() == u'"') {
                type = string(cursor) == u"color" ? Type::Color : Type::Other;
            } else if (property == u"$type") {
                type = Type::Other;
                cursor.skipValue();
            } else if (property == u"$value") {
                value = cursor.skipValue();
            } else if (property == u"$ref") {
                pointer = cursor.skipValue();
            } else if ((property.startsWith(u'$') && property != u"$root") || cursor.peek() != u'{' ||
                       depth == deepestGroup) {
                cursor.skipValue();
            } else {
                readObject(cursor, self, member, memberEscaped, depth + 1);
            }
        });
        if (value || pointer) {
            m_tokens.resize(tokensBefore);
            m_groups.resize(std::size_t(self));
            m_tokens.push_back({parent, key, escaped, type, !value, value ? *value : *pointer});
            return;
        }
        m_groups[std::size_t(self)].type = type;
        // A group that holds no token is never needed again.
        if (self > 0 && m_groups.size() == std::size_t(self) + 1 && m_tokens.size() == tokensBefore)
            m_groups.pop_back();
    }

    Type typeOf(const Token& token) const
    {
        if (token.type != Type::None)
            return token.type;
        for (qsizetype g = token.group; g >= 0; g = m_groups[std::size_t(g)].parent) {
            if (m_groups[std::size_t(g)].type != Type::None)
                return m_groups[std::size_t(g)].type;
        }
        return Type::None;
    }

    QStringList path(const Token& token) const
    {
        QStringList names;
        if (const QString own = name(token.name, token.escaped); own != u"$root")
            names.prepend(own);
        for (qsizetype g = token.group; g > 0; g = m_groups[std::size_t(g)].parent)
            names.prepend(name(m_groups[std::size_t(g)].name, m_groups[std::size_t(g)].escaped));
        return names;
    }

    Value valueOf(const Token& token) const
    {
        JsonCursor cursor(m_text, token.value.start);
        if (token.pointer)
            return {std::nullopt, cursor.peek() == u'"' ? pointerPath(string(cursor)) : QStringList()};
        if (cursor.peek() == u'"') {
            const QString word = string(cursor);
            if (word.size() >= 2 && word.startsWith(u'{') && word.endsWith(u'}'))
                return {std::nullopt, word.sliced(1, word.size() - 2).split(u'.')};
            return {cssColorText(word), {}};
        }
        if (cursor.peek() != u'{')
            return {};
        QString space;
        QStringList components;
        bool componentsRead = false;
        QString hex;
        QString pointer;
        forEachMember(cursor, [&](Span member, bool escaped) {
            const QString property = name(member, escaped);
            if (property == u"colorSpace" && cursor.peek() == u'"')
                space = string(cursor);
            else if (property == u"hex" && cursor.peek() == u'"')
                hex = string(cursor);
            else if (property == u"$ref" && cursor.peek() == u'"')
                pointer = string(cursor);
            else if (property == u"components" && cursor.peek() == u'[')
                componentsRead = readComponents(cursor, components);
            else
                cursor.skipValue();
        });
        if (!pointer.isEmpty())
            return {std::nullopt, pointerPath(pointer)};
        const auto* form = std::find_if(std::begin(cssForms), std::end(cssForms),
                                        [&space](const auto& f) { return f.first == space; });
        if (form != std::end(cssForms) && componentsRead) {
            if (const auto color = cssColorText(form->second.toString() + components.join(u' ') + u')'))
                return {color, {}};
        }
        const bool sixDigits = hex.size() == 7 && hex.startsWith(u'#') &&
                               std::all_of(hex.begin() + 1, hex.end(), [](QChar c) { return hexDigitValue(c) >= 0; });
        return {sixDigits ? parseCssColor(hex) : std::nullopt, {}};
    }

    // A colour's components: true when the array holds exactly three, each a number (its text kept) or "none".
    bool readComponents(JsonCursor& cursor, QStringList& components) const
    {
        bool valid = true;
        qsizetype count = 0;
        cursor.take(u'[');
        if (!cursor.take(u']')) {
            do {
                const bool none = cursor.peek() == u'"';
                const QStringView item = text(cursor.skipValue());
                valid = valid && (none ? item == u"\"none\"" : startsNumber(item));
                if (++count <= 3)
                    components << (none ? QStringLiteral("none") : item.toString());
            } while (cursor.take(u','));
            cursor.take(u']');
        }
        return valid && count == 3;
    }

    // The token at the path: the later of two given the same name.
    std::optional<qsizetype> tokenAt(const QStringList& path)
    {
        if (m_index.empty())
            buildIndex();
        qsizetype group = 0;
        for (qsizetype i = 0; i < path.size(); ++i) {
            const bool last = i + 1 == path.size();
            const Entry key{last, group, -1};
            const auto less = [this, &path, i](const Entry& a, const Entry& b) { return compare(a, b, &path[i]) < 0; };
            const auto [from, to] = std::equal_range(m_index.begin(), m_index.end(), key, less);
            if (from == to)
                return std::nullopt;
            group = std::prev(to)->index;
        }
        return path.isEmpty() ? std::nullopt : std::optional(group);
    }

    // An entry of the index by which aliases find tokens: a group or a token, by its group and its name.
    struct Entry
    {
        bool token;
        qsizetype parent;
        qsizetype index; // -1 for the key searched for
    };

    // The entry's name, read from the text where it holds no escape and made in scratch where it does.
    QStringView entryName(const Entry& entry, QString& scratch) const
    {
        const Span span =
            entry.token ? m_tokens[std::size_t(entry.index)].name : m_groups[std::size_t(entry.index)].name;
        const bool escaped =
            entry.token ? m_tokens[std::size_t(entry.index)].escaped : m_groups[std::size_t(entry.index)].escaped;
        if (!escaped)
            return text(span);
        scratch = unescapedJson(text(span));
        return scratch;
    }

    // Entries in the order of kind, group, name, then place in the file; keyName is the name of the key searched
    // for, which has no place.
    int compare(const Entry& a, const Entry& b, const QString* keyName) const
    {
        if (a.token != b.token)
            return a.token ? 1 : -1;
        if (a.parent != b.parent)
            return a.parent < b.parent ? -1 : 1;
        QString aScratch;
        QString bScratch;
        const QStringView aName = a.index < 0 ? QStringView(*keyName) : entryName(a, aScratch);
        const QStringView bName = b.index < 0 ? QStringView(*keyName) : entryName(b, bScratch);
        const int byName = aName.compare(bName);
        if (byName != 0 || a.index < 0 || b.index < 0)
            return byName;
        return a.index < b.index ? -1 : (a.index > b.index ? 1 : 0);
    }

    void buildIndex()
    {
        m_index.reserve(m_groups.size() + m_tokens.size());
        for (std::size_t g = 1; g < m_groups.size(); ++g)
            m_index.push_back({false, m_groups[g].parent, qsizetype(g)});
        for (std::size_t t = 0; t < m_tokens.size(); ++t)
            m_index.push_back({true, m_tokens[t].group, qsizetype(t)});
        std::sort(m_index.begin(), m_index.end(),
                  [this](const Entry& a, const Entry& b) { return compare(a, b, nullptr) < 0; });
    }

    // The token's type and, when it gives one, its colour.
    std::pair<Type, std::optional<Components>> resolve(qsizetype t, int aliases)
    {
        const Token& token = m_tokens[std::size_t(t)];
        const Type type = typeOf(token);
        const Value value = valueOf(token);
        if (value.alias.isEmpty())
            return {type, value.color};
        const std::optional<qsizetype> target = aliases < longestAliasChain ? tokenAt(value.alias) : std::nullopt;
        if (!target)
            return {type, std::nullopt};
        const auto [targetType, color] = resolve(*target, aliases + 1);
        return {type != Type::None ? type : targetType, targetType == Type::Color ? color : std::nullopt};
    }

    QStringView m_text;
    std::vector<Group> m_groups; // the document itself first
    std::vector<Token> m_tokens; // in document order
    std::vector<Entry> m_index;  // made on the first alias
};

QString componentText(int component)
{
    return QString::number(component / 255.0, 'g', QLocale::FloatingPointShortest);
}

QString tokenText(const Components& color, const QString& indent)
{
    const QString inner = indent + QStringLiteral("  ");
    const QString value = inner + QStringLiteral("  ");
    return QStringLiteral("{\n") + inner + QStringLiteral("\"$type\": \"color\",\n") + inner +
           QStringLiteral("\"$value\": {\n") + value + QStringLiteral("\"colorSpace\": \"srgb\",\n") + value +
           QStringLiteral("\"components\": [%1, %2, %3],\n")
               .arg(componentText(color.red), componentText(color.green), componentText(color.blue)) +
           value + QStringLiteral("\"hex\": \"#%1\"\n").arg(hexText(color).toLower()) + inner + QStringLiteral("}\n") +
           indent + u'}';
}

QString groupText(const TokenGroup& group, const QString& indent, QStringList members)
{
    const QString inner = indent + QStringLiteral("  ");
    for (const NamedColor& color : group.colors)
        members << inner + jsonString(color.name) + QStringLiteral(": ") + tokenText(color.color, inner);
    for (const TokenGroup& nested : group.groups)
        members << inner + jsonString(nested.name) + QStringLiteral(": ") + groupText(nested, inner, {});
    if (members.isEmpty())
        return QStringLiteral("{}");
    return QStringLiteral("{\n") + members.join(QStringLiteral(",\n")) + u'\n' + indent + u'}';
}

} // namespace

QList<ColorToken> readColorTokens(QStringView json, qsizetype maxTokens)
{
    Reader reader(json);
    return reader.read() ? reader.colorTokens(maxTokens) : QList<ColorToken>();
}

QByteArray tokensFile(const TokenGroup& root)
{
    const QString schema =
        QStringLiteral("  \"$schema\": \"https://www.designtokens.org/schemas/2025.10/format.json\"");
    return (groupText(root, {}, {schema}) + u'\n').toUtf8();
}

} // namespace colour
