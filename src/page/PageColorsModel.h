#pragma once

#include "page/PageColors.h"

#include <QObject>

namespace page {

// The page colours the user works on: one colour for each role in each scheme, starting at the defaults. Every view
// of them (the editor's swatches, the Page Preview, the HTML code) reads them here, and every command that changes
// one writes it here. The scheme left out is the light one, the page's BODY colours.
class PageColorsModel : public QObject
{
    Q_OBJECT
public:
    explicit PageColorsModel(QObject* parent = nullptr);

    colour::ColorValue color(PageRole role, Scheme scheme = Scheme::Light) const { return m_theme[scheme][role]; }
    const PageColors& colors(Scheme scheme = Scheme::Light) const { return m_theme[scheme]; }
    const PageTheme& theme() const { return m_theme; }
    // Sets the role's colour; says changed(role, scheme) when it differs from the one it had.
    void setColor(PageRole role, colour::ColorValue value, Scheme scheme = Scheme::Light);
    // Gives every role of the scheme its default colour, saying changed() for each one that had another.
    void setDefaults(Scheme scheme = Scheme::Light);
    // Sets every colour of both schemes.
    void setTheme(const PageTheme& theme);

signals:
    void changed(page::PageRole role, page::Scheme scheme);

private:
    PageTheme m_theme;
};

} // namespace page
