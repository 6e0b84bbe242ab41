#include "ColorBoxActions.h"

#include "colour/CssColor.h"
#include "colour/CssForms.h"
#include "editor/ColorEditor.h"
#include "editor/ColorMime.h"
#include "platform/screen/ScreenColorPick.h"
#include "platform/widgets/ColorSwatch.h"
#include "platform/widgets/KeyboardMenu.h"
#include "platform/widgets/QtColor.h"
#include "platform/windows/StatusHints.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

ColorBoxActions::ColorBoxActions(ColorSwatch* box, ColorEditor& editor, QAction* pagePreview)
    : QObject(box), m_box(box), m_editor(editor), m_screenPick(new ScreenColorPick(box)),
      m_copy(new QAction(tr("&Copy"), this)), m_paste(new QAction(tr("&Paste"), this)),
      m_pick(new QAction(tr("Pick from &Screen"), this)), m_pagePreview(pagePreview),
      m_copyAs(new QMenu(tr("Copy &As"), box))
{
    m_copyAs->setObjectName(QStringLiteral("ColorBoxCopyAs"));
    connect(m_copyAs, &QMenu::aboutToShow, this, &ColorBoxActions::fillCopyAs);
    m_pick->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_pick->setShortcutContext(Qt::WindowShortcut);
    m_box->window()->addAction(m_pick);
    m_copy->setObjectName(QStringLiteral("ColorBoxCopy"));
    m_paste->setObjectName(QStringLiteral("ColorBoxPaste"));
    m_pick->setObjectName(QStringLiteral("ColorBoxPick"));
    m_copy->setShortcuts(QKeySequence::Copy);
    m_paste->setShortcuts(QKeySequence::Paste);
    for (QAction* a : {m_copy, m_paste}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        m_box->addAction(a);
    }
    connect(m_copy, &QAction::triggered, this, &ColorBoxActions::copy);
    connect(m_paste, &QAction::triggered, this, &ColorBoxActions::paste);
    connect(m_pick, &QAction::triggered, m_screenPick, &ScreenColorPick::start);
    connect(m_screenPick, &ScreenColorPick::picked, this,
            [this](colour::Components color) { m_editor.bringInColor(color, ColorSource::Screen); });
    // The portal's picker tells the user what to do itself.
    if (ScreenColorPick::picksWithThePointer()) {
        connect(m_screenPick, &ScreenColorPick::started, this,
                [this] { m_editor.showStatusText(tr("Click a point of the screen to pick its color; Esc cancels.")); });
        connect(m_screenPick, &ScreenColorPick::ended, this, [this] { m_editor.showStatusText(StatusHints::ready()); });
    }
    connect(m_screenPick, &ScreenColorPick::failed, this,
            [this] { m_editor.showStatusText(tr("Could not read the color from the screen.")); });

    m_box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_box, &QWidget::customContextMenuRequested, this, &ColorBoxActions::showMenu);
    m_box->installEventFilter(this);
}

void ColorBoxActions::copy()
{
    QGuiApplication::clipboard()->setMimeData(colorMimeData(m_box->backColor()));
    //: %1 is the colour copied as the clipboard has it, "#2E8B57".
    m_editor.showStatusText(tr("Copied %1.").arg(colour::cssHexText(m_box->backColor())));
}

void ColorBoxActions::copyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    m_editor.showStatusText(tr("Copied %1.").arg(text));
}

void ColorBoxActions::paste()
{
    pasteColor(QGuiApplication::clipboard()->mimeData(), m_editor);
}

void ColorBoxActions::updatePick()
{
    m_pick->setEnabled(ScreenColorPick::available() && !m_screenPick->isPicking());
}

void ColorBoxActions::showMenu(QPoint position)
{
    updatePick();
    auto* menu = new QMenu(m_box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_copy);
    menu->addMenu(m_copyAs);
    menu->addActions({m_paste, m_pick});
    menu->addSeparator();
    menu->addAction(m_pagePreview);
    menu->popup(m_box->mapToGlobal(position));
}

// The current colour in each form a page can use, and its hex digits as other tools take them, each item
// captioned with the text it copies after its access key.
void ColorBoxActions::fillCopyAs()
{
    QStringList texts = colour::cssFormTexts(colour::paddedHexComponents(m_box->backColor()));
    const QString hex = texts.constFirst();
    texts.insert(1, hex.toLower());
    texts.insert(2, hex.sliced(1));
    m_copyAs->clear();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString text = texts[i];
        m_copyAs->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(text), this, [this, text] { copyText(text); });
    }
}

bool ColorBoxActions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && !m_screenPick->isPicking()) {
        if (event->type() == QEvent::KeyPress && isMenuKeyStandIn(*static_cast<QKeyEvent*>(event))) {
            openMenuFromKeyboard(m_box);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_leftDown = event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton;
            m_pressedAt = mouse->position().toPoint();
        } else if (event->type() == QEvent::MouseMove && m_leftDown) {
            const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() - m_pressedAt;
            if (moved.manhattanLength() >= QApplication::startDragDistance()) {
                m_leftDown = false;
                dragColor();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void ColorBoxActions::dragColor()
{
    auto* drag = new QDrag(m_box);
    drag->setMimeData(colorMimeData(m_box->backColor()));
    QPixmap swatch(24, 24);
    swatch.fill(toQColor(m_box->backColor()));
    drag->setPixmap(swatch);
    drag->exec(Qt::CopyAction);
}
