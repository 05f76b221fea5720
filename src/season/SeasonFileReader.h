#pragma once

#include "season/Outcome.h"
#include "season/Season.h"

#include <QByteArray>
#include <QStringList>

namespace torvio {

// Reads a season file: a whole Season or an error naming the line and what
// was expected there. Nothing is half-read: the caller's season is replaced
// only when the read succeeds.
class SeasonFileReader
{
public:
    // fileName names the file in errors and becomes Season::seasonFileName.
    ReadResult<Season> read(const QByteArray& bytes, const QString& fileName);
    ReadResult<Season> readFile(const QString& path);

private:
    ReadError fail(int line, const QString& message);

    ReadError m_error;
};

// Code page 437 umlauts that Windows-1252 reads as other characters: the
// repair applied to the short and long names of a season file, followed by
// trimming blanks at both ends.
QString repairName(const QString& name);

} // namespace torvio
