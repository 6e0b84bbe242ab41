// libFuzzer target for the CSS colour reader. Any text must read without a crash, hang or undefined behaviour; a
// colour read has components 0-255 and reads the same from its own #RRGGBB; letter case and surrounding blanks
// change nothing.
#include "colour/CssColor.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

using namespace colour;

namespace {

QString asciiUpper(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(static_cast<char16_t>(c.unicode() - u'a' + u'A'));
    }
    return text;
}

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "fuzz_CssColor: %s\ntext: [%s]\n", what, text.toUtf8().constData());
    __builtin_trap();
}

bool inRange(int component)
{
    return component >= 0 && component <= 255;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<Components> color = parseCssColor(text);
    if (parseCssColor(QStringLiteral(" \t") + asciiUpper(text) + QStringLiteral("\n ")) != color)
        fail("upper case and surrounding blanks change the result", text);
    if (!color)
        return 0;
    if (!inRange(color->red) || !inRange(color->green) || !inRange(color->blue))
        fail("a component lies outside 0-255", text);
    if (parseCssColor(cssHexText(composeColor(*color))) != color)
        fail("the colour's own #RRGGBB reads as another colour", text);
    return 0;
}
