#include "PicForm.h"

#include "editor/ColorEditor.h"
#include "picker/ImageBox.h"
#include "picker/Picture.h"
#include "picker/PictureScrollBars.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/widgets/CaptionFit.h"
#include "platform/widgets/PlaceControl.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/ShowWindow.h"
#include "platform/windows/StatusHints.h"
#include "platform/windows/WindowKeys.h"
#include "platform/windows/WindowRegistry.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

// The Open Picture dialog's filter: the descriptions in the user's language, the patterns as the file system has
// them. The first pair lists its patterns in another order than it shows them.
QString pictureFilter()
{
    return fileFilter({
        {PicForm::tr("Pictures"), "(*.bmp; *.dib; *.jpg; *.gif; *.ico)", "*.bmp; *.dib; *.gif; *.jpg; *.ico"},
        {PicForm::tr("Bitmaps"), "(*.bmp; *.dib)", "*.bmp; *.dib"},
        {PicForm::tr("JPEG Images"), "(*.jpg)", "*.jpg"},
        {PicForm::tr("GIF Images"), "(*.gif)", "*.gif"},
        {PicForm::tr("Icons"), "(*.ico )", "*.ico"},
        {PicForm::tr("All Files"), "(*.*)", "*.*"},
    });
}

// What the status bar says while the picture has the focus, and what a screen reader says of the picture.
QString pictureHint()
{
    return PicForm::tr("Click on a point in the image to determine and display its color value.");
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect geometry)
{
    QLabel* l = placeControl(new QLabel(text, parent), name, geometry);
    // A label passes the pointer's moves on to the window, which clears the position.
    l->setMouseTracking(true);
    return l;
}

QLabel* caption(QWidget* parent, int index, const QString& text, QRect geometry)
{
    QLabel* l = label(parent, QStringLiteral("Label%1").arg(index), text, geometry);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QSize twipsSize(QSize pixels)
{
    return QSize(pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

void applyEnabled(QScrollBar* bar, const picker::ScrollBarSetting& setting)
{
    if (setting.enabled)
        bar->setEnabled(*setting.enabled);
}

void applyRange(QScrollBar* bar, const picker::ScrollBarSetting& setting)
{
    if (!setting.range)
        return;
    bar->setRange(0, setting.range->max);
    bar->setSingleStep(setting.range->smallChange);
    bar->setPageStep(setting.range->largeChange);
}

// A size of more digits than the label's designed width holds widens the label towards the window's edge, so the
// whole number shows; ordinary sizes keep the designed width.
void showSize(QLabel* label, int pixels)
{
    label->setText(QString::number(pixels));
    const int room = label->parentWidget()->width() - label->x();
    label->resize(std::clamp(label->sizeHint().width(), twips(615), std::max(room, twips(615))), label->height());
}

} // namespace

PicForm::PicForm(ColorEditor& editor, WindowRegistry& registry, QWidget* parent)
    : QWidget(parent, programWindowFlags | Qt::WindowSystemMenuHint), m_editor(editor)
{
    setObjectName(QStringLiteral("PicForm"));
    setWindowTitle(tr("Color Picker"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(4830), twips(2925));
    move(screen()->geometry().topLeft() + QPoint(twips(600), twips(885)));
    // Pointer moves over the window's background clear the position; so do those the viewport and the labels
    // pass up to it, and those the picture does not take.
    setMouseTracking(true);
    registry.add(this);
    buildLayout();
    connectEvents();
    onWindowKeys(this, {escapeKey, closeWindowKey}, [this] { closePicker(); });
    fitCaptions(this);
}

void PicForm::buildLayout()
{
    m_pictureBox = placeControl(new QFrame(this), QStringLiteral("PictureBox"), twipsRect(120, 120, 2415, 2415));
    m_pictureBox->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_pictureBox->setMouseTracking(true);
    // First in the tab order, the viewport takes the focus when the window opens, so the picture's hint waits
    // for a click on the picture.
    m_pictureBox->setFocusPolicy(Qt::StrongFocus);
    // The picture lies at the viewport's outer corner, over its border: the viewport's size counts the border,
    // so this way the last scroll position shows the picture's last rows and columns too.
    m_imageBox = placeControl(new ImageBox(m_pictureBox), QStringLiteral("ImageBox"), twipsRect(0, 0, 15, 15));

    m_scrollX =
        placeControl(new ScrollBar(Qt::Horizontal, this), QStringLiteral("ScrollX"), twipsRect(120, 2550, 2415, 255));
    m_scrollY =
        placeControl(new ScrollBar(Qt::Vertical, this), QStringLiteral("ScrollY"), twipsRect(2550, 120, 255, 2415));
    m_close =
        placeControl(new QPushButton(tr("&Close"), this), QStringLiteral("Close"), twipsRect(3240, 2430, 1215, 375));
    for (QScrollBar* bar : {m_scrollX, m_scrollY})
        bar->setFocusPolicy(Qt::StrongFocus);
    m_pictureBox->setAccessibleName(tr("Picture view"));
    m_imageBox->setAccessibleName(tr("Picture"));
    m_imageBox->setAccessibleDescription(pictureHint());
    m_scrollX->setAccessibleName(tr("Scroll across"));
    m_scrollY->setAccessibleName(tr("Scroll down"));

    caption(this, 15, tr("Width:"), twipsRect(3000, 600, 855, 255));
    caption(this, 16, tr("Height:"), twipsRect(3000, 840, 855, 255));
    caption(this, 4, tr("Horizontal:"), twipsRect(3000, 1200, 855, 255));
    caption(this, 8, tr("Vertical:"), twipsRect(3000, 1440, 855, 255));
    m_picWidth = label(this, QStringLiteral("PicWidth"), QStringLiteral("0"), twipsRect(3960, 600, 615, 255));
    m_picHeight = label(this, QStringLiteral("PicHeight"), QStringLiteral("0"), twipsRect(3960, 840, 615, 255));
    m_xCoord = label(this, QStringLiteral("XCoord"), QStringLiteral("0"), twipsRect(3960, 1200, 615, 255));
    m_yCoord = label(this, QStringLiteral("YCoord"), QStringLiteral("0"), twipsRect(3960, 1440, 615, 255));
    m_picWidth->setAccessibleName(tr("Picture width"));
    m_picHeight->setAccessibleName(tr("Picture height"));
    m_xCoord->setAccessibleName(tr("Pointer across"));
    m_yCoord->setAccessibleName(tr("Pointer down"));

    setTabOrder(m_pictureBox, m_imageBox);
    setTabOrder(m_imageBox, m_scrollX);
    setTabOrder(m_scrollX, m_scrollY);
    setTabOrder(m_scrollY, m_close);
}

void PicForm::connectEvents()
{
    // valueChanged comes both while the thumb is dragged and for every other change, as the picture must follow.
    connect(m_scrollX, &QScrollBar::valueChanged, this,
            [this](int value) { m_imageBox->move(-twips(value), m_imageBox->y()); });
    connect(m_scrollY, &QScrollBar::valueChanged, this,
            [this](int value) { m_imageBox->move(m_imageBox->x(), -twips(value)); });
    connect(m_imageBox, &ImageBox::pointerMoved, this, &PicForm::showPointer);
    connect(m_imageBox, &ImageBox::pressed, this, &PicForm::pickColor);
    connect(m_imageBox, &ImageBox::keyPointMoved, this, &PicForm::bringIntoSight);
    connect(m_imageBox, &ImageBox::focusEntered, this, [this] { m_editor.showStatusText(pictureHint()); });
    connect(m_imageBox, &ImageBox::focusLeft, this, [this] { m_editor.showStatusText(StatusHints::ready()); });
    connect(m_close, &QPushButton::clicked, this, &PicForm::closePicker);
}

PicForm::~PicForm()
{
    // An owner window deletes the picker after its own part is gone; the picture's focus-out as the window
    // closes must not reach it.
    m_imageBox->disconnect(this);
}

void PicForm::openPicture(CommonDialog& dialog)
{
    openChosenPicture([&dialog]() -> std::optional<QImage> {
        const auto file = dialog.showOpen(tr("Open Picture"), pictureFilter(), FileDialogFlag::NoReadOnlyBox);
        return file ? picker::loadPicture(*file) : std::nullopt;
    });
}

bool PicForm::openPictureFile(const QString& path)
{
    const std::optional<QImage> picture = picker::loadPicture(path);
    if (!picture)
        return false;
    openChosenPicture([&picture]() -> std::optional<QImage> { return *picture; });
    return true;
}

void PicForm::openChosenPicture(const std::function<std::optional<QImage>()>& choosePicture)
{
    m_scrollX->setValue(0);
    m_scrollY->setValue(0);
    m_scrollX->setEnabled(false);
    m_scrollY->setEnabled(false);

    const std::optional<QImage> picture = choosePicture();
    if (picture) {
        m_imageBox->setPicture(*picture);
        // The picture's own size: the box that shows it cannot grow past the largest widget Qt makes.
        showSize(m_picWidth, picture->width());
        showSize(m_picHeight, picture->height());
    }
    setPictureScrollBars();
    emit pictureChanged();
    if (!picture)
        return;
    show();
    // A picker already open behind other windows comes forward with its new picture.
    activateWindow();
}

void PicForm::setPictureScrollBars()
{
    const picker::ScrollSettings settings =
        picker::pictureScrollBars(twipsSize(m_imageBox->size()), twipsSize(m_pictureBox->size()));
    applyEnabled(m_scrollX, settings.horizontal);
    applyEnabled(m_scrollY, settings.vertical);
    applyRange(m_scrollX, settings.horizontal);
    applyRange(m_scrollY, settings.vertical);
}

// Scrolls as little as brings the picture pixel into the viewport.
void PicForm::bringIntoSight(QPoint pixel)
{
    const auto follow = [](QScrollBar* bar, int pixelStart, int viewport) {
        const int start = pixelsToTwips(pixelStart);
        const int end = pixelsToTwips(pixelStart + 1);
        if (start < bar->value())
            bar->setValue(start);
        else if (end > bar->value() + viewport)
            bar->setValue(end - viewport);
    };
    follow(m_scrollX, pixel.x(), pixelsToTwips(m_pictureBox->width()));
    follow(m_scrollY, pixel.y(), pixelsToTwips(m_pictureBox->height()));
}

void PicForm::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held the moves go to the control it was pressed on, wherever the pointer is, and those
    // that control does not take come here: over the scroll bars and Close they leave the position as it was.
    const QWidget* under = childAt(event->position().toPoint());
    if (under == m_scrollX || under == m_scrollY || under == m_close)
        return;
    m_xCoord->setText(QStringLiteral("0"));
    m_yCoord->setText(QStringLiteral("0"));
}

void PicForm::showPointer(QPoint pixel)
{
    m_xCoord->setText(QString::number(pixel.x()));
    m_yCoord->setText(QString::number(pixel.y()));
}

void PicForm::pickColor(QPoint pixel)
{
    m_editor.bringInColor(colour::paddedHexComponents(picker::displayedColor(m_imageBox->picture(), pixel)),
                          ColorSource::Picture);
}

void PicForm::closePicker()
{
    m_imageBox->setPicture(QImage());
    setPictureScrollBars();
    emit pictureChanged();
    hide();
}
