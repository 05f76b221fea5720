/*
 * Reads and writes a round's Tipps file as UTF-8 text. readTips rejects bytes that are not valid
 * UTF-8, strips a byte order mark and hands the text to Reader. Reader takes the lines in order:
 * the header first, then Wertung and Spieler before any Spieltag line, then game lines under the
 * latest matchday. tipsBytes writes the same layout back. loadTipRound and saveTipRound join both
 * to the data folder.
 */
#include "tipp/TipsFile.h"

#include "season/Backups.h"
#include "season/DataFolder.h"
#include "season/Season.h"
#include "season/TextFile.h"
#include "text/Utf8.h"

#include <QHash>
#include <QStringDecoder>

namespace torvio {

namespace {

const QString kHeader = QStringLiteral("Tipprunde");
const QString kRule = QStringLiteral("Wertung:");
const QString kPlayers = QStringLiteral("Spieler:");
const QString kMatchday = QStringLiteral("Spieltag");
const QString kNoTip = QStringLiteral("-");
const QString kVersus = QStringLiteral(" - ");
// The most matchdays a double round of kMaxTeams clubs can have, with each club meeting every
// other at home and away.
constexpr int kMaxMatchday = 2 * (Season::kMaxTeams - 1);

// The fields of a line between "|", trimmed.
QStringList fields(const QString& text)
{
    // Example: "B04 - BMG | 2:1 | -" gives "B04 - BMG", "2:1" and "-"; a line without "|" gives
    // one field.
    QStringList parts = text.split(QLatin1Char('|'));
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

class Reader
{
public:
    // Reads one file: its state builds up line by line, and a failing step leaves its error in
    // m_error.
    explicit Reader(const QString& fileName) : m_file(fileName) {}

    ReadResult<TipRound> read(const QString& text)
    {
        const QStringList lines = splitLines(text);
        bool header = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Line numbers count every line of the text, skipped ones included, so messages point
            // at the line an editor shows.
            m_line = int(i) + 1;
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            if (!header) {
                // Only the word is checked; whatever follows it, such as the season label, is
                // ignored.
                if (!line.startsWith(kHeader))
                    return fail(QStringLiteral("„%1“ am Anfang der Datei erwartet").arg(kHeader));
                header = true;
                continue;
            }
            if (!readLine(line))
                return m_error;
        }
        if (!header)
            return ReadError{m_file, 0, QStringLiteral("„%1“ am Anfang der Datei erwartet").arg(kHeader)};
        return m_round;
    }

private:
    bool readLine(const QString& line)
    {
        if (line.startsWith(kRule))
            return readRule(line.mid(kRule.size()).trimmed());
        if (line.startsWith(kPlayers))
            return readPlayers(line.mid(kPlayers.size()));
        // The space after the word is required, so "Spieltag" followed by anything else is read as
        // a game line.
        if (line.startsWith(kMatchday + QLatin1Char(' ')))
            return readMatchday(line.mid(kMatchday.size()).trimmed());
        return readGame(line);
    }

    // Wertung and Spieler may each stand once, and only before the first Spieltag line; seenAt
    // keeps the line for the duplicate message.
    bool beforeMatchdays(const QString& what, int* seenAt)
    {
        if (m_matchday > 0)
            return failed(QStringLiteral("„%1“ gehört vor den ersten Spieltag").arg(what));
        if (*seenAt > 0)
            return failed(QStringLiteral("„%1“ steht schon in Zeile %2").arg(what).arg(*seenAt));
        *seenAt = m_line;
        return true;
    }

    bool readRule(const QString& name)
    {
        if (!beforeMatchdays(kRule, &m_ruleLine))
            return false;
        const auto rule = tipRuleByName(name);
        if (!rule)
            return failed(QStringLiteral("Wertung „%1“ unbekannt: 3-2-1 oder 4-3-2 erwartet").arg(name));
        m_round.rule = *rule;
        return true;
    }

    bool readPlayers(const QString& list)
    {
        if (!beforeMatchdays(kPlayers, &m_playersLine))
            return false;
        // An empty list leaves the round without players, so every game line must then carry no
        // tip fields.
        if (list.trimmed().isEmpty())
            return true;
        // Each name is checked against the players added so far, so a name repeated in any letter
        // case fails.
        for (const QString& name : fields(list)) {
            if (const QString problem = playerNameProblem(m_round, name); !problem.isEmpty())
                return failed(QStringLiteral("Spieler „%1“: %2").arg(name, problem));
            m_round.addPlayer(name);
        }
        return true;
    }

    bool readMatchday(const QString& number)
    {
        bool ok = false;
        const int matchday = number.toInt(&ok);
        if (!ok || matchday < 1 || matchday > kMaxMatchday)
            return failed(QStringLiteral("Spieltag von 1 bis %1 erwartet, nicht „%2“")
                              .arg(kMaxMatchday)
                              .arg(number));
        m_matchday = matchday;
        return true;
    }

    bool readGame(const QString& line)
    {
        const QStringList parts = fields(line);
        const qsizetype versus = parts.first().indexOf(kVersus);
        // The clubs are split at the first " - ", and both sides are trimmed; without that
        // separator both stay empty and the line fails.
        const QString home = versus < 0 ? QString() : parts.first().left(versus).trimmed();
        const QString away = versus < 0 ? QString() : parts.first().mid(versus + kVersus.size()).trimmed();
        if (home.isEmpty() || away.isEmpty())
            return failed(QStringLiteral("ein Spiel wie „FCB - BVB | 2:1 | …“ erwartet, nicht „%1“")
                              .arg(line));
        if (m_matchday == 0)
            return failed(QStringLiteral("das Spiel %1 - %2 steht vor dem ersten „%3“")
                              .arg(home, away, kMatchday));
        // Example key: "3|B04|BMG". Since fields are split at "|", a club name can never contain
        // one, so the key cannot be ambiguous.
        const QString key = QStringLiteral("%1|%2|%3").arg(m_matchday).arg(home, away);
        // value gives 0 for an unseen key, and lines count from 1, so 0 means the game has not
        // appeared yet.
        if (const int seen = m_games.value(key); seen > 0)
            return failed(QStringLiteral("das Spiel %1 - %2 des %3. Spieltags steht schon in Zeile %4")
                              .arg(home, away)
                              .arg(m_matchday)
                              .arg(seen));
        m_games.insert(key, m_line);
        const qsizetype tips = parts.size() - 1;
        // The count must match the players exactly; the Spieler line is already read, because it
        // may not follow a Spieltag line.
        if (tips != m_round.players().size())
            return failed(QStringLiteral("%1 Tipps erwartet (einer je Spieler), %2 gefunden")
                              .arg(m_round.players().size())
                              .arg(tips));
        for (int p = 0; p < tips; ++p) {
            const QString& tip = parts[p + 1];
            if (tip == kNoTip)
                continue;
            if (!isTipText(tip))
                return failed(QStringLiteral("Tipp „%1“ von %2 nicht lesbar: ein Ergebnis wie "
                                             "„2:1“ oder „-“ erwartet")
                                  .arg(tip, m_round.players().at(p)));
            // setTip files the game among those of its matchday, so matchday blocks in any order
            // in the file still give games ordered by matchday. A line made only of "-" adds no
            // entry.
            m_round.setTip(m_matchday, home, away, p, tip);
        }
        return true;
    }

    ReadError fail(const QString& message) const { return ReadError{m_file, m_line, message}; }
    // Stores the error and returns false, so each read step can fail in one statement.
    bool failed(const QString& message)
    {
        m_error = fail(message);
        return false;
    }

    QString m_file;
    int m_line = 0;
    TipRound m_round;
    int m_matchday = 0;
    int m_ruleLine = 0;
    int m_playersLine = 0;
    QHash<QString, int> m_games; // matchday|home|away → its line
    ReadError m_error;
};

} // namespace

ReadResult<TipRound> readTips(const QByteArray& bytes, const QString& fileName)
{
    // A negative position means the bytes are valid UTF-8.
    if (const qsizetype bad = firstBadUtf8Byte(bytes); bad >= 0)
        return notUtf8Error(fileName, bytes, bad);
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    // The byte order mark is cut off so that it does not stand before "Tipprunde" on the first
    // line.
    return Reader(fileName).read(QString::fromUtf8(bom ? bytes.sliced(3) : bytes));
}

QByteArray tipsBytes(const TipRound& round, const QString& seasonLabel)
{
    QStringList lines{
        kHeader + QLatin1Char(' ') + seasonLabel,
        QStringLiteral("# Je Spiel: Heim - Gast | ein Tipp je Spieler in dieser Reihenfolge, - "
                       "für keinen Tipp"),
        kRule + QLatin1Char(' ') + tipRuleName(round.rule),
        (kPlayers + QLatin1Char(' ') + round.players().join(QStringLiteral(" | "))).trimmed(),
    };
    int matchday = 0;
    for (const TipGame& game : round.games()) {
        // The round keeps its games ordered by matchday, so each matchday heading is written once,
        // and the first game always opens a block.
        if (game.matchday != matchday) {
            matchday = game.matchday;
            lines << QString() << kMatchday + QLatin1Char(' ') + QString::number(matchday);
        }
        // Padding lines up the columns for a person reading the file; the reader trims fields, so
        // the padding does not matter when reading. Example: "B04 - BMG" has 9 characters and gets
        // 4 spaces.
        QString line = (game.home + kVersus + game.away).leftJustified(13);
        for (const QString& tip : game.tips)
            line += QStringLiteral(" | ") + (tip.isEmpty() ? kNoTip : tip).leftJustified(5);
        lines << line.trimmed();
    }
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

ReadResult<TipRound> loadTipRound(const DataFolder& folder, const QString& seasonLabel)
{
    const QString name = DataFolder::tipsFileName(seasonLabel);
    const QString path = folder.find(name);
    // A season without a Tipps file gives an empty round, not an error.
    if (path.isEmpty())
        return TipRound();
    const ReadResult<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return bytes.error();
    // Errors name the file by its plain name, not by its full path.
    return readTips(*bytes, name);
}

WriteResult saveTipRound(const DataFolder& folder, const QString& seasonLabel,
                         const TipRound& round)
{
    return writeDataFile(folder, DataFolder::tipsFileName(seasonLabel),
                         tipsBytes(round, seasonLabel));
}

} // namespace torvio
