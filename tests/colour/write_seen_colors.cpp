// Prints every colour of a lattice as each reader with a deficiency the oracle knows sees it, for
// vision_oracle.py to compare with the colorspacious package:
//
//     write_seen_colors
//
// One line a colour and reader: the reader's key, the colour's three components, then the three seen.
// Achromatopsia is left out: colorspacious does not simulate it.
#include "colour/VisionSimulation.h"

#include <cstdio>

int main()
{
    constexpr int step = 15;
    for (const colour::Sight& reader : colour::allReaders()) {
        if (reader.vision() == colour::Vision::Achromatopsia)
            continue;
        const QByteArray key = colour::sightKey(reader).toLatin1();
        for (int r = 0; r <= 255; r += step) {
            for (int g = 0; g <= 255; g += step) {
                for (int b = 0; b <= 255; b += step) {
                    const colour::Components seen = colour::simulateVision({r, g, b}, reader);
                    std::printf("%s %d %d %d %d %d %d\n", key.constData(), r, g, b, seen.red, seen.green, seen.blue);
                }
            }
        }
    }
    return 0;
}
