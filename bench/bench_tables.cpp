// Loading every shipped season and computing its final table: the work every
// all-time evaluation and every main-window refresh repeats.
#include "season/DataFolder.h"
#include "season/SeasonFileReader.h"
#include "season/SeasonStore.h"
#include "standings/Table.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <sys/resource.h>

#include <cstdio>

using namespace torvio;

namespace {

// One data folder is shared by every benchmark; as a function-local static it is built on the
// first call only.
const DataFolder& folder()
{
    static const DataFolder data(QStringLiteral(TORVIO_DATA "/Daten"));
    return data;
}

// Reads the bytes of each season file into memory; a file that cannot be opened is skipped, so the
// list can be shorter than the folder's season list.
QList<QByteArray> allFiles()
{
    QList<QByteArray> files;
    for (const QString& name : folder().seasonFiles()) {
        QFile f(folder().find(name));
        if (f.open(QIODevice::ReadOnly))
            files.append(f.readAll());
    }
    return files;
}

// Every season file read from the data folder as the program loads a season.
void BM_LoadAllSeasonsFromDisk(benchmark::State& state)
{
    const QStringList names = folder().seasonFiles();
    for (auto _ : state) {
        for (const QString& name : names)
            benchmark::DoNotOptimize(loadSeason(folder(), name));
    }
    // The season count, made a rate over the elapsed time and then inverted, becomes time per
    // season: 60 seasons in 30 ms per iteration give 2000 per second, inverted 0.5 ms per season.
    state.counters["per_season_us"] = benchmark::Counter(
        double(names.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}

void BM_ParseAndFinalTableAllSeasons(benchmark::State& state)
{
    // The files are read before the loop, so the time covers parsing and the table but no disk
    // access.
    const QList<QByteArray> files = allFiles();
    for (auto _ : state) {
        for (const QByteArray& bytes : files) {
            SeasonFileReader reader;
            const auto season = reader.read(bytes, QStringLiteral("Liga2000.01"));
            // The table from matchday 1 to the last played matchday in overall mode is the
            // season's final table.
            benchmark::DoNotOptimize(
                computeTable(*season, 1, season->lastPlayedMatchday(), TableMode::Overall));
        }
    }
    state.counters["per_season_us"] = benchmark::Counter(
        double(files.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}

// A main-window refresh computes the home, away and overall tables.
void BM_RefreshTables(benchmark::State& state)
{
    SeasonFileReader reader;
    // One fixed season is read once, outside the timed loop.
    const auto season = reader.readFile(folder().find(QStringLiteral("Liga2009.10")));
    for (auto _ : state) {
        // Matchdays 1 to 34 are fixed: 34 is the full count of an 18-club double round robin, 2 ×
        // 17.
        for (TableMode mode : {TableMode::Home, TableMode::Away, TableMode::Overall})
            benchmark::DoNotOptimize(computeTable(*season, 1, 34, mode));
    }
}

} // namespace

BENCHMARK(BM_LoadAllSeasonsFromDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndFinalTableAllSeasons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshTables)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Peak resident size of the whole run, in MiB, as in the all-time benchmark.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (max RSS): %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
