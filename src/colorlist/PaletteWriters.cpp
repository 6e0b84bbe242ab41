#include "PaletteWriters.h"

#include "colour/ColorRules.h"
#include "colour/DesignTokens.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace colorlist {

namespace {

bool isSixHexDigits(QStringView value)
{
    return value.size() == 6 &&
           std::all_of(value.begin(), value.end(), [](QChar c) { return colour::hexDigitValue(c) >= 0; });
}

// A name as the GIMP and text formats can hold it: the white space at its ends dropped, the value's digits for a
// name that leaves nothing.
QString lineName(const ColorEntry& entry)
{
    const QString trimmed = entry.name.trimmed();
    return trimmed.isEmpty() ? entry.value : trimmed;
}

QStringList namesOf(const ColorList& entries)
{
    QStringList names;
    names.reserve(entries.size());
    for (const ColorEntry& entry : entries)
        names << entry.name;
    return names;
}

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The names in order, each spelled by `spell` and made unique: the second and later uses of one spelling get "-2",
// "-3" and so on, skipping any that another name already gave.
QStringList uniqueNames(const QStringList& names, QString (*spell)(QStringView))
{
    QStringList unique;
    unique.reserve(names.size());
    QSet<QString> taken;
    // The next number to try for each name, so that many uses of one name number in linear time.
    QHash<QString, int> nextNumber;
    for (const QString& name : names) {
        const QString base = spell(name);
        QString spelled = base;
        if (taken.contains(spelled)) {
            int& number = nextNumber[base];
            number = std::max(number, 2);
            do {
                spelled = base + u'-' + QString::number(number++);
            } while (taken.contains(spelled));
        }
        taken.insert(spelled);
        unique << spelled;
    }
    return unique;
}

} // namespace

PaletteExport writePalette(PaletteFormat format, const ColorList& entries)
{
    ColorList kept;
    kept.reserve(entries.size());
    for (const ColorEntry& entry : entries) {
        if (!isSixHexDigits(entry.value))
            continue;
        const QString hex = entry.value.toUpper();
        kept.append({entry.name.isEmpty() ? hex : entry.name, hex});
    }

    QString text;
    qsizetype changed = 0;
    switch (format) {
    case PaletteFormat::Gimp:
        text = QStringLiteral("GIMP Palette\nName: Huebench colors\n#\n");
        for (const ColorEntry& entry : kept) {
            const colour::Components c = colour::pairComponents(colour::hexTextSplit(entry.value));
            const QString name = lineName(entry);
            changed += name != entry.name;
            text += QStringLiteral("%1 %2 %3\t").arg(c.red, 3).arg(c.green, 3).arg(c.blue, 3) + name + u'\n';
        }
        break;
    case PaletteFormat::Css: {
        const QStringList names = namesOf(kept);
        const QStringList unique = cssNames(names);
        text = QStringLiteral(":root {\n");
        for (qsizetype i = 0; i < kept.size(); ++i) {
            changed += unique[i] != cssName(names[i]);
            text += QStringLiteral("  ") + serializedIdentifier(QString(QStringLiteral("--") + unique[i])) +
                    QStringLiteral(": #") + kept[i].value + QStringLiteral(";\n");
        }
        text += QStringLiteral("}\n");
        break;
    }
    case PaletteFormat::Text:
        for (const ColorEntry& entry : kept) {
            const QString name = lineName(entry);
            changed += name != entry.name;
            text += u'#' + entry.value + u' ' + name + u'\n';
        }
        break;
    case PaletteFormat::Tokens: {
        const QStringList names = namesOf(kept);
        const QStringList unique = tokenNames(names);
        colour::TokenGroup root;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            changed += unique[i] != names[i];
            root.colors.append({unique[i], colour::pairComponents(colour::hexTextSplit(kept[i].value))});
        }
        return {colour::tokensFile(root), kept.size(), entries.size() - kept.size(), changed};
    }
    }
    return {text.toUtf8(), kept.size(), entries.size() - kept.size(), changed};
}

QString cssName(QStringView name)
{
    QString spelled = name.toString().toLower();
    for (QChar& c : spelled) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            c = u'-';
    }
    return spelled;
}

QStringList cssNames(const QStringList& names)
{
    return uniqueNames(names, cssName);
}

QString tokenName(QStringView name)
{
    QString spelled = name.toString();
    for (qsizetype i = 0; i < spelled.size(); ++i) {
        if (spelled[i] == u'{' || spelled[i] == u'}' || spelled[i] == u'.' || (i == 0 && spelled[i] == u'$'))
            spelled[i] = u'_';
    }
    return spelled;
}

QStringList tokenNames(const QStringList& names)
{
    return uniqueNames(names, tokenName);
}

QString serializedIdentifier(QStringView identifier)
{
    QString out;
    out.reserve(identifier.size());
    for (qsizetype i = 0; i < identifier.size(); ++i) {
        const QChar c = identifier[i];
        const bool digit = c >= u'0' && c <= u'9';
        const bool startsIt = i == 0 || (i == 1 && identifier[0] == u'-');
        if (c.isNull())
            out += QChar::ReplacementCharacter;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F || (digit && startsIt))
            out += u'\\' + QString::number(c.unicode(), 16) + u' ';
        else if (c == u'-' && identifier.size() == 1)
            out += QStringLiteral("\\-");
        else if (c.unicode() >= 0x80 || isAsciiLetterOrDigit(c) || c == u'-' || c == u'_')
            out += c;
        else
            out += u'\\' + c;
    }
    return out;
}

} // namespace colorlist
