#pragma once

#include "page/PageColors.h"

#include <QWidget>

class Dialogs;
class QAction;
class QLineEdit;
class QPlainTextEdit;
class WindowRegistry;

// The HTML code window: the body tag in one box, the whole document in another, and Copy to the clipboard.
// Close, Esc and Ctrl+W hide it; so does another of the program's windows becoming active. Shift+F10 opens either
// box's context menu, as the Menu key does; the document box's menu offers the Page Preview action it is given.
class HTMLForm : public QWidget
{
    Q_OBJECT
public:
    // A failure to fill the clipboard is told through the dialogs; the window registers itself in the registry.
    HTMLForm(Dialogs& dialogs, WindowRegistry& registry, QAction* pagePreview, QWidget* parent = nullptr);

    // The document box's text exactly as given (line ends included).
    const QString& codeText() const { return m_codeText; }
    void setCodeText(const QString& text);
    void setColorText(const QString& text);
    // The page theme of the document shown, for the document box's Copy as CSS.
    void setPageTheme(const page::PageTheme& theme) { m_theme = theme; }

    // The box Copy copies from: the one that had the focus last.
    enum class CopyTarget { BodyTag, Document };
    CopyTarget copyTarget() const { return m_copyTarget; }

    // Shows the window, centred on the screen the first time, with the focus on the document box.
    void showWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copy();
    void copyAsCss();
    void showCodeMenu(QPoint position);
    void putOnClipboard(const QString& text);

    Dialogs& m_dialogs;
    QAction* m_pagePreview;
    QLineEdit* m_colorText;
    QPlainTextEdit* m_codeBox;
    QString m_codeText;
    QString m_colorSelection;
    page::PageTheme m_theme;
    CopyTarget m_copyTarget = CopyTarget::BodyTag;
    bool m_shownBefore = false;
};
