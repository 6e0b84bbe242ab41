#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The languages the program speaks: English, in which it is written, and those its catalogues translate it into.
namespace languages {

// The language to speak for the locale, as a catalogue names it ("de", "fr", "es"), by the locale's user interface
// languages in order of preference; empty for English, also when no catalogue serves any of them. The C locale
// speaks English whatever the languages it lists, as the system's own programs do.
QString chooseLanguage(const QLocale& locale);

// Installs the program's catalogue for the language, over the English one that gives English its plural forms,
// and Qt's own catalogue for its dialogs' buttons where the system has it. An empty language installs English
// alone. The catalogues live as long as the application.
void installTranslators(QCoreApplication& application, const QString& language);

} // namespace languages
