#pragma once

#include "colour/ColorRules.h"

#include <QDBusMessage>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QWidget;
class QWindow;
class ScreenLoupe;

// Takes the colour of one pixel anywhere on the screen. On X11 the pointer becomes a cross-hair over the whole
// screen until a click, which takes the pixel under it, or Esc, which takes nothing; a loupe beside the pointer
// shows the pixels around it magnified and names the one under it. Elsewhere the desktop portal's colour picker
// does the same where the session has one.
class ScreenColorPick : public QObject
{
    Q_OBJECT
public:
    // The grabber is a shown widget that holds the pointer and the keyboard while an X11 pick runs.
    explicit ScreenColorPick(QWidget* grabber);

    // Whether this session offers a way to pick: X11, or a desktop portal with a colour picker.
    static bool available();
    // Whether the pick is the program's own, with the pointer and the loupe (X11), not the portal's picker.
    static bool picksWithThePointer();

    // Starts a pick: started() at once, then later ended(), followed by picked() for a click or failed() when the
    // screen could not be read; a pick the user cancels, or whose grab is lost when the grabber hides, ends with
    // ended() alone. A pick already running is left to go on.
    void start();
    bool isPicking() const { return m_picking; }

signals:
    // A pick began: the user is choosing a point of the screen.
    void started();
    // The pick is over, in any way; comes before picked() or failed().
    void ended();
    void picked(colour::Components color);
    void failed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void portalResponse(uint response, const QVariantMap& results);

private:
    bool pointerEvent(QEvent* event);
    bool grabberEvent(QObject* watched, QEvent* event);
    void startGrab();
    void endGrab();
    void startPortal();
    void listenForResponse(const QString& requestPath);
    void endPortal();

    QPointer<QWidget> m_grabber;
    // The window the pointer's events come to while the grabber holds it.
    QPointer<QWindow> m_pointerWindow;
    ScreenLoupe* m_loupe = nullptr;
    bool m_grabberTracked = false;
    bool m_picking = false;
    bool m_grabbing = false;
    QString m_requestPath;
};
