// Writes the picture the Open Picture benchmarks open: a 2,345 x 2,345 JPEG, the largest picture whose scroll
// range fits the picker, of fine photograph-like detail so that decoding it is real work.
//   write_picture PATH
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_picture PATH\n");
        return 2;
    }
    constexpr int side = 2345;
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = qRgb(x * 255 / side, y * 255 / side, (x * 7 + y * 13 + (x * y) % 97) % 256);
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "jpg", 90)) {
        std::fprintf(stderr, "write_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
