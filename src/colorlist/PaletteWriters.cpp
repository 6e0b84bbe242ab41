#include "PaletteWriters.h"

#include "colour/ColorRules.h"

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
    switch (format) {
    case PaletteFormat::Gimp:
        text = QStringLiteral("GIMP Palette\nName: Huebench colors\n#\n");
        for (const ColorEntry& entry : kept) {
            const colour::Components c = colour::pairComponents(colour::hexTextSplit(entry.value));
            text += QStringLiteral("%1 %2 %3\t").arg(c.red, 3).arg(c.green, 3).arg(c.blue, 3) + entry.name + u'\n';
        }
        break;
    case PaletteFormat::Css: {
        QStringList names;
        names.reserve(kept.size());
        for (const ColorEntry& entry : kept)
            names << entry.name;
        const QStringList identifiers = cssIdentifiers(names);
        text = QStringLiteral(":root {\n");
        for (qsizetype i = 0; i < kept.size(); ++i)
            text +=
                QStringLiteral("  --") + identifiers[i] + QStringLiteral(": #") + kept[i].value + QStringLiteral(";\n");
        text += QStringLiteral("}\n");
        break;
    }
    case PaletteFormat::Text:
        for (const ColorEntry& entry : kept)
            text += u'#' + entry.value + u' ' + entry.name + u'\n';
        break;
    }
    return {text.toUtf8(), kept.size(), entries.size() - kept.size()};
}

QString cssIdentifier(QStringView name)
{
    QString identifier;
    bool gap = false;
    for (QChar c : name.toString().toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            if (gap && !identifier.isEmpty())
                identifier += u'-';
            gap = false;
            identifier += c;
        } else {
            gap = true;
        }
    }
    if (identifier.isEmpty())
        return QStringLiteral("color");
    if (identifier.front().isDigit())
        identifier.prepend(QStringLiteral("c-"));
    return identifier;
}

QStringList cssIdentifiers(const QStringList& names)
{
    QStringList identifiers;
    identifiers.reserve(names.size());
    QSet<QString> taken;
    // The next number to try for each identifier, so that many uses of one name number in linear time.
    QHash<QString, int> nextNumber;
    for (const QString& name : names) {
        const QString base = cssIdentifier(name);
        QString identifier = base;
        if (taken.contains(identifier)) {
            int& number = nextNumber[base];
            number = std::max(number, 2);
            do {
                identifier = base + u'-' + QString::number(number++);
            } while (taken.contains(identifier));
        }
        taken.insert(identifier);
        identifiers << identifier;
    }
    return identifiers;
}

} // namespace colorlist
