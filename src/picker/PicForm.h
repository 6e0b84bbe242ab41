#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class ColorEditor;
class CommonDialog;
class ImageBox;
class WindowRegistry;

// The Color Picker: a picture seen through a fixed square viewport with scroll bars, the pointer's pixel position,
// and a press of any mouse button on the picture that makes that pixel's colour the editor's current colour.
// It registers itself among the program's windows. The Close button, Esc and Ctrl+W drop the picture and hide it;
// closing it from the title bar deletes it, so its owner holds it in a QPointer.
class PicForm : public QWidget
{
    Q_OBJECT
public:
    // A parent window keeps the picker above it and out of the task bar, and deletes it with itself.
    PicForm(ColorEditor& editor, WindowRegistry& registry, QWidget* parent = nullptr);
    ~PicForm() override;

    // Open Picture: puts the view back at the picture's top-left corner, asks for a picture file through the
    // dialog, shows the picture and the window. On a cancel or a file that does not load, the old picture, its
    // size texts and the window's visibility stay as they were, with no message. Both ways end by sizing the
    // scroll bars and saying pictureChanged().
    void openPicture(CommonDialog& dialog);
    // Open Picture with the file given rather than asked for, by the same steps; false, and nothing changed, when
    // the file is no picture the reader loads.
    bool openPictureFile(const QString& path);

signals:
    // Open Picture or Close has ended, whatever became of the picture.
    void pictureChanged();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildLayout();
    void connectEvents();

    // The steps of Open Picture around the choice of the picture; no picture takes the failure path.
    void openChosenPicture(const std::function<std::optional<QImage>()>& choosePicture);
    void setPictureScrollBars();
    void showPointer(QPoint pixel);
    void pickColor(QPoint pixel);
    void bringIntoSight(QPoint pixel);
    void closePicker();

    ColorEditor& m_editor;
    QFrame* m_pictureBox = nullptr;
    ImageBox* m_imageBox = nullptr;
    QScrollBar* m_scrollX = nullptr;
    QScrollBar* m_scrollY = nullptr;
    QLabel* m_picWidth = nullptr;
    QLabel* m_picHeight = nullptr;
    QLabel* m_xCoord = nullptr;
    QLabel* m_yCoord = nullptr;
    QPushButton* m_close = nullptr;
};
