// Draws one toolbar picture the two ways a 16 x 16 icon can reach a screen at scale 2, for the high-DPI test to
// tell them apart on a screenshot:
//
//     render_icon NUMBER SHARP.png UPSCALED.png
//
// SHARP is the picture drawn for 32 x 32 device pixels, as the program's icon engine draws it for a device pixel
// ratio of 2; UPSCALED is the picture drawn at 16 x 16 and then stretched to 32 x 32, which is how a bitmap icon
// would look.
#include "platform/drawing/ProgramIcon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: render_icon RESOURCE SHARP.png UPSCALED.png\n", stderr);
        return 2;
    }
    const QIcon icon = shippedPicture(QString::fromLocal8Bit(argv[1]));
    const QImage sharp = icon.pixmap(QSize(16, 16), 2.0).toImage();
    const QImage upscaled =
        icon.pixmap(QSize(16, 16), 1.0).toImage().scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (sharp.size() != QSize(32, 32) || !sharp.save(QString::fromLocal8Bit(argv[2])) ||
        !upscaled.save(QString::fromLocal8Bit(argv[3]))) {
        std::fputs("render_icon: could not draw or save the picture\n", stderr);
        return 1;
    }
    return 0;
}
