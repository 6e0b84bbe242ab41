#pragma once

#include <QProxyStyle>

// The application's style, except that a menu taller than the screen scrolls in one column instead of being
// laid out in columns wider than the screen.
class ScrollableMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
