// The main window over a history written elsewhere that holds one number of
// 50 MiB beside 10,000 draws (it once took 40-60 s and 1.9 GB). Target
// (2 cores): shown in 10 s, its peak resident memory within 200 MB of the
// same history without it. The program never holds the value; the engine
// reads it whenever a read of draws passes its row, from the page cache
// once the row has been found (DrawStore::unusableRows), about 0.2 s a time.
// Measured 4.5-6.8 s and 212 MB, against 0.07 s and 62 MB without the row.

#include "bench/BenchApplication.h"
#include "bench/ResidentMemory.h"
#include "bench/SilentDialogs.h"
#include "bench/SyntheticHistory.h"
#include "exchange/OptionsFile.h"
#include "store/Database.h"
#include "store/DrawStore.h"
#include "ui/main/Main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kDraws = 10'000;

// Arg 1: with the row of a 50 MiB number, made by the engine itself.
void BM_MainWindowWithHugeStoredNumber(benchmark::State& state)
{
    benchApplication();
    QTemporaryDir dir;
    const QString db = QDir(dir.path()).filePath(DrawStore::kFileName);
    if (!QFile::copy(cachedSyntheticHistory(kDraws), db) || !createDefaultUserFiles(dir.path()))
        return state.SkipWithError("cannot prepare the folder");
    if (state.range(0)) {
        Database file(db, DrawStore::kKey);
        Statement insert(file, "insert into fucai (qs, AllNumber) values (?, replace(hex(zeroblob(?)), '0', '7'))");
        insert.bind(1, syntheticIssue(kDraws)).bind(2, 25 << 20);
        insert.step();
    }
    SilentDialogs dialogs;
    resetPeakMemory();
    for (auto _ : state) {
        DrawStore store(db);
        TFrmMain window(store, dialogs, dir.path());
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(store.count());
    }
    state.counters["peak_resident_MB"] = peakMegabytes();
}
BENCHMARK(BM_MainWindowWithHugeStoredNumber)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
