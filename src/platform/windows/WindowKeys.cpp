#include "WindowKeys.h"

#include <QShortcut>
#include <QWidget>

void onWindowKeys(QWidget* window, const QList<QKeySequence>& keys, const std::function<void()>& handler)
{
    for (const QKeySequence& key : keys)
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, window, handler);
}
