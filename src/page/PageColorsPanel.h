#pragma once

#include "colour/ColorRules.h"
#include "page/PreviewDocument.h"

#include <QGroupBox>

#include <array>
#include <functional>

class PictureBox;
class QPushButton;

// The "Web page preview" frame of the editor window: five swatches for the page's background, text, link,
// visited-link and active-link colours, their captions, and "Default colors". A left click on a swatch (or
// Space or Enter on it) stores the current colour in it; another button (or the same keys with Shift) takes
// the swatch's colour back. Each swatch's tool tip tells its contrast with the background.
class PageColorsPanel : public QGroupBox
{
    Q_OBJECT
public:
    // The panel at its place in the window; the current colour is read from the function whenever a swatch
    // stores it. It starts with the default colours.
    PageColorsPanel(std::function<colour::ColorValue()> currentColor, QWidget* window);

    // Background, text, link, visited link, active link, in that order.
    page::PageColors pageColors() const;
    // Gives all five swatches their default colours.
    void setDefaultColors();

    const std::array<PictureBox*, 5>& swatches() const { return m_swatch; }
    QPushButton* defaultButton() const { return m_default; }

signals:
    // The user took a swatch's colour back: the current colour is to become it, exactly.
    void colorTaken(colour::Components color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void store(PictureBox* swatch);
    void take(PictureBox* swatch);
    void showContrast();

    std::function<colour::ColorValue()> m_currentColor;
    std::array<PictureBox*, 5> m_swatch{};
    QPushButton* m_default;
};
