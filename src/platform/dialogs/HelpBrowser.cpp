#include "HelpBrowser.h"

#include "platform/files/WholeFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString ownPages = QStringLiteral("/viewer/");

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // Links that leave the help go nowhere, a web address included.
    setOpenExternalLinks(false);
}

void HelpBrowser::setHelpFolder(const QString& folder)
{
    m_helpFolder = QFileInfo(folder).canonicalFilePath();
}

bool HelpBrowser::mayOpen(const QUrl& url) const
{
    if (url.scheme() == QLatin1String("qrc"))
        return url.path().startsWith(ownPages);
    if (!url.isLocalFile() || m_helpFolder.isEmpty())
        return false;
    // Links inside the folder are followed to where they lead before the place is judged.
    const QString place = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !place.isEmpty() && place.startsWith(m_helpFolder + QLatin1Char('/'));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = source().resolved(name);
    // An empty result, not a null one: the document would otherwise try to read the file itself.
    if (!mayOpen(url))
        return QByteArray();
    if (!url.isLocalFile())
        return QTextBrowser::loadResource(type, url);
    return readWholeFile(url.toLocalFile(), helpFileMaxBytes).bytes;
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    const QUrl url = source().resolved(name);
    if (mayOpen(url))
        QTextBrowser::doSetSource(url, type);
}
