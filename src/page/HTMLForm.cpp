#include "HTMLForm.h"

#include "page/PageTheme.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/widgets/CaptionFit.h"
#include "platform/widgets/KeyboardMenu.h"
#include "platform/widgets/PlaceControl.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/HideOnDeactivate.h"
#include "platform/windows/ShowWindow.h"
#include "platform/windows/WindowKeys.h"
#include "platform/windows/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A selection in the document box holds paragraph separators where the text has line ends.
QString withLineEnds(QString selected)
{
    return selected.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

} // namespace

HTMLForm::HTMLForm(Dialogs& dialogs, WindowRegistry& registry, QAction* pagePreview, QWidget* parent)
    : QWidget(parent, programWindowFlags), m_dialogs(dialogs), m_pagePreview(pagePreview)
{
    setObjectName(QStringLiteral("HTMLForm"));
    setWindowTitle(tr("Web Page Preview HTML"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(4635), twips(4350));

    placeControl(new QLabel(tr("Body tag:"), this), "Label0", twipsRect(180, 120, 1575, 255));
    m_colorText = placeControl(new QLineEdit(this), "ColorText", twipsRect(180, 360, 4275, 285));
    m_colorText->setReadOnly(true);
    m_colorText->setAccessibleName(tr("Body tag"));
    placeControl(new QLabel(tr("Entire document:"), this), "Label1", twipsRect(180, 840, 1575, 255));
    m_codeBox = placeControl(new QPlainTextEdit(this), "CodeText", twipsRect(180, 1080, 4275, 2595));
    m_codeBox->setReadOnly(true);
    m_codeBox->setAccessibleName(tr("Entire document"));
    m_codeBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_codeBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_codeBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_codeBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_codeBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_codeBox, &QWidget::customContextMenuRequested, this, &HTMLForm::showCodeMenu);
    auto* copyButton = placeControl(new QPushButton(tr("C&opy"), this), "Copy", twipsRect(2160, 3840, 1095, 375));
    auto* closeButton = placeControl(new QPushButton(tr("&Close"), this), "Close", twipsRect(3360, 3840, 1095, 375));

    setTabOrder(m_codeBox, closeButton);
    setTabOrder(closeButton, m_colorText);
    setTabOrder(m_colorText, copyButton);
    m_codeBox->installEventFilter(this);
    m_colorText->installEventFilter(this);
    // A line box drops its selection when it loses the focus, as it does to the Copy button: keep the last
    // selection made while it had the focus.
    connect(m_colorText, &QLineEdit::selectionChanged, this, [this] {
        if (m_colorText->hasFocus())
            m_colorSelection = m_colorText->selectedText();
    });
    connect(copyButton, &QPushButton::clicked, this, &HTMLForm::copy);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    onWindowKeys(this, {escapeKey, closeWindowKey}, [this] { hide(); });

    fitCaptions(this);
    new HideOnDeactivate(this, registry);
}

void HTMLForm::setCodeText(const QString& text)
{
    m_codeText = text;
    m_codeBox->setPlainText(text);
}

void HTMLForm::setColorText(const QString& text)
{
    m_colorText->setText(text);
    m_colorSelection.clear();
}

void HTMLForm::showWindow()
{
    showProgramWindow(this, m_shownBefore, m_codeBox);
}

bool HTMLForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        m_copyTarget = watched == m_codeBox ? CopyTarget::Document : CopyTarget::BodyTag;
    if (event->type() == QEvent::KeyPress && isMenuKeyStandIn(*static_cast<QKeyEvent*>(event))) {
        openMenuFromKeyboard(static_cast<QWidget*>(watched));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HTMLForm::copy()
{
    if (m_copyTarget == CopyTarget::Document) {
        const QString selected = m_codeBox->textCursor().selectedText();
        putOnClipboard(selected.isEmpty() ? m_codeText : withLineEnds(selected));
    } else {
        putOnClipboard(m_colorSelection.isEmpty() ? m_colorText->text() : m_colorSelection);
    }
}

void HTMLForm::copyAsCss()
{
    putOnClipboard(page::themeCss(m_theme));
}

// The box's own menu (Copy, Select All) with Copy as CSS below it, and the Page Preview last.
void HTMLForm::showCodeMenu(QPoint position)
{
    QMenu* menu = m_codeBox->createStandardContextMenu(position);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* css = menu->addAction(tr("Copy as CSS"));
    css->setObjectName(QStringLiteral("CopyAsCSS"));
    connect(css, &QAction::triggered, this, &HTMLForm::copyAsCss);
    menu->addSeparator();
    menu->addAction(m_pagePreview);
    menu->popup(m_codeBox->viewport()->mapToGlobal(position));
}

void HTMLForm::putOnClipboard(const QString& text)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    const bool taken = clipboard->text() == text;
    QApplication::restoreOverrideCursor();
    if (!taken)
        m_dialogs.showError({this, windowTitle(), tr("Could not put the text on the clipboard.")});
}
