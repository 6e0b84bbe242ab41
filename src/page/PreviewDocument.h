#pragma once

#include "colour/ColorRules.h"
#include "page/PageColors.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>

// The sample page written from the five page colours, as text; the windows only show, copy or save it.
namespace page {

// The target of the second sample link: an address under a top-level domain reserved never to exist.
inline constexpr char sampleLinkAddress[] = "http://www.example.invalid/";

// Where the date and time of the page come from.
using Clock = std::function<QDateTime()>;

// "#" and the colour's six upper-case hex digits, red first ("#0000EE").
QString colorAttribute(colour::ColorValue value);

// The BODY tag with the five colours, without a line end.
QString buildBodyTag(const PageColors& colors);

// The fifteen lines of the page, each ended by CR LF.
QString buildPreviewDocument(const PageColors& colors, const QString& dateText, const QString& timeText);

// The date in the locale's short form, and the time with hours, minutes and seconds and no time zone.
QString previewDateText(const QDateTime& moment, const QLocale& locale);
QString previewTimeText(const QDateTime& moment, const QLocale& locale);

// The page dated at the moment in the system's regional settings.
QString datedPreviewDocument(const PageColors& colors, const QDateTime& moment);

} // namespace page
