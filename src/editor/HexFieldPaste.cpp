#include "HexFieldPaste.h"

#include "colour/ColorRules.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <optional>

namespace {

// The digits of "#" and three or six hexadecimal digits, blanks around them allowed; nothing for any other text.
std::optional<QString> hashedHexDigits(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (!trimmed.startsWith(u'#'))
        return std::nullopt;
    const QStringView digits = trimmed.sliced(1);
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    for (QChar c : digits) {
        if (colour::hexDigitValue(c) < 0)
            return std::nullopt;
    }
    return digits.toString();
}

// What a paste from the clipboard of that mode puts in the field in place of the text, when it holds such a colour.
std::optional<QString> digitsToPaste(QClipboard::Mode mode)
{
    return hashedHexDigits(QGuiApplication::clipboard()->text(mode));
}

} // namespace

HexFieldPaste::HexFieldPaste(QLineEdit* field) : QObject(field), m_field(field)
{
    m_field->installEventFilter(this);
}

bool HexFieldPaste::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Ctrl+Shift+Insert pastes the selection under some desktops' key schemes and the clipboard under others,
        // which cannot be told from here: the field keeps that key to itself.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste) && key->keyCombination() != (Qt::CTRL | Qt::SHIFT | Qt::Key_Insert)) {
            if (const std::optional<QString> digits = digitsToPaste(QClipboard::Clipboard)) {
                m_field->insert(*digits);
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // The field pastes the selection at the cursor when the middle button comes up, its own selection dropped.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            if (const std::optional<QString> digits = digitsToPaste(QClipboard::Selection)) {
                m_field->deselect();
                m_field->insert(*digits);
                return true;
            }
        }
        break;
    case QEvent::ContextMenu:
        showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The field's own menu, where it shows it, but for its Paste, which takes a "#" colour as the paste keys do.
void HexFieldPaste::showMenu(QPoint globalPosition)
{
    QMenu* menu = m_field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // The field binds its Paste by the slot's name; only that form of the connection matches it.
        if (disconnect(action, SIGNAL(triggered()), m_field, SLOT(paste()))) {
            connect(action, &QAction::triggered, m_field, [this] {
                if (const std::optional<QString> digits = digitsToPaste(QClipboard::Clipboard))
                    m_field->insert(*digits);
                else
                    m_field->paste();
            });
        }
    }
    menu->popup(globalPosition);
}
