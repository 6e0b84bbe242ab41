#include "PageColorsModel.h"

namespace page {

PageColorsModel::PageColorsModel(QObject* parent) : QObject(parent) {}

void PageColorsModel::setColor(PageRole role, colour::ColorValue value)
{
    if (m_colors[role] == value)
        return;
    m_colors[role] = value;
    emit changed(role);
}

void PageColorsModel::setDefaults()
{
    for (PageRole role : pageRoles)
        setColor(role, defaultPageColors[role]);
}

} // namespace page
