#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

// Notes whether a widget has been painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// A colours file of the given number of entries, each named and valued after its place.
inline QByteArray colorsFile(int entries)
{
    QByteArray bytes;
    for (int i = 0; i < entries; ++i)
        bytes +=
            "\"Color " + QByteArray::number(i) + "\",\"" + QByteArray::number(i, 16).rightJustified(6, '0') + "\"\r\n";
    return bytes;
}

inline void writeColorsFile(const QTemporaryDir& folder, const QByteArray& bytes)
{
    QFile file(folder.filePath(QStringLiteral("colors.dat")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark's colours file");
}

// Runs the benchmarks inside a widgets application, on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise.
inline int runWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
