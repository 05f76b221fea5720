/*
 * Splits register bytes into comma- or line-separated fields, pairs them into short and long
 * names, and collects each problem with its file and line. One parser serves three entry points:
 * readRegister() discards the problems, readRegisterFile() turns the first problem into an error,
 * and checkRegister() returns every problem. newClubProblem() and clubNameProblem() check a club
 * before it joins the register and answer in German sentences.
 */
#include "season/TeamRegister.h"

#include "season/TextFile.h"
#include "text/Windows1252.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace torvio {

namespace {

TeamRegister parseRegister(const QByteArray& bytes, const QString& fileName,
                           QList<ReadError>& problems)
{
    const QString text = decodeWindows1252OrUtf8(bytes);
    // line is the line, counted from 1, on which the field starts. It is used in problem messages
    // and to find a line with an odd number of fields.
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
    // Called only with pos on a CR or LF. A CR LF pair is consumed as one line end, so line
    // advances once for it.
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
            // The first quote after the opening one closes the field, and there is no escape for a
            // quote inside it. A quoted value can span line ends.
            const qsizetype close = text.indexOf(QLatin1Char('"'), pos + 1);
            const qsizetype end = close < 0 ? n : close;
            value = text.mid(pos + 1, end - pos - 1);
            // Line ends inside the quotes still advance the count, so fields after them report the
            // right line.
            line += int(value.count(QLatin1Char('\n')));
            if (close < 0)
                problems.append(
                    {fileName, fieldLine, QStringLiteral("schließendes Anführungszeichen fehlt")});
            // An unclosed quote takes the value up to the end of the text and ends the scan.
            pos = close < 0 ? n : close + 1;
            // anything up to the separator is passed over
            while (pos < n && text.at(pos) != QLatin1Char(',') && !isLineEnd(text.at(pos)))
                ++pos;
        } else {
            const qsizetype start = pos;
            while (pos < n && text.at(pos) != QLatin1Char(',') && !isLineEnd(text.at(pos)))
                ++pos;
            // Only unquoted values are trimmed; the blanks inside quotes are kept.
            value = text.mid(start, pos - start).trimmed();
        }
        // An empty field still counts: "A,,B" gives three fields, and so does a line made only of
        // a comma.
        fields.append({value, fieldLine});
        if (pos < n) {
            // A comma at the end of a line adds no field: in "A,B,\n" the comma is consumed, and
            // the loop then skips the line end.
            if (text.at(pos) == QLatin1Char(','))
                ++pos;
            else
                skipLineEnd();
        }
    }
    // A register holds one entry per line. With an odd number of fields one
    // field has no partner, and every entry after it would pair the wrong
    // names: it is the first line with an odd number of fields (a stray
    // line, or a line with a field too many), and its last field is left out.
    if (fields.size() % 2 == 1) {
        QMap<int, int> perLine; // fields counted on the line they start on
        for (const Field& field : fields)
            ++perLine[field.line];
        int oddLine = 0;
        for (auto it = perLine.cbegin(); it != perLine.cend() && oddLine == 0; ++it) {
            if (it.value() % 2 == 1)
                oddLine = it.key();
        }
        auto stray = fields.begin();
        // An odd total means at least one line has an odd count, so oddLine is set. Of that line's
        // fields, the last one becomes stray.
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (it->line == oddLine)
                stray = it;
        }
        problems.append({fileName, stray->line,
                         QStringLiteral("Feld „%1“ ohne Partner: jede Zeile hält Kurzname und "
                                        "Vereinsname")
                             .arg(stray->value)});
        fields.erase(stray);
    }
    TeamRegister entries;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        entries.append({fields.at(i).value, fields.at(i + 1).value});
        // An overlong short name stays in the entries and is only reported.
        if (fields.at(i).value.size() > kMaxShortNameLength)
            problems.append({fileName, fields.at(i).line,
                             QStringLiteral("Kurzname „%1“ länger als %2 Zeichen")
                                 .arg(fields.at(i).value, QString::number(kMaxShortNameLength))});
    }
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
    // A missing file is no error: it reads as an empty register.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return TeamRegister();
    const ReadResult<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return bytes.error();
    QList<ReadError> problems;
    TeamRegister entries = parseRegister(*bytes, QFileInfo(path).fileName(), problems);
    // Any problem rejects the whole file, and only the first problem is reported.
    if (!problems.isEmpty())
        return problems.first();
    return entries;
}

QList<ReadError> checkRegister(const QByteArray& bytes, const QString& fileName)
{
    QList<ReadError> problems;
    parseRegister(bytes, fileName, problems);
    return problems;
}

namespace {

bool isValidShortName(const QString& shortName)
{
    // Built once per process. With a maximum length of 5 the pattern is "^[A-Z0-9]{1,5}$", so
    // "FCB1" passes, while "fcb" and "ABCDEF" fail.
    static const QRegularExpression form(QStringLiteral("^[A-Z0-9]{1,%1}$").arg(kMaxShortNameLength));
    return form.match(shortName).hasMatch();
}

} // namespace

QString newClubProblem(const RegisterEntry& entry, const TeamRegister& entries,
                       const QList<RegisterEntry>& added)
{
    if (!isValidShortName(entry.shortName))
        return QStringLiteral("„%1“ kann kein Kurzname sein: ein bis %2 Großbuchstaben (A–Z) "
                              "oder Ziffern.")
            .arg(entry.shortName)
            .arg(kMaxShortNameLength);
    // The comparison ignores letter case, so an existing "Ab" blocks a new "AB".
    for (const RegisterEntry& other : entries + added) {
        if (other.shortName.compare(entry.shortName, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Den Kurznamen „%1“ hat schon %2.")
                .arg(other.shortName, other.longName);
    }
    const QString& name = entry.longName;
    if (const QString problem = clubNameProblem(name); !problem.isEmpty())
        return problem;
    // Long names are compared exactly, with letter case counting.
    for (const RegisterEntry& other : entries + added) {
        if (other.longName == name)
            return QStringLiteral("„%1“ steht schon im Vereinsregister (%2).")
                .arg(name, other.shortName);
    }
    return {};
}

QString clubNameProblem(const QString& name)
{
    // An empty name, or one with blanks at either end such as " Eta", is rejected.
    if (name.trimmed().isEmpty() || name.trimmed() != name)
        return QStringLiteral("„%1“ ist kein Vereinsname.").arg(name);
    if (name.contains(QLatin1Char('"')) || name.contains(QLatin1Char('\n')) ||
        name.contains(QLatin1Char('\r')))
        return QStringLiteral("„%1“ enthält ein Anführungszeichen oder einen Zeilenwechsel, "
                              "die das Vereinsregister nicht halten kann.")
            .arg(name);
    // Each character the code page cannot hold is listed, separated by blanks.
    if (const QStringList outside = charactersOutsideWindows1252(name); !outside.isEmpty())
        return QStringLiteral("„%1“ enthält Zeichen, die das Vereinsregister nicht halten kann: %2")
            .arg(name, outside.join(QLatin1Char(' ')));
    return {};
}

} // namespace torvio
