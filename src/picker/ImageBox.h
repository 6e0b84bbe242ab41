#pragma once

#include <QImage>
#include <QWidget>

// A borderless box that shows one picture at its natural size, one picture pixel to one widget pixel, over the
// light-grey back colour, and takes that size. Without a picture it is one pixel square. It reports the pointer
// over it and mouse presses as picture pixels, and its focus changes. From the keyboard, the arrow keys move a
// marked point over the picture (ten pixels at a time with Shift) and Space or Enter presses there.
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    // A null image removes the picture.
    void setPicture(const QImage& picture);

signals:
    void pointerMoved(QPoint pixel);
    // The keyboard's point moved to the pixel, which the viewport should bring into sight.
    void keyPointMoved(QPoint pixel);
    void pressed(QPoint pixel);
    void focusEntered();
    void focusLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_picture;
    QPoint m_keyPoint;
    bool m_keyPointShown = false;
};
