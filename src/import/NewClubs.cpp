/*
 * Finds the club spellings of a source season that neither the register nor the name table knows,
 * proposes a free short name for each, and appends confirmed entries to the register or the name
 * table. proposeNewClubs reads the register, walks unknownClubs in order, skips spellings the user
 * tied to existing clubs, and gives each remaining spelling a name from proposeShortName. That
 * name avoids both the register's names and those proposed earlier in the same run. Short names
 * and look-alikes come from the same word splitting and spelling-out, so umlauts, accents and
 * punctuation compare alike.
 */
#include "import/NewClubs.h"

#include "import/ClubNames.h"
#include "season/Backups.h"
#include "season/DataFolder.h"
#include "season/Season.h"
#include "season/TextFile.h"
#include "text/Windows1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <QSet>

namespace torvio {

namespace {

// Words that say what kind of club it is rather than which one.
const QSet<QString>& clubForms()
{
    // These entries are compared after spelledOut, so they are written in capitals with umlauts
    // spelled out: "Grün" becomes GRUEN and matches here.
    static const QSet<QString> forms{
        QStringLiteral("AC"),       QStringLiteral("BSC"),      QStringLiteral("BV"),
        QStringLiteral("DSC"),      QStringLiteral("FC"),       QStringLiteral("FK"),
        QStringLiteral("FSV"),      QStringLiteral("KFC"),      QStringLiteral("KSV"),
        QStringLiteral("RB"),       QStringLiteral("SC"),       QStringLiteral("SG"),
        QStringLiteral("SPVGG"),    QStringLiteral("SSV"),      QStringLiteral("SV"),
        QStringLiteral("TSG"),      QStringLiteral("TSV"),      QStringLiteral("TUS"),
        QStringLiteral("VFB"),      QStringLiteral("VFL"),      QStringLiteral("VFR"),
        QStringLiteral("ALEMANNIA"), QStringLiteral("ARMINIA"), QStringLiteral("BORUSSIA"),
        QStringLiteral("DYNAMO"),   QStringLiteral("EINTRACHT"), QStringLiteral("ENERGIE"),
        QStringLiteral("FORTUNA"),  QStringLiteral("HANSA"),    QStringLiteral("UNION"),
        QStringLiteral("ROT"),      QStringLiteral("BLAU"),     QStringLiteral("WEISS"),
        QStringLiteral("SCHWARZ"),  QStringLiteral("GRUEN"),
    };
    return forms;
}

// A word in capitals and digits only: umlauts spelled out, accents dropped,
// everything else left out.
QString spelledOut(const QString& word)
{
    QString out;
    for (const QChar c : word) {
        switch (c.toLower().unicode()) {
        case 0x00E4: out += QLatin1String("AE"); continue; // ä
        case 0x00F6: out += QLatin1String("OE"); continue; // ö
        case 0x00FC: out += QLatin1String("UE"); continue; // ü
        case 0x00DF: out += QLatin1String("SS"); continue; // ß
        default: break;
        }
        // Other characters are decomposed and only their first part is kept, so "é" gives E;
        // anything whose base is not A–Z or 0–9 adds nothing.
        const QChar base = QString(c).normalized(QString::NormalizationForm_D).at(0).toUpper();
        if ((base >= QLatin1Char('A') && base <= QLatin1Char('Z')) ||
            (base >= QLatin1Char('0') && base <= QLatin1Char('9')))
            out += base;
    }
    return out;
}

bool isNumber(const QString& word)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(word).hasMatch();
}

QStringList wordsOf(const QString& longName)
{
    // Dots, hyphens, slashes and whitespace all separate words: "1.FC" gives "1" and "FC", and
    // "St. Pauli" gives "St" and "Pauli".
    static const QRegularExpression separators(QStringLiteral("[\\s.\\-/]+"));
    return longName.split(separators, Qt::SkipEmptyParts);
}

// The words that tell one club from another, spelled out.
QSet<QString> tellingWords(const QString& longName)
{
    QSet<QString> telling;
    for (const QString& word : wordsOf(longName)) {
        const QString spelled = spelledOut(word);
        // Words under four characters after spelling out, club forms and numbers never count, so
        // "FC Bayern München" yields BAYERN and MUENCHEN.
        if (spelled.size() >= 4 && !isNumber(spelled) && !clubForms().contains(spelled))
            telling.insert(spelled);
    }
    return telling;
}

bool isTaken(const QString& shortName, const QStringList& taken)
{
    return taken.contains(shortName, Qt::CaseInsensitive);
}

QStringList shortNamesOf(const TeamRegister& entries, const QList<RegisterEntry>& added)
{
    QStringList names;
    // Names already proposed in this run count as taken too, so two new clubs with the same first
    // word get different short names.
    for (const RegisterEntry& entry : entries + added) {
        if (!entry.shortName.isEmpty())
            names << entry.shortName;
    }
    return names;
}

} // namespace

QString resolveClub(const TeamRegister& entries, const ClubNames& names, const QString& spelling)
{
    // A register long name takes precedence over the name table and must match exactly, letter
    // case included.
    for (const RegisterEntry& entry : entries) {
        if (entry.longName == spelling)
            return entry.shortName;
    }
    return names.shortName(spelling);
}

QStringList unknownClubs(const SourceSeason& source, const TeamRegister& entries,
                         const ClubNames& names)
{
    QStringList unknown;
    for (const SourceGame& game : source.games) {
        // Home is checked before away, and each spelling is listed only once however often it
        // appears.
        for (const QString& spelling : {game.home, game.away}) {
            if (!unknown.contains(spelling) && resolveClub(entries, names, spelling).isEmpty())
                unknown << spelling;
        }
    }
    return unknown;
}

QString proposeShortName(const QString& longName, const QStringList& taken)
{
    const QStringList words = wordsOf(longName);
    QString base;
    for (qsizetype i = 0; i < words.size() && base.isEmpty(); ++i) {
        const QString word = spelledOut(words.at(i));
        // Words that spell out to nothing, numbers and club forms are skipped; the outer loop ends
        // as soon as a base is found.
        if (word.isEmpty() || isNumber(word) || clubForms().contains(word))
            continue;
        base = word;
        // A base under three characters takes in the following words, spelled out, until it has
        // three: "St. Pauli" gives ST, then STPAULI, which is cut below.
        for (qsizetype j = i + 1; base.size() < 3 && j < words.size(); ++j)
            base += spelledOut(words.at(j));
    }
    // When every word is a form or a number, the whole name is spelled out instead: "SV 04" gives
    // SV04.
    if (base.isEmpty()) // nothing but forms and numbers
        base = spelledOut(longName);
    if (base.isEmpty())
        base = QStringLiteral("NEU");
    // With a limit of five, "Holstein Kiel" gives HOLST here.
    base.truncate(kMaxShortNameLength);
    if (!isTaken(base, taken))
        return base;
    // The number replaces the end of the base so the length stays within the limit: HOLST gives
    // HOLS2 to HOLS9, then HOL10, and finally HO999.
    for (int number = 2; number < 1000; ++number) {
        const QString digits = QString::number(number);
        const QString candidate = base.left(kMaxShortNameLength - digits.size()) + digits;
        if (!isTaken(candidate, taken))
            return candidate;
    }
    return base; // a thousand clubs of one name: the check will say it is taken
}

QString sameClubProblem(const RegisterEntry& entry, const TeamRegister& entries,
                        const ClubNames& names)
{
    // The club is found by short name ignoring letter case, but the check below compares against
    // the short name exactly as the register writes it.
    const auto club = std::find_if(entries.cbegin(), entries.cend(), [&](const RegisterEntry& e) {
        return e.shortName.compare(entry.shortName, Qt::CaseInsensitive) == 0;
    });
    if (entry.shortName.isEmpty() || club == entries.cend())
        return QStringLiteral("Den Kurznamen „%1“ gibt es im Vereinsregister nicht.")
            .arg(entry.shortName);
    // clubNameProblem decides whether the table can hold the spelling at all, and its message is
    // returned unchanged.
    if (const QString problem = clubNameProblem(entry.longName); !problem.isEmpty())
        return problem;
    const QString known = resolveClub(entries, names, entry.longName);
    // A spelling that already resolves to this same club passes; only a spelling that names a
    // different club is refused.
    if (!known.isEmpty() && known != club->shortName)
        return QStringLiteral("„%1“ steht schon für %2.").arg(entry.longName, known);
    return {};
}

QStringList lookAlikes(const QString& longName, const TeamRegister& entries)
{
    const QSet<QString> words = tellingWords(longName);
    QStringList similar;
    for (const RegisterEntry& entry : entries) {
        // Entries without a short name are never offered, and one shared telling word is enough
        // for a match.
        if (!entry.shortName.isEmpty() && tellingWords(entry.longName).intersects(words))
            similar << QStringLiteral("%1 (%2)").arg(entry.longName, entry.shortName);
    }
    return similar;
}

QList<NewClub> proposeNewClubs(const SourceSeason& source, const DataFolder& folder,
                               const ClubNames& names, const QList<RegisterEntry>& sameClubs)
{
    // This check runs before the register is read, so an existing season file needs no readable
    // register.
    if (folder.contains(seasonFileNameForStartYear(source.startYear)))
        return {};
    const auto entries = readRegisterFile(folder.find(DataFolder::registerFileName()));
    // An unreadable register gives the same empty list as an existing season file.
    if (!entries)
        return {};
    QList<NewClub> proposed;
    QList<RegisterEntry> added;
    for (const QString& spelling : unknownClubs(source, *entries, names)) {
        if (std::any_of(sameClubs.cbegin(), sameClubs.cend(),
                        [&](const RegisterEntry& same) { return same.longName == spelling; }))
            continue;
        added.append({proposeShortName(spelling, shortNamesOf(*entries, added)), spelling});
        // Look-alikes are searched only in the register, not among the clubs proposed earlier in
        // this run.
        proposed.append({added.last(), lookAlikes(spelling, *entries)});
    }
    return proposed;
}

QByteArray appendToRegister(const QByteArray& bytes, const QList<RegisterEntry>& entries)
{
    QByteArray out = bytes;
    // the last entry may lack its line end
    if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r'))
        out += "\r\n";
    // A file ending in a bare CR counts as ended. The code page follows what readsAsUtf8 says of
    // the existing bytes, and every new line is written as two quoted fields, short name first,
    // ending in CR LF.
    const bool utf8 = readsAsUtf8(bytes);
    for (const RegisterEntry& entry : entries) {
        const QString line =
            QStringLiteral("\"%1\",\"%2\"\r\n").arg(entry.shortName, entry.longName);
        out += utf8 ? line.toUtf8() : encodeWindows1252(line);
    }
    return out;
}

namespace {

// Appends entries to the file name of folder in the register's format; a
// folder without the file starts from the one at basePath (or from nothing).
WriteResult appendEntries(const DataFolder& folder, const QString& name, const QString& basePath,
                          const QList<RegisterEntry>& entries)
{
    // The folder's own file comes first, and basePath serves only when the folder has none; with
    // both empty, the new file holds just the entries.
    QString existing = folder.find(name);
    if (existing.isEmpty())
        existing = basePath;
    QByteArray bytes;
    if (!existing.isEmpty()) {
        const ReadResult<QByteArray> read = readWholeFile(existing);
        // A read failure becomes a write error with the same file and message, and nothing is
        // written.
        if (!read)
            return WriteError{read.error().file, read.error().message};
        bytes = *read;
    }
    return writeDataFile(folder, name, appendToRegister(bytes, entries));
}

} // namespace

WriteResult addToRegister(const DataFolder& folder, const QList<RegisterEntry>& entries)
{
    // The register has no fallback file: a folder without one gets a new file holding only the
    // entries.
    return appendEntries(folder, DataFolder::registerFileName(), {}, entries);
}

WriteResult addToNameTable(const DataFolder& folder, const QString& tablePath,
                           const QList<RegisterEntry>& spellings)
{
    return appendEntries(folder, ClubNames::fileName(), tablePath, spellings);
}

} // namespace torvio
