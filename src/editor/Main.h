#pragma once

#include "colorlist/ColorList.h"
#include "platform/windows/ColorEditor.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/files/ProgramFolder.h"
#include "platform/windows/WindowRegistry.h"
#include "page/PreviewDocument.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>

class QCheckBox;
class QKeyEvent;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QToolBar;
class About;
class HTMLForm;
class ListForm;
class PicForm;
class Line;
class PictureBox;
class Slider;
namespace colorlist {
class SavedColorItems;
}

// The colour editor, the program's start-up window. The current colour is the values of the three sliders;
// ColorBox, HexValue and the decimal fields show it after each updateColor(). Closing it ends the program.
class Main : public QMainWindow, public ColorEditor
{
    Q_OBJECT
public:
    Main(Dialogs& dialogs, WindowRegistry& registry, ProgramFolder folder, QWidget* parent = nullptr);

    // Repaints ColorBox and rewrites HexValue and the three decimal fields from the sliders.
    void updateColor();
    // Sets the sliders from the text of HexValue, red then green then blue.
    void toRGB();
    // Sets the sliders from the colour held by the common dialog, red then green then blue.
    void fromDialog();
    // Sets the red, green and blue sliders in that order.
    void setSliders(colour::Components components);

    void bringInColor(colour::Components components) override;
    QString hexValueText() const override;
    QStringList decimalTexts() const override;
    void showStatusText(const QString& text) override;
    void refreshListButtonImage() override;
    void loadColorList() override;
    WindowRegistry& windowRegistry() override { return m_registry; }
    const ProgramFolder& programFolder() const override { return m_folder; }
    Dialogs& dialogs() override { return m_dialogs; }

    // 1 while a handler moves the other two sliders to follow one slider, else 0.
    qint16 linkingSliders() const { return m_linkingSliders; }

    // Where the preview page takes its date and time from; the system clock unless replaced.
    void setClock(page::Clock clock) { m_clock = std::move(clock); }
    // The HTML code window, once one of its commands has made it; null before and after it is closed.
    HTMLForm* htmlForm() const;
    // The Modify Color List window, made hidden the first time it is needed.
    ListForm* listForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The current colour as the colour box shows it.
    colour::ColorValue currentColor() const;
    enum Channel { Red, Green, Blue };

    void buildLayout();
    void buildMenus();
    void buildToolbar();
    void addHints();
    void connectEvents();
    void addColorExchange();

    void load();
    void activate();
    void setDefaultPageColors();

    void sliderChange(Channel channel);
    void sliderScroll(Channel channel);
    void linkFollowers(Channel channel);
    void safetySnap(Channel channel);
    void safetyModeSwitch();
    void decimalEntry(Channel channel);
    void selectColor();

    bool swatchKey(QObject* watched, const QKeyEvent* key);
    void toSwatch(PictureBox* swatch);
    void fromSwatch(PictureBox* swatch);
    // Each swatch's tool tip tells its contrast with the background.
    void showContrast();
    page::PageColors pageColors() const;
    QString previewDocument() const;
    HTMLForm* ensureHtmlForm();
    void generatePreview();
    void viewHtmlCode();
    PicForm* picForm();
    void openPicture();
    void chooseSavedColor(qsizetype index);
    void showHelpContents();
    void showHelpOnHelp();
    void showAbout();
    void buttonClick(QAction* button);

    Dialogs& m_dialogs;
    WindowRegistry& m_registry;
    ProgramFolder m_folder;
    CommonDialog m_dialog;
    qint16 m_linkingSliders = 0;
    page::Clock m_clock = &QDateTime::currentDateTime;
    QHash<QObject*, QString> m_hints;
    QPointer<HTMLForm> m_htmlForm;
    QPointer<PicForm> m_picForm;
    ListForm* m_listForm = nullptr;
    colorlist::SavedColorItems* m_savedItems = nullptr;
    // The saved colours as last loaded from colors.dat, behind the Colors menu and the colour list window.
    colorlist::ColorList m_savedEntries;
    bool m_listOverFull = false; // the colours file holds more entries than the list shows
    QPointer<About> m_about;

    QWidget* m_client = nullptr;
    QToolBar* m_toolbar = nullptr;
    QAction* m_listButton = nullptr;
    QAction* m_open = nullptr;
    QAction* m_generate = nullptr;
    QAction* m_viewHtml = nullptr;
    QAction* m_choose = nullptr;
    QAction* m_add = nullptr;
    QAction* m_modifyList = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QListWidget* m_safetyList = nullptr;
    QLineEdit* m_hexValue = nullptr;
    std::array<Slider*, 3> m_slide{};
    std::array<QLineEdit*, 3> m_value{};
    QCheckBox* m_independent = nullptr;
    QCheckBox* m_safety = nullptr;
    PictureBox* m_colorBox = nullptr;
    QGroupBox* m_frame = nullptr;
    QPushButton* m_default = nullptr;
    std::array<PictureBox*, 5> m_swatch{};
    Line* m_line1 = nullptr;
    Line* m_line2 = nullptr;
};
