// Fuzz target for the import of Football.TXT result files. What reads
// without error writes back and reads again to the same games; every game
// read is consistent (a real date in its season, a matchday, two different
// clubs). The games are then matched against the shipped seasons 2017/18
// and 2018/19 (from data/Daten when run from the source tree): a plan that
// succeeds holds a well-formed season.
#include "import/ClubNames.h"
#include "import/FootballTxt.h"
#include "import/SeasonImport.h"
#include "season/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

using namespace torvio;

namespace {

const DataFolder& shippedCopy()
{
    static QTemporaryDir dir;
    static const DataFolder folder = [] {
        const DataFolder data(dir.filePath(QStringLiteral("Daten")));
        QDir().mkpath(data.path());
        for (const char* name : {"alleteams.dat", "vereinsnamen.dat", "Liga2017.18", "Liga2018.19"})
            QFile::copy(QStringLiteral("data/Daten/") + QLatin1String(name),
                        data.path() + QLatin1Char('/') + QLatin1String(name));
        return data;
    }();
    return folder;
}

void checkPlan(const SourceSeason& source)
{
    static const ClubNames names = ClubNames::load(shippedCopy(), {});
    const ImportResult result = planImport(source, shippedCopy(), names, {.overwrite = true});
    if (!result.ok())
        return;
    const Season& season = result.plan.season;
    const int n = season.teamCount();
    if (n < 2 || n % 2 != 0)
        std::abort();
    const auto played = std::count_if(source.games.begin(), source.games.end(),
                                      [](const SourceGame& g) { return g.played; });
    if (result.plan.results > played)
        std::abort();
    if (!result.plan.createsFile)
        return;
    for (int m = 1; m < n; ++m) {
        std::vector<int> teams;
        for (int slot = 1; slot <= n; ++slot)
            teams.push_back(season.pairing(slot, m));
        std::sort(teams.begin(), teams.end());
        for (int i = 0; i < n; ++i) {
            if (teams[size_t(i)] != i + 1)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto season = readFootballTxt(bytes, QStringLiteral("1-bundesliga.txt"));
    if (!season) {
        if (season.error().message.isEmpty())
            std::abort();
        return 0;
    }
    const QDate first(season->startYear, 7, 1);
    const QDate last(season->startYear + 1, 6, 30);
    for (const SourceGame& game : season->games) {
        if (game.matchday < 1 || !game.date.isValid() || game.date < first || game.date > last ||
            game.home.isEmpty() || game.away.isEmpty() || game.home == game.away)
            std::abort();
    }

    const auto back = readFootballTxt(writeFootballTxt(*season), season->fileName);
    if (!back || back->startYear != season->startYear || back->games.size() != season->games.size())
        std::abort();
    for (qsizetype i = 0; i < season->games.size(); ++i) {
        SourceGame a = season->games[i];
        SourceGame b = back->games[i];
        a.line = b.line = 0;
        if (a != b)
            std::abort();
    }
    checkPlan(*season);
    return 0;
}
