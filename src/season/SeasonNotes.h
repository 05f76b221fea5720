#pragma once

#include "season/Outcome.h"

#include <QByteArray>
#include <QString>

namespace torvio {

class DataFolder;

// The notes of a season: the RTF file "Info" + season label in the data
// folder, read and written whole (the editor's notes tab turns the bytes
// into formatted text and back).
ReadResult<QByteArray> readSeasonNotes(const DataFolder& folder, const QString& seasonLabel);
WriteResult writeSeasonNotes(const DataFolder& folder, const QString& seasonLabel,
                             const QByteArray& rtf);

} // namespace torvio
