#pragma once

#include "season/Outcome.h"
#include "tipp/TipRound.h"

#include <QByteArray>
#include <QString>

namespace torvio {

class DataFolder;

// The Tipprunde of a season lives beside its season file in "Tipps" + the
// season label ("Tipps2024.25"), a UTF-8 text a person can read and edit:
//
//   Tipprunde 2024.25
//   # Je Spiel: Heim - Gast | ein Tipp je Spieler in dieser Reihenfolge, - für keinen
//   Wertung: 3-2-1
//   Spieler: Anna | Bernd | Clara
//
//   Spieltag 1
//   B04 - BMG     | 2:1   | 1:1   | -
//
// Lines starting with "#" and empty lines are skipped; "Wertung" (3-2-1 or
// 4-3-2, without the line 3-2-1) and "Spieler" come before the first
// matchday; a game names its clubs by short name and has exactly one tip
// (or "-") per player. DataFolder::tipsFileName names the file.

// Reads the bytes of a Tipps file; an error names the file, the line and
// what was expected there.
ReadResult<TipRound> readTips(const QByteArray& bytes, const QString& fileName);
// The file as the program writes it; readTips reads it back to the same round.
QByteArray tipsBytes(const TipRound& round, const QString& seasonLabel);

// The round of a season from the data folder: an empty round when the
// season has no Tipps file yet.
ReadResult<TipRound> loadTipRound(const DataFolder& folder, const QString& seasonLabel);
// Writes the round atomically, keeping the version it replaces in the
// backups like every write of the data folder.
WriteResult saveTipRound(const DataFolder& folder, const QString& seasonLabel,
                         const TipRound& round);

} // namespace torvio
