#pragma once

#include <QString>

class QPrinter;
class QTableWidget;

namespace torvio {

struct GridPrintLayout
{
    double leftMm = 10;
    double topMm = 15;
    double rightMm = 10;
    double bottomMm = 10;
    QString title;
    QString date; // empty: today as dd.MM.yyyy
    int many = 0; // print only the first many columns; 0 prints all
};

// Prints every cell of the grid (texts, fonts, alignment, backgrounds) on
// landscape pages, scaled to the width between the margins and broken into
// pages by rows. Every page carries the title at 10 mm and the date at 16 mm
// from the top; the grid starts below both lines. The grid itself is left
// unchanged.
// Returns the number of pages printed; 0 when the painter could not start.
// PrintService::printGrid is the print command around it.
int printGrid(const QTableWidget& grid, QPrinter& printer, const GridPrintLayout& layout);

} // namespace torvio
