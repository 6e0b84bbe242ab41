#include "PreviewDocument.h"

#include "colour/CssColor.h"

#include <QStringList>

namespace page {

namespace {

const QString crlf = QStringLiteral("\r\n");

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// A time format without its zone: drops each unquoted "t" and the brackets, comma or blank it leaves behind.
QString withoutTimeZone(const QString& format)
{
    QString out;
    bool inQuote = false;
    for (QChar c : format) {
        if (c == u'\'')
            inQuote = !inQuote;
        if (!inQuote && c == u't')
            continue;
        out += c;
    }
    out.replace(QStringLiteral("()"), QString());
    out.replace(QStringLiteral("[]"), QString());
    out = out.trimmed();
    while (out.endsWith(u',') || out.endsWith(u' '))
        out.chop(1);
    return out.simplified();
}

} // namespace

QString colorAttribute(colour::ColorValue value)
{
    return colour::cssHexText(value);
}

QString buildBodyTag(const PageColors& colors)
{
    const auto attribute = [&colors](PageRole role) { return quoted(colorAttribute(colors[role])); };
    return QStringLiteral("<BODY bgcolor=") + attribute(PageRole::Background) + QStringLiteral(" text=") +
           attribute(PageRole::Text) + QStringLiteral(" link=") + attribute(PageRole::Link) +
           QStringLiteral(" vlink=") + attribute(PageRole::VisitedLink) + QStringLiteral(" alink=") +
           attribute(PageRole::ActiveLink) + u'>';
}

QString buildPreviewDocument(const PageColors& colors, const QString& dateText, const QString& timeText)
{
    const QStringList lines{
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<META Name=\"Generator\" Content=\"Huebench\">"),
        QStringLiteral("<TITLE>Color Preview</TITLE>"),
        QStringLiteral("</HEAD>"),
        buildBodyTag(colors),
        QStringLiteral("<CENTER><H2>Color Preview</H2></CENTER>"),
        QStringLiteral("<CENTER><P><SMALL>") + dateText + QStringLiteral("  ") + timeText +
            QStringLiteral("</SMALL></P></CENTER>"),
        QStringLiteral("<P>"),
        QStringLiteral("<UL><LI>This is a sample of text.</LI></UL>"),
        QStringLiteral("<UL><LI><A HREF=\"#\">This is a sample of a visited link.</A> (Click.)</LI></UL>"),
        QStringLiteral("<UL><LI><A HREF=\"") + QLatin1String(sampleLinkAddress) +
            QStringLiteral("\">This is a sample of a link.</A> (Click and hold to see an active link.)</LI></UL>"),
        QStringLiteral("</P>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    return lines.join(crlf) + crlf;
}

QString previewDateText(const QDateTime& moment, const QLocale& locale)
{
    return locale.toString(moment.date(), QLocale::ShortFormat);
}

QString previewTimeText(const QDateTime& moment, const QLocale& locale)
{
    return locale.toString(moment.time(), withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString datedPreviewDocument(const PageColors& colors, const QDateTime& moment)
{
    const QLocale locale = QLocale::system();
    return buildPreviewDocument(colors, previewDateText(moment, locale), previewTimeText(moment, locale));
}

} // namespace page
