#pragma once

#include "import/FootballTxt.h"
#include "season/Outcome.h"
#include "season/TeamRegister.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace torvio {

class ClubNames;
class DataFolder;

// A club that a new season brings and the register does not know yet. The
// program never adds one on its own: the user confirms or edits the short
// name it proposes, in the window or with --add-clubs on the command line.

// The club a spelling stands for: a register long name is always its own
// club, any other spelling goes through the name table. Empty when neither
// knows it.
QString resolveClub(const TeamRegister& entries, const ClubNames& names, const QString& spelling);

// The spellings of the source that resolveClub() does not know, in the
// order they first appear.
QStringList unknownClubs(const SourceSeason& source, const TeamRegister& entries,
                         const ClubNames& names);

// A short name for a club called longName: the first word that is not a
// club form or a number ("SV", "1.", "04", "Borussia"), umlauts spelled out
// ("Köln" gives "KOELN"), in capitals, cut to five characters; a word of
// fewer than three letters takes the next one with it ("St. Pauli" gives
// "STPAU"). When that is taken (in any letter case), its end gives way to
// a number: "HOLS2", then "HOL10".
QString proposeShortName(const QString& longName, const QStringList& taken);

// Why spelling cannot join the name table as another name of the register's
// club entry.shortName (entry.longName is the spelling), in a German
// sentence; empty when it can. The club must be in the register, the
// spelling must be one the table can hold and must not name another club.
QString sameClubProblem(const RegisterEntry& entry, const TeamRegister& entries,
                        const ClubNames& names);

// A club the register does not know, with the short name proposed for it
// and the register's clubs whose names share a word with it ("Bayern
// München" and "FC Bayern München"): perhaps the same club spelled
// otherwise, which belongs in the name table rather than in the register.
struct NewClub
{
    RegisterEntry entry;
    QStringList lookAlikes; // "FC Bayern München (FCB)"
};

// The register's clubs whose long names share a word of four letters or
// more with longName, not counting club forms and numbers.
QStringList lookAlikes(const QString& longName, const TeamRegister& entries);

// What the update of the season of source would have to add to the
// register: every club nobody knows, with a proposed short name. Empty when
// the season file exists already (its clubs are in the register; an unknown
// spelling there is a missing line of the name table, not a new club) or
// when the register cannot be read.
// Spellings the user named as clubs of the register (sameClubs) are no new
// clubs.
QList<NewClub> proposeNewClubs(const SourceSeason& source, const DataFolder& folder,
                               const ClubNames& names,
                               const QList<RegisterEntry>& sameClubs = {});

// The register's bytes with the entries appended, one line each in the
// form of the others, in the file's code page (Windows-1252, or UTF-8 where
// the file has become UTF-8). The bytes before them stay as they are.
QByteArray appendToRegister(const QByteArray& bytes, const QList<RegisterEntry>& entries);

// Appends the entries to the register file of folder atomically: the file
// is whole with all of them or as it was.
WriteResult addToRegister(const DataFolder& folder, const QList<RegisterEntry>& entries);

// Appends spellings (longName: the spelling) to the name table of folder the
// same way; a folder without a table of its own gets the table at
// tablePath (the shipped one) with them.
WriteResult addToNameTable(const DataFolder& folder, const QString& tablePath,
                           const QList<RegisterEntry>& spellings);

} // namespace torvio
