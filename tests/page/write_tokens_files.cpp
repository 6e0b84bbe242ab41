// Writes the Design Tokens files the program writes, for the schema test to validate:
//
//     write_tokens_files FOLDER
//
// FOLDER/theme.tokens.json is the default page theme, FOLDER/list.tokens.json a colour list exported with names of
// every kind the list holds: names the format cannot hold as they are, names given twice, characters JSON escapes.
#include "colorlist/PaletteWriters.h"
#include "page/PageTheme.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_tokens_files FOLDER\n");
        return 2;
    }
    const QDir folder(QFile::decodeName(argv[1]));
    const colorlist::ColorList entries{
        {QStringLiteral("Sea green"), QStringLiteral("2E8B57")},
        {QStringLiteral("$brand"), QStringLiteral("336699")},
        {QStringLiteral("v1.2 {draft}"), QStringLiteral("010203")},
        {QStringLiteral("Sea green"), QStringLiteral("2e8b57")},
        {QStringLiteral("Sea green-2"), QStringLiteral("FFFFFF")},
        {QString(), QStringLiteral("00FF00")},
        {QStringLiteral("Say \"hi\" \\ \t\u0001"), QStringLiteral("000000")},
        {QStringLiteral("Gr\u00FCn \u9752 \U0001F600"), QStringLiteral("00A000")},
        {QStringLiteral("$"), QStringLiteral("123456")},
        {QStringLiteral("."), QStringLiteral("654321")},
    };
    if (!write(folder.filePath(QStringLiteral("theme.tokens.json")), page::themeTokens(page::PageTheme{})) ||
        !write(folder.filePath(QStringLiteral("list.tokens.json")),
               colorlist::writePalette(colorlist::PaletteFormat::Tokens, entries).bytes)) {
        std::fprintf(stderr, "cannot write in %s\n", argv[1]);
        return 2;
    }
    return 0;
}
