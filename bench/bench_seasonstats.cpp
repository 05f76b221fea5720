// Every season statistic of every shipped season: the time one press of a
// button of the season statistics window costs. Prints the time per
// statistic and season (the best of several runs, so that a busy machine
// disturbs it less) and the slowest season of each statistic.
#include "season/DataFolder.h"
#include "season/SeasonStore.h"
#include "stats/season/SeasonStatCatalogue.h"

#include <chrono>
#include <cstdio>
#include <map>

using namespace torvio;

int main()
{
    const DataFolder folder(QStringLiteral(TORVIO_DATA "/Daten"));
    constexpr int kRuns = 20;
    struct Worst
    {
        double us = 0;
        QString season;
    };
    std::map<QString, Worst> worst;
    std::printf("%-10s %-20s %10s\n", "season", "statistic", "us");
    for (const QString& name : folder.seasonFiles()) {
        const auto season = loadSeason(folder, name);
        if (!season) {
            std::fprintf(stderr, "%s\n", qPrintable(season.error().toString()));
            return 1;
        }
        const SeasonStatChoice choice{season->teamCount() > 0 ? 1 : 0};
        for (const SeasonStatDef& def : seasonStatCatalogue()) {
            double best = 1e300;
            for (int run = 0; run < kRuns; ++run) {
                const auto start = std::chrono::steady_clock::now();
                const SeasonStatResult result = def.compute(*season, choice);
                const auto end = std::chrono::steady_clock::now();
                best =
                    std::min(best, std::chrono::duration<double, std::micro>(end - start).count());
                if (result.index() == 3 && run == 0)
                    std::fprintf(stderr, "%s %s: message\n", qPrintable(name),
                                 qPrintable(def.command));
            }
            std::printf("%-10s %-20s %10.1f\n", qPrintable(season->seasonLabel()),
                        qPrintable(def.command), best);
            Worst& w = worst[def.command];
            if (best > w.us)
                w = {best, season->seasonLabel()};
        }
    }
    std::printf("\nslowest season per statistic\n");
    for (const SeasonStatDef& def : seasonStatCatalogue()) {
        const Worst& w = worst[def.command];
        std::printf("%-20s %10.1f us  (%s)\n", qPrintable(def.command), w.us, qPrintable(w.season));
    }
    return 0;
}
