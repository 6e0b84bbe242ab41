#pragma once

#include <QLabel>

#include <optional>

// A label of plain text that wraps at the width its layout gives it. A word-wrapped QLabel lays its text out at
// five trial widths for its size hints whenever the text changes; this one asks for no width of its own and the
// height of its text on one line, which it measures once for each text, and otherwise lays its text out only at
// the width it is given.
class WrappedLabel : public QLabel
{
public:
    explicit WrappedLabel(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable std::optional<QString> m_measured;
    mutable int m_lineHeight = 0;
};
