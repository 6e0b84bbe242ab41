#pragma once

#include "colour/ColorRules.h"

#include <QWidget>

// A one-pixel horizontal line of one colour, placed by its end points in twips.
class Line : public QWidget
{
    Q_OBJECT
public:
    Line(colour::ColorValue color, int x1, int y, int x2, QWidget* parent = nullptr);

    int x2() const { return m_x2; }
    // Moves the right end; the line keeps its left end and height.
    void setX2(int x2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    colour::ColorValue m_color;
    int m_x1;
    int m_y;
    int m_x2;
};

// An etched separator: a grey line with a white one below it, from x1 to x2 (twips), the white one lower by gap
// twips, named by the two names.
struct EtchedSeparator
{
    Line* shadow;
    Line* light;
};
EtchedSeparator etchedSeparator(QWidget* parent, int x1, int y, int x2, int gap, const QString& shadowName,
                                const QString& lightName);
