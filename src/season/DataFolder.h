#pragma once

#include "season/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace torvio {

// The first season of the league, 1963/64: no season file is older.
inline constexpr int kFirstSeasonYear = 1963;
// The last start year a season file name can hold.
inline constexpr int kLastSeasonYear = 2999;

// A file's bytes and its name in the folder (the letter case on disk).
struct NamedBytes
{
    QString name;
    QByteArray bytes;
};

// The folder Daten below the program folder, with every file the program
// keeps: season files, the register, carry-over files and season notes.
// File names are matched without regard to letter case (Liga2009.10,
// liga2009.10 and LIGA2009.10 are one file); nobody else builds data paths.
class DataFolder
{
public:
    DataFolder() = default;
    explicit DataFolder(QString path) : m_path(std::move(path)) {}

    // The data folder inside a program folder (Daten, found in any case).
    static DataFolder inProgramFolder(const QString& programFolder);

    const QString& path() const { return m_path; }
    bool isValid() const;

    // The path of the existing file of that name in any letter case; empty
    // when there is none or the name is not a plain file name.
    QString find(const QString& name) const;
    bool contains(const QString& name) const { return !find(name).isEmpty(); }

    // The file that find() finds, read whole, with the name it has in the
    // folder; the error of readWholeFile, or "Datei nicht gefunden" (line 0,
    // the name asked for) when there is no such file.
    ReadResult<NamedBytes> read(const QString& name) const;

    // Where to write a file of that name: the existing file in whatever case
    // it is spelled, else a new file of exactly that name. Empty when the
    // name is not a plain file name (a folder part, "..").
    QString pathForWriting(const QString& name) const;

    // Names of the season files (Liga*), ordered by start year.
    QStringList seasonFiles() const;
    // The season file with the highest start year; empty when there is none.
    QString newestSeasonFile() const;

    // "Liga2009.10" for 2009.
    static QString seasonFileName(int startYear);
    // The start year a season file name gives (2009 for "liga2009.10" in any
    // letter case); 0 for any other name.
    static int seasonStartYear(const QString& fileName);

    static QString registerFileName() { return QStringLiteral("alleteams.dat"); }
    static QString carryOverFileName(const QString& seasonLabel)
    {
        return QStringLiteral("Bestteams") + seasonLabel;
    }
    static QString notesFileName(const QString& seasonLabel)
    {
        return QStringLiteral("Info") + seasonLabel;
    }
    // The Tipprunde of the season (UTF-8, see tipp/TipsFile.h).
    static QString tipsFileName(const QString& seasonLabel)
    {
        return QStringLiteral("Tipps") + seasonLabel;
    }
    static bool isPlainFileName(const QString& name);

private:
    QString m_path;
};

} // namespace torvio
