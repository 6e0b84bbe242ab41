#pragma once

#include "page/PageColors.h"

#include <QObject>

namespace page {

// The page colours the user works on: one colour for each role, starting at the defaults. Every view of them (the
// editor's swatches, the Page Preview, the HTML code) reads them here, and every command that changes one writes
// it here.
class PageColorsModel : public QObject
{
    Q_OBJECT
public:
    explicit PageColorsModel(QObject* parent = nullptr);

    colour::ColorValue color(PageRole role) const { return m_colors[role]; }
    const PageColors& colors() const { return m_colors; }
    // Sets the role's colour; says changed(role) when it differs from the one it had.
    void setColor(PageRole role, colour::ColorValue value);
    // Gives every role its default colour, saying changed() for each one that had another.
    void setDefaults();

signals:
    void changed(page::PageRole role);

private:
    PageColors m_colors = defaultPageColors;
};

} // namespace page
