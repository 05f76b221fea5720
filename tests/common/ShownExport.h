#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace torvio {

// The rows of a CSV file the program wrote (byte-order mark, ";" between
// fields, quotes where needed, CRLF), header row first.
inline std::vector<QStringList> csvRows(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    std::vector<QStringList> rows;
    QStringList row{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted && ch == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
            row.last() += text[++i];
        else if (ch == u'"')
            quoted = !quoted;
        else if (!quoted && ch == u';')
            row << QString();
        else if (!quoted && ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            rows.push_back(row);
            row = QStringList{QString()};
            ++i;
        } else
            row.last() += ch;
    }
    return rows;
}

// Whether a line of the window shows every cell of an exported row. The
// files write what the lines show in a form a spreadsheet reads: a season
// "1963/64" where the line has "1963.64", a decimal comma where a report
// has a point, a name whole where the line cuts it to its column (with an
// ellipsis as its last character).
inline bool lineShows(const QString& line, const QStringList& cells)
{
    static const QRegularExpression season(QStringLiteral("^(\\d{4})/(\\d\\d)"));
    for (const QString& cell : cells) {
        const QString c = cell.trimmed();
        if (c.isEmpty())
            continue;
        // (upper case as some lists write names; "-" for a count of 0)
        QStringList forms{c, QString(c).replace(season, QStringLiteral("\\1.\\2")),
                          QString(c).replace(QLatin1Char(','), QLatin1Char('.')), c.left(20),
                          c.toUpper(), c.left(20).toUpper(), c.left(19) + QChar(0x2026),
                          c.left(19).toUpper() + QChar(0x2026)};
        if (c == QLatin1String("0"))
            forms << QStringLiteral("-");
        bool found = false;
        for (const QString& form : forms)
            found = found || line.contains(form, Qt::CaseInsensitive);
        // goals "1:1" in a report that pads them (" 1: 1")
        static const QRegularExpression pair(QStringLiteral("^(\\d+):(\\d+)$"));
        if (const auto m = pair.match(c); !found && m.hasMatch())
            found = line.contains(QRegularExpression(QStringLiteral("(^|\\D)%1 *: *%2(\\D|$)")
                                                         .arg(m.captured(1), m.captured(2))));
        if (!found)
            return false;
    }
    return true;
}

// Finds the exported rows (header row left out) in the lines the window
// shows, in their order, each on a line of its own; lines that only frame
// the list may lie between them. Empty when all are found, else the first
// row that is not.
inline QString rowsNotShown(const QStringList& shown, const std::vector<QStringList>& rows)
{
    qsizetype next = 0;
    for (size_t r = 1; r < rows.size(); ++r) {
        while (next < shown.size() && !lineShows(shown[next], rows[r]))
            ++next;
        if (next == shown.size())
            return rows[r].join(QLatin1Char(';'));
        ++next;
    }
    return {};
}

} // namespace torvio
