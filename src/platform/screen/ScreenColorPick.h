#pragma once

#include "colour/ColorRules.h"

#include <QDBusMessage>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QWidget;

// Takes the colour of one pixel anywhere on the screen. On X11 the pointer becomes a cross-hair over the whole
// screen until a click, which takes the pixel under it, or Esc, which takes nothing. Elsewhere the desktop portal's
// colour picker does the same where the session has one.
class ScreenColorPick : public QObject
{
    Q_OBJECT
public:
    // The grabber is a shown widget that holds the pointer and the keyboard while an X11 pick runs.
    explicit ScreenColorPick(QWidget* grabber);

    // Whether this session offers a way to pick: X11, or a desktop portal with a colour picker.
    static bool available();

    // Starts a pick. Ends later with picked() for a click or failed() when the screen could not be read; a pick
    // the user cancels ends with neither. A pick already running is left to go on.
    void start();
    bool isPicking() const { return m_picking; }

signals:
    void picked(colour::Components color);
    void failed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void portalResponse(uint response, const QVariantMap& results);

private:
    void startGrab();
    void endGrab();
    void startPortal();
    void listenForResponse(const QString& requestPath);
    void endPortal();

    QPointer<QWidget> m_grabber;
    bool m_picking = false;
    bool m_grabbing = false;
    QString m_requestPath;
};
