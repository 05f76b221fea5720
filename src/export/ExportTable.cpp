/*
 * Turns an ExportTable into aligned terminal lines, tab-separated text, semicolon CSV and an HTML
 * page, and builds rows from the texts a window shows. Pair columns connect the two sides. In the
 * table they are two number cells, and the text outputs skip the second one (joinedInText), so the
 * first cell's text must carry the shown "a:b". CSV and HTML write every column with its own
 * number. shownColumns is the filter that shownHeaders, shownCells, alignedLines and toTsv share.
 */
#include "export/ExportTable.h"

namespace torvio {

namespace {

// The columns the tab-separated text shows.
template<typename F>
QStringList shownColumns(const ExportTable& table, F cellText)
{
    QStringList cells;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        // A joined column's value is already inside the text of the column before it.
        if (!table.columns[c].joinedInText)
            cells << cellText(c);
    }
    return cells;
}

QString csvField(const QString& text)
{
    // A field is quoted only if it holds the separator, a quote or a line end, and quotes inside
    // are doubled: Er sagt "ja" becomes "Er sagt ""ja""".
    static const QString special = QStringLiteral(";\"\r\n");
    bool quote = false;
    for (QChar ch : text)
        quote = quote || special.contains(ch);
    if (!quote)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString htmlEscaped(const QString& text)
{
    // Trimmed first, so padding such as "  1" does not reach the page.
    return text.trimmed().toHtmlEscaped();
}

const char kStyle[] = "body { font-family: sans-serif; color: #000; background: #fff; }\n"
                      "table { border-collapse: collapse; }\n"
                      "caption { font-weight: bold; text-align: left; padding: 0.3em 0; }\n"
                      "th, td { border: 1px solid #999; padding: 0.15em 0.5em; }\n"
                      "th { background: #eee; text-align: left; }\n"
                      "td.n { text-align: right; }\n"
                      "tr.favourite td { font-weight: bold; color: #c00000; }\n"
                      "@media print { th { background: none; } tr { break-inside: avoid; } }\n";

} // namespace

namespace {

bool readsAsNumber(const QString& text)
{
    bool ok = false;
    // A decimal comma is turned into a point on a copy before parsing, so "1,50" reads as a
    // number; only ok is kept.
    QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

} // namespace

// For example, "93:29" gives a number cell shown "93:29" with number "93", then a cell "29"; "45"
// gives a number cell and an empty cell; "abgesagt" or ":3" gives a text cell and an empty cell.
void appendPair(std::vector<ExportCell>& row, const QString& shown)
{
    const qsizetype colon = shown.indexOf(QLatin1Char(':'));
    const QString first = shown.left(colon).trimmed();
    // With no colon, left(-1) returns the whole text and the second side stays empty.
    const QString second = colon < 0 ? QString() : shown.mid(colon + 1).trimmed();
    // colon > 0 needs something before the colon, so ":3" is not a pair.
    if (colon > 0 && readsAsNumber(first) && readsAsNumber(second)) {
        row.push_back(ExportCell::shownNumber(shown, first));
        row.push_back(ExportCell::shownNumber(second, second));
    } else {
        row.push_back(colon < 0 && readsAsNumber(first) ? ExportCell::shownNumber(shown, first)
                                                         : ExportCell::textCell(shown));
        row.push_back(ExportCell());
    }
}

// Cells are taken one per non-joined column, and a missing cell counts as empty. A column followed
// by a joined one goes through appendPair, which pushes both cells; the joined column is then
// skipped on the next turn, so the row always has one cell per column.
void ExportTable::addTextRow(const QStringList& cells)
{
    std::vector<ExportCell> row;
    qsizetype next = 0;
    for (const ExportColumn& column : columns) {
        if (column.joinedInText)
            continue;
        const QString text = next < cells.size() ? cells[next] : QString();
        ++next;
        // Checking against columns.back() first keeps &column + 1 inside the vector.
        if (&column != &columns.back() && (&column + 1)->joinedInText)
            appendPair(row, text);
        else if (column.kind == ExportColumn::Number && readsAsNumber(text.trimmed()))
            row.push_back(ExportCell::shownNumber(text, text.trimmed()));
        else
            row.push_back(ExportCell::textCell(text));
    }
    rows.push_back(std::move(row));
}

std::optional<ExportFormat> exportFormatByName(const QString& name)
{
    for (ExportFormat f : {ExportFormat::Tsv, ExportFormat::Csv, ExportFormat::Html}) {
        if (name == exportFormatName(f))
            return f;
    }
    return std::nullopt;
}

QString exportFormatName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Tsv:
        return QStringLiteral("tsv");
    case ExportFormat::Csv:
        return QStringLiteral("csv");
    case ExportFormat::Html:
        return QStringLiteral("html");
    }
    return {};
}

QString exportFilters()
{
    return QStringLiteral("CSV-Datei für Tabellenkalkulationen (*.csv);;Webseite (*.html);;"
                          "Text mit Tabulatoren (*.tsv)");
}

ExportFormat exportFormatOfPath(const QString& path)
{
    const QString lower = path.toLower();
    // Names are compared in lower case; any other ending, or none, gives CSV.
    if (lower.endsWith(QLatin1String(".html")) || lower.endsWith(QLatin1String(".htm")))
        return ExportFormat::Html;
    if (lower.endsWith(QLatin1String(".tsv")) || lower.endsWith(QLatin1String(".txt")))
        return ExportFormat::Tsv;
    return ExportFormat::Csv;
}

QStringList shownHeaders(const ExportTable& table)
{
    return shownColumns(table, [&](std::size_t c) {
        const ExportColumn& column = table.columns[c];
        // A textHeader that is set wins even when empty; value_or falls back to header only when
        // it is unset.
        return column.textHeader.value_or(column.header);
    });
}

QStringList shownCells(const ExportTable& table, std::size_t row)
{
    const auto& cells = table.rows.at(row);
    // A row shorter than the columns gives empty strings for the missing ones.
    return shownColumns(table,
                        [&](std::size_t c) { return c < cells.size() ? cells[c].text : QString(); });
}

QStringList alignedLines(const ExportTable& table)
{
    // One flag per shown column, in the same order as shownColumns, so it lines up with the header
    // and the cells.
    std::vector<bool> numbers;
    for (const ExportColumn& column : table.columns) {
        if (!column.joinedInText)
            numbers.push_back(column.kind == ExportColumn::Number);
    }
    QList<QStringList> rows{shownHeaders(table)};
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        rows << shownCells(table, r);
    std::vector<qsizetype> widths(numbers.size(), 0);
    for (const QStringList& row : rows) {
        // Each width is the longest text in the column, the header included. For example, the
        // header "Pkt" and the values "7" and "12" make it 3 wide, and "12" becomes " 12".
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    QStringList lines;
    for (const QStringList& row : rows) {
        QStringList padded;
        for (qsizetype c = 0; c < row.size(); ++c)
            padded << (numbers[c] ? row[c].rightJustified(widths[c]) : row[c].leftJustified(widths[c]));
        QString line = padded.join(QStringLiteral("  "));
        // Padding a text in the last column to full width leaves blanks at the end, and these are
        // removed.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines << line;
    }
    return lines;
}

QString toTsv(const ExportTable& table)
{
    QString text = shownHeaders(table).join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        text += shownCells(table, r).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QByteArray toCsv(const ExportTable& table)
{
    QStringList header;
    for (const ExportColumn& column : table.columns)
        header << csvField(column.header);
    // The byte-order mark comes first. Every column is written, including joined ones, under its
    // full header and not its textHeader.
    QString text = QChar(0xFEFF) + header.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (const auto& row : table.rows) {
        QStringList cells;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const ExportCell cell = c < row.size() ? row[c] : ExportCell();
            // Number cells are written bare and unquoted in German notation; text cells go through
            // csvField.
            cells << (cell.number.isEmpty() ? csvField(cell.text) : cell.number);
        }
        text += cells.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QString toHtml(const ExportTable& table, bool withCaption)
{
    const QString caption = htmlEscaped(table.caption);
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n"
                                  "<meta charset=\"utf-8\">\n<title>");
    // The title falls back to "Torvio" when the caption is empty.
    page += caption.isEmpty() ? QStringLiteral("Torvio") : caption;
    page += QStringLiteral("</title>\n<style>\n") + QLatin1String(kStyle) +
            QStringLiteral("</style>\n</head>\n<body>\n<table>\n");
    // withCaption is false for the clipboard's copy.
    if (withCaption && !caption.isEmpty())
        page += QStringLiteral("<caption>") + caption + QStringLiteral("</caption>\n");
    page += QStringLiteral("<thead>\n<tr>");
    for (const ExportColumn& column : table.columns)
        page += QStringLiteral("<th scope=\"col\">") + htmlEscaped(column.header) +
                QStringLiteral("</th>");
    page += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        page += table.isFavouriteRow(r) ? QStringLiteral("<tr class=\"favourite\">")
                                             : QStringLiteral("<tr>");
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const ExportCell cell = c < row.size() ? row[c] : ExportCell();
            // Number cells get class "n", which the style sheet right-aligns; the number is
            // escaped but not trimmed.
            page += cell.number.isEmpty()
                        ? QStringLiteral("<td>") + htmlEscaped(cell.text)
                        : QStringLiteral("<td class=\"n\">") + cell.number.toHtmlEscaped();
            page += QStringLiteral("</td>");
        }
        page += QStringLiteral("</tr>\n");
    }
    page += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return page;
}

QByteArray exportBytes(const ExportTable& table, ExportFormat format)
{
    switch (format) {
    case ExportFormat::Tsv:
        return toTsv(table).toUtf8();
    case ExportFormat::Csv:
        return toCsv(table);
    case ExportFormat::Html:
        return toHtml(table).toUtf8();
    }
    return {};
}

} // namespace torvio
