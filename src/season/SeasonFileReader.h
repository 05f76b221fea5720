#pragma once

#include "season/Outcome.h"
#include "season/Season.h"

#include <QByteArray>
#include <QStringList>

namespace torvio {

// Reads a season file: a whole Season or an error naming the line and what
// was expected there. Nothing is half-read: the caller's season is replaced
// only when the read succeeds. The one place that knows the file's layout;
// both modes accept and refuse the same files with the same errors.
class SeasonFileReader
{
public:
    enum class Mode
    {
        // The season as the program edits and shows it: club names repaired
        // (repairName) and short names and the favourite cut to five
        // characters.
        Standard,
        // The season as the all-time statistics read the archive: every name
        // and the favourite exactly as they stand in the file.
        Lenient,
    };

    explicit SeasonFileReader(Mode mode = Mode::Standard) : m_mode(mode) {}

    // fileName names the file in errors and becomes Season::seasonFileName.
    ReadResult<Season> read(QByteArrayView bytes, const QString& fileName);
    ReadResult<Season> readFile(const QString& path);

private:
    ReadError fail(int line, const QString& message);

    Mode m_mode;
    ReadError m_error;
};

// Code page 437 umlauts that Windows-1252 reads as other characters: the
// repair applied to the short and long names of a season file, followed by
// trimming blanks at both ends.
QString repairName(const QString& name);

} // namespace torvio
