/*
 * Drops each "&" and keeps the character after it; one ending the caption stays.
 */
#include "AccessMarks.h"

QString withoutAccessMarks(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}
