// Reading and saving the colours file at 100, 1,000 and 32,767 entries, each beside a reference that moves the
// same bytes raw in the same run: QFile::readAll for reading, one write and QSaveFile::commit for saving. The
// ratio between a pair is the cost of parsing or serialising over the disk I/O itself.
#include "colorlist/ColorListFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace colorlist;

namespace {

ColorList entries(qsizetype count)
{
    ColorList list;
    list.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        list.append({QStringLiteral("Saved color %1").arg(i),
                     QStringLiteral("%1").arg(i * 977 % 0x1000000, 6, 16, QLatin1Char('0')).toUpper()});
    return list;
}

struct FileFixture
{
    explicit FileFixture(qsizetype count) : list(entries(count)), bytes(serializeColorList(list))
    {
        if (!saveColorList(folder.path(), list).saved)
            throw std::runtime_error("cannot write the colours file");
    }
    QTemporaryDir folder;
    ColorList list;
    QByteArray bytes;
};

void BM_ReadColorFile(benchmark::State& state)
{
    const FileFixture f(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(readColorFile(f.folder.path()));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_ReadRaw(benchmark::State& state)
{
    const FileFixture f(state.range(0));
    const QString path = colorFilePath(f.folder.path());
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the colours file");
            return;
        }
        benchmark::DoNotOptimize(file.readAll());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_SaveColorList(benchmark::State& state)
{
    const FileFixture f(state.range(0));
    for (auto _ : state) {
        if (!saveColorList(f.folder.path(), f.list).saved) {
            state.SkipWithError("save failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_SaveRaw(benchmark::State& state)
{
    const FileFixture f(state.range(0));
    const QString path = colorFilePath(f.folder.path());
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size() || !file.commit()) {
            state.SkipWithError("raw save failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void entryCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ReadColorFile)->Apply(entryCounts);
BENCHMARK(BM_ReadRaw)->Apply(entryCounts);
BENCHMARK(BM_SaveColorList)->Apply(entryCounts);
BENCHMARK(BM_SaveRaw)->Apply(entryCounts);

} // namespace

BENCHMARK_MAIN();
