// Every all-time evaluation over all shipped seasons, each run reading every
// season file afresh as the window does on every click.
#include "season/DataFolder.h"
#include "season/TeamRegister.h"
#include "stats/alltime/Archive.h"
#include "stats/alltime/Catalogue.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

using namespace torvio;
using namespace torvio::alltime;

namespace {

// Builds the one input every benchmark shares: the shipped data folder, seasons up to 2025, four
// chosen strings, and the team register read from that folder, which becomes empty through valueOr
// when reading fails.
EvaluationInput shippedInput()
{
    EvaluationInput input;
    input.folder = DataFolder(QStringLiteral(TORVIO_DATA "/Daten"));
    input.lastYear = 2025;
    input.teams = readRegisterFile(input.folder.find(DataFolder::registerFileName())).valueOr({});
    input.chosen = {QStringLiteral("FCB"), QStringLiteral("FC Bayern München"),
                    QStringLiteral("SVW"), QStringLiteral("SV Werder Bremen")};
    return input;
}

void BM_Kind(benchmark::State& state)
{
    // The argument is a catalogue position registered by kindsOfThisPart; the input is built
    // before the timed loop, so only runKind is measured.
    const CatalogueKind& kind = *kindAt(int(state.range(0)));
    const EvaluationInput input = shippedInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(runKind(kind, input));
    // The label puts the kind's own text in the report next to its time.
    state.SetLabel(kind.text.trimmed().toStdString());
}

// Reading all season files of the archive and nothing else.
void BM_ReadArchive(benchmark::State& state)
{
    const EvaluationInput input = shippedInput();
    for (auto _ : state) {
        int seasons = 0;
        // Counting the seasons gives the walk a result that DoNotOptimize can keep, so the reading
        // is not optimised away.
        walkSeasons(input.folder, input.lastYear, nullptr,
                    [&](const ArchiveSeason&) { ++seasons; });
        benchmark::DoNotOptimize(seasons);
    }
}

// Registers one BM_Kind run for each catalogue entry that has an evaluate, with its position as
// the argument that BM_Kind passes to kindAt.
void kindsOfThisPart(benchmark::internal::Benchmark* b)
{
    for (const CatalogueKind& kind : catalogue()) {
        if (kind.evaluate)
            b->Arg(kind.position);
    }
}

} // namespace

BENCHMARK(BM_ReadArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kind)->Apply(kindsOfThisPart)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // After all benchmarks have run, prints the process's peak resident size; on Linux ru_maxrss
    // counts kilobytes, so dividing by 1024 gives MiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (max RSS): %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
