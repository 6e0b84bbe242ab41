#pragma once

#include <QClipboard>
#include <QObject>

#include <functional>

class QLineEdit;
class QMimeData;

// Pasting into the hex field. A text of one to six hexadecimal digits goes in as typed, and a "#" with three or six
// of them, as web pages and the colour box's Copy give a colour, as the digits alone, so that the field's six
// characters hold them whole; blanks around either are dropped. Anything else is handed over whole, to be taken as
// the colour box's paste takes it: a CSS colour comes in, any other text is refused, and the field is left as it
// is. It watches every paste the field makes: the paste keys, the Paste of its context menu and, where the system
// has a selection, the middle button. Typing the field does in its own way.
class HexFieldPaste : public QObject
{
    Q_OBJECT
public:
    // Takes a paste that is no hex digits: the clipboard's data, null when it holds none.
    using PasteColor = std::function<void(const QMimeData*)>;

    // Watches the field, which owns it.
    HexFieldPaste(QLineEdit* field, PasteColor pasteColor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paste(QClipboard::Mode mode);
    void showMenu(QPoint globalPosition);

    QLineEdit* m_field;
    PasteColor m_pasteColor;
};
