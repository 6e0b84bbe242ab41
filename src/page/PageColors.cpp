/*
 * Answers every question about a role's wording, object names and caption place from one constant
 * table, so a role is described in a single row. The accessors share one path: the role's enum
 * value picks the row, and the texts meant for the user are then looked up in the translations,
 * while object names and numbers go out as stored.
 */
#include "PageColors.h"

#include <QCoreApplication>

namespace page {

namespace {

// Rows are found by position, so a new role must take the same place in PageRole, in pageRoles and
// in the table.
struct RoleTexts
{
    const char* name;
    const char* caption;
    const char* swatchName;
    // Null, as is searchingName, for a role without a Suggest button; the accessors turn that into
    // an empty string.
    const char* suggestName;
    const char* searchingName;
    const char* swatchObject;
    int captionIndex;
    // Left edge plus width comes to 1455 twips in each row, 120 + 1335 or 480 + 975, so the
    // captions end at one line whatever their length.
    int captionLeft;
    int captionWidth;
    const char* rowObject;
};

// In the order of PageRole.
constexpr std::array<RoleTexts, pageRoles.size()> roleTexts{{
    {QT_TRANSLATE_NOOP("PageRoles", "Background"), QT_TRANSLATE_NOOP("PageRoles", "Background color:"),
     QT_TRANSLATE_NOOP("PageRoles", "Background color"), nullptr, nullptr, "BGColor", 10, 120, 1335, ""},
    {QT_TRANSLATE_NOOP("PageRoles", "Text"), QT_TRANSLATE_NOOP("PageRoles", "Text color:"),
     QT_TRANSLATE_NOOP("PageRoles", "Text color"), QT_TRANSLATE_NOOP("PageRoles", "Suggest a text color"),
     QT_TRANSLATE_NOOP("PageRoles", "Searching for a text color that passes."), "TextColor", 11, 480, 975, "TextRow"},
    {QT_TRANSLATE_NOOP("PageRoles", "Link"), QT_TRANSLATE_NOOP("PageRoles", "Link color:"),
     QT_TRANSLATE_NOOP("PageRoles", "Link color"), QT_TRANSLATE_NOOP("PageRoles", "Suggest a link color"),
     QT_TRANSLATE_NOOP("PageRoles", "Searching for a link color that passes."), "LinkColor", 12, 480, 975, "LinkRow"},
    {QT_TRANSLATE_NOOP("PageRoles", "Visited link"), QT_TRANSLATE_NOOP("PageRoles", "Visited link color:"),
     QT_TRANSLATE_NOOP("PageRoles", "Visited link color"),
     QT_TRANSLATE_NOOP("PageRoles", "Suggest a visited link color"),
     QT_TRANSLATE_NOOP("PageRoles", "Searching for a visited link color that passes."), "VLinkColor", 13, 120, 1335,
     "VisitedLinkRow"},
    {QT_TRANSLATE_NOOP("PageRoles", "Active link"), QT_TRANSLATE_NOOP("PageRoles", "Active link color:"),
     QT_TRANSLATE_NOOP("PageRoles", "Active link color"),
     QT_TRANSLATE_NOOP("PageRoles", "Suggest an active link color"),
     QT_TRANSLATE_NOOP("PageRoles", "Searching for an active link color that passes."), "ALinkColor", 14, 120, 1335,
     "ActiveLinkRow"},
}};

const RoleTexts& texts(PageRole role)
{
    // There is no range check: the role must be one of the five enumerators.
    return roleTexts[static_cast<std::size_t>(role)];
}

QString translated(const char* text)
{
    // The table holds source texts that are merely marked for translation; looking them up at each
    // call gives the language installed at that moment. The context must stay the "PageRoles" the
    // table marks them with.
    return QCoreApplication::translate("PageRoles", text);
}

} // namespace

QString roleName(PageRole role)
{
    return translated(texts(role).name);
}

QString swatchCaption(PageRole role)
{
    return translated(texts(role).caption);
}

QString swatchName(PageRole role)
{
    return translated(texts(role).swatchName);
}

QString suggestName(PageRole role)
{
    const char* name = texts(role).suggestName;
    return name ? translated(name) : QString();
}

QString searchingName(PageRole role)
{
    const char* name = texts(role).searchingName;
    return name ? translated(name) : QString();
}

const char* swatchObjectName(PageRole role)
{
    return texts(role).swatchObject;
}

int captionIndex(PageRole role)
{
    return texts(role).captionIndex;
}

const char* rowObjectName(PageRole role)
{
    // An empty string for the background, never null.
    return texts(role).rowObject;
}

int captionLeft(PageRole role)
{
    return texts(role).captionLeft;
}

int captionWidth(PageRole role)
{
    return texts(role).captionWidth;
}

} // namespace page
