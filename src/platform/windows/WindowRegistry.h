#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The program's own windows, and which of them was active last. Dialogs, message boxes, the help viewer and
// other applications do not count: a window the user leaves for one of those is still the program's last
// active window when the user comes back.
class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    void add(QWidget* window);
    bool contains(const QWidget* window) const;

signals:
    // One of the program's windows became active after another one (previous is null the first time).
    void activated(QWidget* previous, QWidget* now);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> m_windows;
    QPointer<QWidget> m_lastActive;
};
