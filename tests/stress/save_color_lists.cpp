// Saves the two alternating lists into the colours file of the folder given, by turns, until it is killed.

#include "AlternatingLists.h"
#include "colorlist/ColorListFile.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: save_color_lists FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const colorlist::ColorList lists[] = {alternatingList(0), alternatingList(1)};
    // Told once the first save has begun, so the kill lands among the saves, not in the start-up.
    std::puts("saving");
    std::fflush(stdout);
    for (int turn = 1;; turn ^= 1) {
        const colorlist::SaveResult result = colorlist::saveColorList(folder, lists[turn]);
        if (!result.saved) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(result.reason));
            return 1;
        }
    }
}
