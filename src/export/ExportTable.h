#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace torvio {

// One cell of a shown table: the text as the window shows it and, for a
// number, the number in German notation ("12", "-3", "1,50") that the
// spreadsheet formats read.
struct ExportCell
{
    QString text;
    QString number; // empty for a text cell

    static ExportCell textCell(const QString& text) { return {text, QString()}; }
    static ExportCell numberCell(int value) { return {QString::number(value), QString::number(value)}; }
    // A number shown with a text of its own ("  1", " 34", "(3)").
    static ExportCell shownNumber(const QString& shown, const QString& number) { return {shown, number}; }
};

struct ExportColumn
{
    enum Kind { Text, Number };
    QString header;
    Kind kind = Text;
    // A column the tab-separated text leaves out because the one before
    // already shows it ("Gegentore" inside "93:29").
    bool joinedInText = false;
    // The header the tab-separated text gives the column when it differs
    // ("Ergebnis" over "2:1" for the column "Heimtore"), empty ones included.
    std::optional<QString> textHeader;
};

// A table as a window shows it, ready for every output format: a caption,
// the columns, the rows of cells and the rows of the favourite club.
struct ExportTable
{
    QString caption;
    std::vector<ExportColumn> columns;
    std::vector<std::vector<ExportCell>> rows;
    std::vector<std::size_t> favouriteRows; // indexes into rows, ascending

    bool isFavouriteRow(std::size_t row) const
    {
        return std::find(favouriteRows.begin(), favouriteRows.end(), row) != favouriteRows.end();
    }
    // Marks the row added last.
    void markLastRowFavourite() { favouriteRows.push_back(rows.size() - 1); }

    void addColumn(const QString& header, ExportColumn::Kind kind = ExportColumn::Text)
    {
        columns.push_back({header, kind, false, std::nullopt});
    }
    // Two number columns the window shows as one "a:b" cell under textHeader
    // (the first header when empty).
    void addPairColumns(const QString& first, const QString& second,
                        const QString& textHeader = QString())
    {
        columns.push_back({first, ExportColumn::Number, false,
                           textHeader.isEmpty() ? std::nullopt : std::optional(textHeader)});
        columns.push_back({second, ExportColumn::Number, true, std::nullopt});
    }
    // Adds a row from the texts the window shows, one per column of the
    // tab-separated text: a number column's text that reads as a number is
    // a number, a pair column's "a:b" fills both columns of the pair.
    void addTextRow(const QStringList& cells);
};

// The two cells of a pair column from the window's "a:b" text: numbers when
// both sides are; a lone number ("45") or a text in the first and nothing in
// the second.
void appendPair(std::vector<ExportCell>& row, const QString& shown);

enum class ExportFormat { Tsv, Csv, Html };

// "tsv", "csv", "html" and back; nullopt for any other name.
std::optional<ExportFormat> exportFormatByName(const QString& name);
QString exportFormatName(ExportFormat format);
// The save dialog's filters, CSV first: "CSV-Datei (*.csv);;…". The dialog
// gives the chosen name the extension of the chosen filter, and the
// extension names the format (CSV for any other).
QString exportFilters();
ExportFormat exportFormatOfPath(const QString& path);

// The headers and the cells of a row as the window shows them: the columns
// of the tab-separated text, joined columns merged.
QStringList shownHeaders(const ExportTable& table);
QStringList shownCells(const ExportTable& table, std::size_t row);
// The table as lines of fixed-width text, for a terminal: the header row
// and the rows as shown, each column as wide as its widest text, numbers to
// the right, texts to the left, two blanks between columns, no blanks at
// the end of a line. No caption.
QStringList alignedLines(const ExportTable& table);

// Tab-separated text: the header row and the rows as the window shows them,
// joined columns merged, LF line ends. No caption.
QString toTsv(const ExportTable& table);
// CSV as German spreadsheets open it: byte-order mark, ";" between fields,
// decimal comma, CRLF, quoted where needed; one header row.
QByteArray toCsv(const ExportTable& table);
// One self-contained HTML page with the table, its caption and a small
// style sheet; the favourite's rows have the class "favourite". The
// clipboard's copy leaves the caption out, which a spreadsheet would paste
// into the first cell.
QString toHtml(const ExportTable& table, bool withCaption = true);
// The bytes of a format as written to a file or printed: UTF-8.
QByteArray exportBytes(const ExportTable& table, ExportFormat format);

} // namespace torvio
