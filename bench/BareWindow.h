#pragma once

#include <QMainWindow>
#include <QMenuBar>

// The reference the program's start-up is measured against: a bare main window with a menu bar of two menus
// and a central area of the editor's size.
inline void buildBareWindow(QMainWindow& window)
{
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&Colors"))->addAction(QStringLiteral("&Select Color..."));
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setFixedSize(481, 261);
}
