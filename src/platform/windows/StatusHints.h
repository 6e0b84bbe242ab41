#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// The status bar's hints: while a control that has one holds the focus, its hint is shown; once it loses the
// focus, "Ready.". A hint is also the control's accessible description, so a screen reader says it too.
class StatusHints : public QObject
{
    Q_OBJECT
public:
    // What the status bar reads when no control with a hint holds the focus.
    static QString ready() { return tr("Ready."); }

    // Hints are shown through the function.
    StatusHints(std::function<void(const QString&)> show, QObject* parent);

    void add(QWidget* control, const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> m_show;
    QHash<QObject*, QString> m_hints;
};
