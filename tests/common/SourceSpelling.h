#pragma once

#include "import/ClubNames.h"
#include "season/TeamRegister.h"

#include <QHash>

// How a source on the net spells the clubs in the tests: for each short
// name the first other spelling the shipped name table gives it, else the
// register's long name, so that serving a season exercises the table.
inline QString sourceSpelling(const QString& shortName)
{
    static const QHash<QString, QString> spellings = [] {
        const auto registerEntries =
            torvio::readRegisterFile(QStringLiteral(TORVIO_DATA "/Daten/alleteams.dat"));
        const auto tableEntries = torvio::readRegisterFile(QStringLiteral(TORVIO_DATA "/Daten/") +
                                                           torvio::ClubNames::fileName());
        if (!registerEntries || !tableEntries)
            qFatal("the shipped register or name table does not read");
        QHash<QString, QString> longNames;
        for (const auto& e : *registerEntries)
            longNames.insert(e.shortName, e.longName);
        QHash<QString, QString> chosen = longNames;
        QHash<QString, bool> taken;
        for (const auto& e : *tableEntries) {
            if (!taken.value(e.shortName) && e.longName != longNames.value(e.shortName)) {
                chosen.insert(e.shortName, e.longName);
                taken.insert(e.shortName, true);
            }
        }
        return chosen;
    }();
    return spellings.value(shortName, shortName);
}
