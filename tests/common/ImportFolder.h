#pragma once

#include "import/ClubNames.h"
#include "season/DataFolder.h"
#include "season/Season.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace torvio {

inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The season with every result and matchday date emptied (unset dates in
// both spellings the files use).
inline Season blanked(Season season)
{
    for (int m = 1; m <= season.matchdayCount(); ++m)
        season.setMatchdayDate(m, m % 2 ? QString() : QStringLiteral("TT.MM.JJJJ"));
    for (int h = 1; h <= season.teamCount(); ++h)
        for (int a = 1; a <= season.teamCount(); ++a)
            season.setResult(h, a, QString());
    return season;
}

// A data folder of its own with the register, the name table and the named
// shipped season files.
struct ImportFolder
{
    QTemporaryDir dir;
    DataFolder data{dir.filePath(QStringLiteral("Daten"))};

    explicit ImportFolder(const QStringList& seasons)
    {
        QDir().mkpath(data.path());
        for (const QString& name :
             QStringList{DataFolder::registerFileName(), ClubNames::fileName()} + seasons)
            QFile::copy(QStringLiteral(TORVIO_DATA "/Daten/") + name,
                        data.path() + QLatin1Char('/') + name);
    }
    QString path(const QString& name) const { return data.path() + QLatin1Char('/') + name; }
    ClubNames names() const { return ClubNames::load(data, {}); }
    QHash<QString, QByteArray> snapshot() const { return snapshotOf(data.path()); }

    // Takes the club out of the register and the name table, as if it had
    // never been in the league.
    void forgetClub(const QByteArray& shortName) const
    {
        for (const QString& name : {DataFolder::registerFileName(), ClubNames::fileName()}) {
            QFile file(path(name));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("%s cannot be read", qPrintable(name));
            QByteArray kept;
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.isEmpty() && !line.startsWith('"' + shortName + "\","))
                    kept += line + '\n';
            }
            file.close();
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(kept) < 0)
                qFatal("%s cannot be written", qPrintable(name));
        }
    }

    // Every file of a folder with its bytes, to show that nothing changed.
    static QHash<QString, QByteArray> snapshotOf(const QString& folder)
    {
        QHash<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            files.insert(name, bytesOf(folder + QLatin1Char('/') + name));
        return files;
    }
};

} // namespace torvio
