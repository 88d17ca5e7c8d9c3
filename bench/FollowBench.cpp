// A change of the history reaching every open window: the main window (grid
// and both charts) with 数据分析, 数据统计, 走势分析, 遗漏分析, 分位遗漏,
// 随机性检验 and 中奖查询 open over the default ranges, another program
// stores a draw, and the history announces it. Targets (2 cores): 50 ms at
// 10,000 draws, 1 s at 1,000,000. Looking for another program's write while
// nothing changes: microseconds, a second apart.

#include "bench/BenchApplication.h"
#include "bench/SilentDialogs.h"
#include "bench/SyntheticHistory.h"
#include "exchange/OptionsFile.h"
#include "store/DrawHistory.h"
#include "store/DrawStore.h"
#include "ui/analysis/DataAnalyse.h"
#include "ui/analysis/DataCount.h"
#include "ui/analysis/IsPrize.h"
#include "ui/analysis/LanqiuYilou.h"
#include "ui/analysis/PositionOmissionWindow.h"
#include "ui/analysis/RandomnessWindow.h"
#include "ui/analysis/Trend.h"
#include "ui/main/Main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_HistoryChangeReachesOpenWindows(benchmark::State& state)
{
    benchApplication();
    QTemporaryDir dir;
    const QString db = QDir(dir.path()).filePath(DrawStore::kFileName);
    if (!QFile::copy(cachedSyntheticHistory(int(state.range(0))), db) || !createDefaultUserFiles(dir.path()))
        return state.SkipWithError("cannot prepare the folder");
    SilentDialogs dialogs;
    DrawStore store(db);
    TFrmMain main(store, dialogs, dir.path());
    main.show();
    const ShowCountSource count = [&main] { return main.DefaultShowCount; };
    TFrm_DataAnalyse analyse(store, dialogs, count, &main);
    TFrm_DataCount statistics(store, dialogs, &main);
    TFrm_Trend trend(store, dialogs, &main);
    trend.setShowCount(count);
    TFrm_LanqiuYilou omission(store, dialogs, count, &main);
    PositionOmissionWindow positions(store, dialogs, &main);
    RandomnessWindow randomness(store, dialogs, &main);
    TFrm_IsPrize prize(store, dialogs, &main);
    for (QWidget* window : std::initializer_list<QWidget*>{&analyse, &statistics, &trend, &omission, &positions,
                                                            &randomness, &prize})
        window->show();
    QApplication::processEvents();

    DrawStore other(db);
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        other.append(deriveDrawRecord(QStringLiteral("9%1").arg(next++, 6, 10, QLatin1Char('0')), "123", QString()));
        state.ResumeTiming();
        historyOf(store).look();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HistoryChangeReachesOpenWindows)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_LookWhileNothingChanges(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString db = QDir(dir.path()).filePath(DrawStore::kFileName);
    if (!QFile::copy(cachedSyntheticHistory(10'000), db))
        return state.SkipWithError("cannot prepare the folder");
    DrawStore store(db);
    DrawHistory history(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.look());
}
BENCHMARK(BM_LookWhileNothingChanges)->Unit(benchmark::kMicrosecond);

} // namespace
