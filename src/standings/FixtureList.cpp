#include "standings/FixtureList.h"

#include "text/FixedWidth.h"
#include "text/NameColumn.h"

namespace torvio {

StyledText buildFixtureList(const Season& season, FixturePeriod period, bool longNames)
{
    const int n = season.teamCount();
    int first = 1;
    int last = season.matchdayCount();
    QString title = QStringLiteral("Spielplan komplett");
    if (period == FixturePeriod::FirstHalf) {
        last = n - 1;
        title = QStringLiteral("Spielplan Hinrunde");
    } else if (period == FixturePeriod::SecondHalf) {
        first = n;
        title = QStringLiteral("Spielplan Rückrunde");
    }
    auto style = [](bool bold, bool underline, double size) {
        TextStyle s;
        s.bold = bold;
        s.underline = underline;
        s.pointSize = size;
        return s;
    };
    StyledText list;
    list.addLine(QStringLiteral("1. FUßBALL-BUNDESLIGA"), style(true, false, 18));
    list.addLine(QStringLiteral("SAISON ") + season.shortLabel(), style(true, false, 16));
    list.addLine(title, style(true, false, 12));
    list.addLine(QStringLiteral(" "), style(false, false, 12));
    const int width = longNames ? 20 : 5;
    auto name = [&](int team) {
        if (team < 1)
            return QString(width, QLatin1Char(' '));
        return leftIn(longNames ? nameInColumn(season.team(team).longName) : season.team(team).shortName, width);
    };
    for (int m = first; m <= last; ++m) {
        list.addLine(QStringLiteral(" "), style(false, false, 12));
        list.addLine(QStringLiteral("%1. Spieltag am %2").arg(m).arg(season.matchdayDate(m)),
                     style(true, true, 12));
        for (int g = 1; g <= season.gamesPerMatchday(); ++g) {
            const int h = season.homeTeam(g, m);
            const int a = season.awayTeam(g, m);
            const QString result = h > 0 && a > 0 ? season.result(h, a) : QString();
            list.addLine(name(h) + QStringLiteral(" - ") + name(a) + QStringLiteral("  ") +
                             (result.isEmpty() ? QStringLiteral("_____") : result),
                         style(false, false, 12));
        }
    }
    if (longNames)
        // The favourite as it stands in the list: a long name is cut there.
        list.highlight(nameInColumn(season.favouriteLong()).trimmed(), true, Rgb{192, 0, 0},
                       Qt::CaseInsensitive);
    return list;
}

} // namespace torvio
