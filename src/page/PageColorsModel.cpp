/*
 * Every write ends in setColor(), which alone stores a colour and announces it, so setting equal
 * colours stays silent.
 */
#include "PageColorsModel.h"

namespace page {

PageColorsModel::PageColorsModel(QObject* parent) : QObject(parent) {}

void PageColorsModel::setColor(PageRole role, colour::ColorValue value, Scheme scheme)
{
    if (m_theme[scheme][role] == value)
        return;
    // Stored before the signal, so slots read the new colour.
    m_theme[scheme][role] = value;
    emit changed(role, scheme);
}

void PageColorsModel::setDefaults(Scheme scheme)
{
    for (PageRole role : pageRoles)
        setColor(role, defaultColors(scheme)[role], scheme);
}

void PageColorsModel::setTheme(const PageTheme& theme)
{
    // Slots called midway see a partly changed theme.
    for (Scheme scheme : schemes) {
        for (PageRole role : pageRoles)
            setColor(role, theme[scheme][role], scheme);
    }
}

} // namespace page
