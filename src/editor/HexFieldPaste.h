#pragma once

#include <QObject>

class QLineEdit;

// Pasting into the hex field: a "#" and three or six hexadecimal digits, as web pages and the colour box's Copy
// give a colour, blanks around them allowed, goes in as the digits alone, as written, so that the field's six
// characters hold them whole. It watches every paste the field makes: the paste keys, the Paste of its context
// menu and, where the system has a selection, the middle button. Any other paste, and all typing, the field does
// in its own way.
class HexFieldPaste : public QObject
{
    Q_OBJECT
public:
    // Watches the field, which owns it.
    explicit HexFieldPaste(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(QPoint globalPosition);

    QLineEdit* m_field;
};
