#include "season/TeamRegister.h"

#include "season/TextFile.h"
#include "text/Windows1252.h"

#include <QFileInfo>

namespace torvio {

namespace {

TeamRegister parseRegister(const QByteArray& bytes, const QString& fileName,
                           QList<ReadError>& problems)
{
    const QString text = decodeWindows1252OrUtf8(bytes);
    struct Field
    {
        QString value;
        int line;
    };
    QList<Field> fields;
    int line = 1;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    auto isLineEnd = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    auto skipLineEnd = [&]() {
        if (text.at(pos) == QLatin1Char('\r') && pos + 1 < n &&
            text.at(pos + 1) == QLatin1Char('\n'))
            ++pos;
        ++pos;
        ++line;
    };
    while (pos < n) {
        // leading blanks; empty lines carry no field
        while (pos < n && (text.at(pos) == QLatin1Char(' ') || text.at(pos) == QLatin1Char('\t')))
            ++pos;
        if (pos >= n)
            break;
        if (isLineEnd(text.at(pos))) {
            skipLineEnd();
            continue;
        }
        const int fieldLine = line;
        QString value;
        if (text.at(pos) == QLatin1Char('"')) {
            const qsizetype close = text.indexOf(QLatin1Char('"'), pos + 1);
            const qsizetype end = close < 0 ? n : close;
            value = text.mid(pos + 1, end - pos - 1);
            line += int(value.count(QLatin1Char('\n')));
            if (close < 0)
                problems.append(
                    {fileName, fieldLine, QStringLiteral("schließendes Anführungszeichen fehlt")});
            pos = close < 0 ? n : close + 1;
            // anything up to the separator is passed over
            while (pos < n && text.at(pos) != QLatin1Char(',') && !isLineEnd(text.at(pos)))
                ++pos;
        } else {
            const qsizetype start = pos;
            while (pos < n && text.at(pos) != QLatin1Char(',') && !isLineEnd(text.at(pos)))
                ++pos;
            value = text.mid(start, pos - start).trimmed();
        }
        fields.append({value, fieldLine});
        if (pos < n) {
            if (text.at(pos) == QLatin1Char(','))
                ++pos;
            else
                skipLineEnd();
        }
    }
    TeamRegister entries;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        entries.append({fields.at(i).value, fields.at(i + 1).value});
    if (fields.size() % 2 == 1)
        problems.append(
            {fileName, fields.last().line,
             QStringLiteral("Vereinsname zum Kurznamen „%1“ fehlt").arg(fields.last().value)});
    return entries;
}

} // namespace

TeamRegister readRegister(const QByteArray& bytes)
{
    QList<ReadError> ignored;
    return parseRegister(bytes, QString(), ignored);
}

ReadResult<TeamRegister> readRegisterFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return TeamRegister();
    const ReadResult<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return bytes.error();
    return readRegister(*bytes);
}

QList<ReadError> checkRegister(const QByteArray& bytes, const QString& fileName)
{
    QList<ReadError> problems;
    parseRegister(bytes, fileName, problems);
    return problems;
}

} // namespace torvio
