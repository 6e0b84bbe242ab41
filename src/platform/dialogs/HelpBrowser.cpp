#include "HelpBrowser.h"

#include "platform/drawing/PictureDecoding.h"
#include "platform/files/WholeFile.h"

#include <QFileInfo>
#include <QImage>

namespace {

const QString ownPages = QStringLiteral("/viewer/");

// What a picture that is not shown gives the document: a picture all the same, since Qt's text image handler
// loads the name by itself, past any check here, whenever it is handed no picture.
QImage noPicture()
{
    QImage none(1, 1, QImage::Format_ARGB32);
    none.fill(Qt::transparent);
    return none;
}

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
    const bool picture = type == QTextDocument::ImageResource;
    // An empty result, not a null one: the document would otherwise try to read the file itself.
    if (!mayOpen(url))
        return picture ? QVariant::fromValue(noPicture()) : QVariant(QByteArray());
    const QVariant content = url.isLocalFile() ? QVariant(readWholeFile(url.toLocalFile(), helpFileMaxBytes).bytes)
                                               : QTextBrowser::loadResource(type, url);
    return picture ? QVariant::fromValue(decodePicture(content.toByteArray()).value_or(noPicture())) : content;
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    const QUrl url = source().resolved(name);
    if (mayOpen(url))
        QTextBrowser::doSetSource(url, type);
}
