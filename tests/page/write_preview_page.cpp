// Writes a saved preview page the way the program saves it, for the browser test to load:
//
//     write_preview_page PATH BACKGROUND TEXT LINK VISITED ACTIVE
//
// Each colour is a colour value 0x00BBGGRR (decimal, or hex with 0x). Prints the address of the page's external
// sample link, so the test can find that link in the page without a copy of it.
#include "page/PreviewDocument.h"
#include "page/PreviewFile.h"

#include <QString>

#include <cstdio>
#include <optional>

namespace {

std::optional<colour::ColorValue> colorArgument(const char* text)
{
    bool ok = false;
    const uint value = QString::fromLocal8Bit(text).toUInt(&ok, 0);
    if (!ok || value > 0xFFFFFFu)
        return std::nullopt;
    return colour::ColorValue{value};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s PATH BACKGROUND TEXT LINK VISITED ACTIVE\n", argv[0]);
        return 2;
    }
    colour::ColorValue values[5] = {};
    for (int i = 0; i < 5; ++i) {
        const auto value = colorArgument(argv[i + 2]);
        if (!value) {
            std::fprintf(stderr, "not a colour value 0 to 0xFFFFFF: %s\n", argv[i + 2]);
            return 2;
        }
        values[i] = *value;
    }
    const page::PageColors colors{values[0], values[1], values[2], values[3], values[4]};

    // The program saves the code window's text, which holds the document as built.
    const QString document =
        page::buildPreviewDocument(colors, QStringLiteral("12/22/2026"), QStringLiteral("1:33:36 PM"));
    if (const auto failure = page::savePreviewPage(QString::fromLocal8Bit(argv[1]), document)) {
        std::fprintf(stderr, "%s\n", qPrintable(*failure));
        return 1;
    }
    std::printf("%s\n", page::sampleLinkAddress);
    return 0;
}
