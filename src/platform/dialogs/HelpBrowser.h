#pragma once

#include <QTextBrowser>

// The help viewer's page: it opens only what lies in the help file's own folder, and the viewer's own pages.
// Pages and pictures there are read through the bounded reader of regular files, so a pipe or a device never
// stalls it; a link or picture anywhere else (an absolute path or file URL outside the folder, a ../ path that
// leaves it, a link inside it that leads out, a network address) is not opened at all. A picture that is not
// opened, or that decodePicture does not decode (a drawing that names other files among them), shows as nothing.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // The folder of the help file whose pages may be shown.
    void setHelpFolder(const QString& folder);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    bool mayOpen(const QUrl& url) const;

    QString m_helpFolder;
};

// The most a help page or picture may hold.
inline constexpr qint64 helpFileMaxBytes = qint64(64) << 20;
