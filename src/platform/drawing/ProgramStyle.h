#pragma once

#include <QProxyStyle>

// The application's style with the program's own touches:
// - a menu taller than the screen scrolls in one column instead of being laid out in columns wider than the
//   screen, so a long colour list stays usable;
// - a group box's frame is an etched groove of two lines below its title. The usual frame is a rounded
//   picture stretched over the box, and stretching a picture that large starts the painter's worker threads;
// - the button that opens a toolbar's or the menu bar's overflow shows one of the program's drawings. The
//   usual one is read from a picture file, and reading the first picture file makes Qt look through all its
//   image format plugins, which cost the start-up about a third of a bare window's.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Gives the application the program's style and font. The program does it before it makes its first window: a
// control takes its style and measures its text as it is made.
void applyProgramLook();
