#include "About.h"

#include "platform/drawing/ProgramIcon.h"
#include "platform/drawing/UiFont.h"
#include "platform/widgets/CaptionFit.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/PlaceControl.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/HideOnDeactivate.h"
#include "platform/windows/ShowWindow.h"
#include "platform/windows/WindowKeys.h"
#include "platform/windows/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace {

constexpr int twipsPerPoint = 20;
// The author's name and the two addresses are wider than the layout's boxes for them; those boxes run on to the
// right margin, where the separators end, so that no credit is cut off.
constexpr int creditWidth = 3960 - 360;

// The box is drawn for "MS Sans Serif"; where that face is missing the program's own sans-serif stands in.
// Sizes go through twips so that a point keeps its size against the layout whatever the screen claims.
QFont aboutFont(double points, bool bold)
{
    QFont font = uiFont();
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif")} + font.families());
    font.setPixelSize(static_cast<int>(std::lround(points * twipsPerPoint / twipsPerPixel)));
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, int index, const QString& text, QRect geometry, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* l = placeControl(new QLabel(text, parent), QStringLiteral("AboutLabels%1").arg(index), geometry);
    l->setAlignment(alignment | Qt::AlignTop);
    return l;
}

void picture(QWidget* parent, int index, QRect geometry)
{
    auto* l = placeControl(new QLabel(parent), QStringLiteral("AboutPics%1").arg(index), geometry);
    l->setAccessibleName(About::tr("Huebench icon"));
    l->setPixmap(programIcon().pixmap(32));
}

// A text box that looks like a label, so that the address in it can be selected and copied.
QLineEdit* textLabel(QWidget* parent, int index, const QString& text, QRect geometry)
{
    auto* box = placeControl(new QLineEdit(text, parent), QStringLiteral("TextLabel%1").arg(index), geometry);
    box->setFrame(false);
    box->setReadOnly(true);
    box->setCursorPosition(0);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    return box;
}

// The two lines of an etched separator; the index is that of the pair.
void separator(QWidget* parent, int index, int y)
{
    etchedSeparator(parent, 240, y, 3960, 15, QStringLiteral("Line1_%1").arg(index),
                    QStringLiteral("Line2_%1").arg(index));
}

} // namespace

About::About(WindowRegistry& registry, QWidget* parent) : QWidget(parent, programWindowFlags)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(aboutFont(8.25, false));
    setFixedSize(twips(4200), twips(3765));

    picture(this, 0, twipsRect(240, 120, 480, 480));
    picture(this, 1, twipsRect(3480, 120, 480, 480));
    label(this, 0, QStringLiteral("Huebench"), twipsRect(720, 120, 2775, 375), Qt::AlignHCenter)
        ->setFont(aboutFont(12, true));
    label(this, 1, tr("Version %1").arg(QStringLiteral(HUEBENCH_VERSION)), twipsRect(720, 440, 2775, 255),
          Qt::AlignHCenter);
    separator(this, 1, 840);
    label(this, 2, tr("Written by:"), twipsRect(240, 960, 1215, 255))->setFont(aboutFont(8.25, true));
    label(this, 3, tr("The Huebench developers"), twipsRect(360, 1200, creditWidth, 255));
    textLabel(this, 0, QStringLiteral("huebench@example.invalid"), twipsRect(360, 1440, creditWidth, 255))
        ->setAccessibleName(tr("E-mail address"));
    label(this, 5, tr("Published by:"), twipsRect(240, 1800, 1215, 255))->setFont(aboutFont(8.25, true));
    label(this, 6, tr("Huebench project"), twipsRect(360, 2040, 1575, 255));
    textLabel(this, 1, QStringLiteral("http://www.huebench.invalid/"), twipsRect(360, 2280, creditWidth, 255))
        ->setAccessibleName(tr("Web address"));
    separator(this, 0, 2640);
    label(this, 7, tr("Free to use, copy and change. No warranty."), twipsRect(240, 2880, 3735, 255), Qt::AlignHCenter);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(twipsRect(1560, 3240, 1095, 375));
    // Enter and Escape are left alone: only a click or the space bar on the button hides the box.
    ok->setAutoDefault(false);
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    onWindowKeys(this, {closeWindowKey}, [this] { hide(); });

    fitCaptions(this);
    new HideOnDeactivate(this, registry);
}

void About::showWindow()
{
    showProgramWindow(this, m_shownBefore);
}
