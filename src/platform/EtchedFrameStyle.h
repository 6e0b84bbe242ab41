#pragma once

#include <QProxyStyle>

// The application's style, except that a group box's frame is an etched groove of two lines below its title.
// The usual frame is a rounded picture stretched over the box, and stretching a picture that large starts the
// painter's worker threads, which cost the first paint several milliseconds.
class EtchedFrameStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
