// Writes the style sheet of a page theme the way the program writes it, for the browser test to load:
//
//     write_theme_css PATH
//
// Prints what a browser must compute for a page that uses it, one a line, as getComputedStyle() gives a colour:
// under each preference ("light" or "dark") the body's background and text colours and an unvisited link's colour,
// then, under "system", the colours the program takes for a dark page that names none.
#include "page/PageTheme.h"

#include <QFile>

#include <cstdio>

namespace {

using page::PageRole;

// A theme of ten colours (0x00BBGGRR), all different, none a browser's default.
constexpr page::PageTheme theme{{{0xE8F0F4, 0x202830, 0xA04010, 0x6000A0, 0x0010C0}},
                                {{0x281810, 0xD8E0E8, 0xFFC080, 0xF0A0E0, 0x8080FF}}};

void print(const char* scheme, const char* what, colour::ColorValue value)
{
    std::printf("%s %s=rgb(%u, %u, %u)\n", scheme, what, value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_theme_css PATH\n");
        return 2;
    }
    const QByteArray css = page::themeCss(theme).toUtf8();
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(css) != css.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 2;
    }
    for (const auto& [scheme, colors] : {std::pair{"light", theme.light}, std::pair{"dark", theme.dark}}) {
        print(scheme, "background", colors[PageRole::Background]);
        print(scheme, "text", colors[PageRole::Text]);
        print(scheme, "link", colors[PageRole::Link]);
    }
    const page::PageColors& dark = page::defaultDarkPageColors;
    print("system", "Canvas", dark[PageRole::Background]);
    print("system", "CanvasText", dark[PageRole::Text]);
    print("system", "LinkText", dark[PageRole::Link]);
    print("system", "VisitedText", dark[PageRole::VisitedLink]);
    print("system", "ActiveText", dark[PageRole::ActiveLink]);
    return 0;
}
