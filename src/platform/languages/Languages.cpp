#include "Languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace languages {

namespace {

// Where the catalogues built into the program live, one "huebench_<language>.qm" each.
const QString catalogues = QStringLiteral(":/i18n");

QString catalogue(const QString& language)
{
    return QStringLiteral("huebench_") + language + QStringLiteral(".qm");
}

void install(QCoreApplication& application, const QString& path)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(path))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString chooseLanguage(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return {};
    for (const QString& name : locale.uiLanguages()) {
        // "de-DE" is served by "de_DE" or, failing that, by "de".
        QString candidate = name;
        candidate.replace(u'-', u'_');
        for (;;) {
            if (candidate.startsWith(QStringLiteral("en")))
                return {};
            if (QFile::exists(catalogues + u'/' + catalogue(candidate)))
                return candidate;
            const qsizetype cut = candidate.lastIndexOf(u'_');
            if (cut < 0)
                break;
            candidate.truncate(cut);
        }
    }
    return {};
}

void installTranslators(QCoreApplication& application, const QString& language)
{
    // Installed later, a catalogue is asked first: English is the last word.
    install(application, catalogues + u'/' + catalogue(QStringLiteral("en")));
    if (language.isEmpty())
        return;
    install(application, catalogues + u'/' + catalogue(language));
    install(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + language +
                             QStringLiteral(".qm"));
}

} // namespace languages
