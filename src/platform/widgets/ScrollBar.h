#pragma once

#include <QScrollBar>

// A scroll bar whose Right key moves it on and whose Left key moves it back (the other way round when laid out
// right to left), as its arrows point. QScrollBar inverts its keys so that Down and Page Down move it on, and
// the inversion turns Left and Right around too; the other keys keep QScrollBar's meaning.
class ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
