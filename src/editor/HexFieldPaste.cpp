#include "HexFieldPaste.h"

#include "colour/ColorRules.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <optional>

namespace {

// The digits the field takes of a pasted text: one to six hexadecimal digits, or "#" and three or six of them,
// blanks around allowed; nothing for any other text.
std::optional<QString> hexDigitsOf(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const bool hashed = trimmed.startsWith(u'#');
    const QStringView digits = hashed ? trimmed.sliced(1) : trimmed;
    const bool rightLength =
        hashed ? digits.size() == 3 || digits.size() == 6 : digits.size() >= 1 && digits.size() <= 6;
    if (!rightLength ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return colour::hexDigitValue(c) >= 0; }))
        return std::nullopt;
    return digits.toString();
}

} // namespace

HexFieldPaste::HexFieldPaste(QLineEdit* field, PasteColor pasteColor)
    : QObject(field), m_field(field), m_pasteColor(std::move(pasteColor))
{
    m_field->installEventFilter(this);
}

void HexFieldPaste::paste(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (const std::optional<QString> digits = hexDigitsOf(data ? data->text() : QString()))
        m_field->insert(*digits);
    else
        m_pasteColor(data);
}

bool HexFieldPaste::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Ctrl+Shift+Insert is a paste key only in Qt's X11 key scheme, where the field pastes the selection with it.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            paste(key->keyCombination() == (Qt::CTRL | Qt::SHIFT | Qt::Key_Insert) ? QClipboard::Selection
                                                                                   : QClipboard::Clipboard);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // The field pastes the selection at the cursor when the middle button comes up, its own selection dropped.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            m_field->deselect();
            paste(QClipboard::Selection);
            return true;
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

// The field's own menu, where it shows it, but for its Paste, which pastes as the paste keys do.
void HexFieldPaste::showMenu(QPoint globalPosition)
{
    QMenu* menu = m_field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // The field binds its Paste by the slot's name; only that form of the connection matches it.
        if (disconnect(action, SIGNAL(triggered()), m_field, SLOT(paste())))
            connect(action, &QAction::triggered, m_field, [this] { paste(QClipboard::Clipboard); });
    }
    menu->popup(globalPosition);
}
