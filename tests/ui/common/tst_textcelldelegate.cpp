#include "ui/common/TextCellDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace torvio;

namespace {

// A cell's texts, with what the table views give their cells.
struct Cell
{
    QString text;
    bool bold;
    QColor colour; // invalid: the view's
    Qt::Alignment alignment;
};

Cell plain(const char* text)
{
    return {QString::fromUtf8(text), false, QColor(), Qt::AlignLeft | Qt::AlignVCenter};
}

Cell right(const char* text, const QColor& colour = QColor())
{
    return {QString::fromUtf8(text), false, colour, Qt::AlignRight | Qt::AlignVCenter};
}

Cell bold(const char* text, const QColor& colour = QColor())
{
    return {QString::fromUtf8(text), true, colour, Qt::AlignLeft | Qt::AlignVCenter};
}

const QList<QList<Cell>> kRows = {
    {plain("1"), plain("FC Bayern München"), right("72:31"), bold("70")},
    {plain("12"), plain("Borussia Mönchengladbach"), right("-17", QColor(255, 0, 0)), plain("")},
    {plain("(10)"), plain("<b>1. FC Köln</b>"),
     {QStringLiteral("9"), false, QColor(0, 128, 0), Qt::AlignHCenter | Qt::AlignVCenter},
     bold("38", QColor(0, 0, 192))},
};

std::unique_ptr<QTreeWidget> makeView(bool ownDelegate, Qt::LayoutDirection direction)
{
    auto view = std::make_unique<QTreeWidget>();
    view->setLayoutDirection(direction);
    view->setColumnCount(4);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (ownDelegate)
        view->setItemDelegate(new TextCellDelegate(view.get()));
    for (const QList<Cell>& row : kRows) {
        auto* item = new QTreeWidgetItem(view.get());
        for (int c = 0; c < row.size(); ++c) {
            item->setText(c, row[c].text);
            QFont font = view->font();
            font.setBold(row[c].bold);
            item->setFont(c, font);
            if (row[c].colour.isValid())
                item->setForeground(c, row[c].colour);
            item->setTextAlignment(c, row[c].alignment);
        }
    }
    view->setCurrentItem(view->topLevelItem(1)); // a selected row too
    return view;
}

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Where a cell has ink clearly apart from its background, how much ink
// each pixel column has, and its strongest ink.
struct Ink
{
    QRect box;
    QList<int> columns;
    QRgb strongest = 0;
};

// How far two cells' ink lies apart along the cell, over three pixel
// columns at a time and allowing a shift of one pixel, as a share of all
// ink: near 0 for the same text drawn alike (a text placed a fraction of a
// pixel apart shades other columns), large for a text in another order
// ("17-" for "-17").
double columnsApart(const Ink& a, const Ink& b)
{
    auto around = [](const QList<int>& columns, int x) {
        int sum = 0;
        for (int i = x - 1; i <= x + 1; ++i)
            if (i >= 0 && i < columns.size())
                sum += columns[i];
        return sum;
    };
    int total = 0;
    for (int x = 0; x < b.columns.size(); ++x)
        total += around(b.columns, x);
    double best = 1e9;
    for (int shift = -1; shift <= 1; ++shift) {
        int apart = 0;
        for (int x = 0; x < b.columns.size(); ++x)
            apart += std::abs(around(a.columns, x + shift) - around(b.columns, x));
        best = std::min(best, double(apart) / std::max(total, 1));
    }
    return best;
}

Ink inkOf(const QImage& image, const QRect& cell)
{
    const QRgb background = image.pixel(cell.right() - 1, cell.top() + 1);
    Ink ink;
    ink.columns.fill(0, cell.width());
    int most = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x < cell.right() - 1; ++x) {
            const int d = distance(image.pixel(x, y), background);
            if (d > 120)
                ink.box |= QRect(x, y, 1, 1);
            ink.columns[x - cell.left()] += d;
            if (d > most) {
                most = d;
                ink.strongest = image.pixel(x, y);
            }
        }
    return ink;
}

} // namespace

class TestTextCellDelegate : public QObject
{
    Q_OBJECT
private slots:
    // Cells drawn through the store of laid-out texts take the room and
    // show the ink the style gives them: same sizes, the text at the same
    // place, in the same order and colour, cut texts cut alike, from left to
    // right and from right to left.
    void drawsCellsAsTheStyleDoes_data()
    {
        QTest::addColumn<int>("narrowColumn");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("every text whole") << -1 << Qt::LeftToRight;
        QTest::newRow("names cut with an ellipsis") << 1 << Qt::LeftToRight;
        QTest::newRow("right to left") << -1 << Qt::RightToLeft;
        QTest::newRow("right to left, cut") << 1 << Qt::RightToLeft;
    }

    void drawsCellsAsTheStyleDoes()
    {
        QFETCH(int, narrowColumn);
        QFETCH(Qt::LayoutDirection, direction);
        const auto own = makeView(true, direction);
        const auto style = makeView(false, direction);
        for (QTreeWidget* view : {own.get(), style.get()}) {
            view->resize(600, 200);
            view->show();
        }
        for (int r = 0; r < kRows.size(); ++r)
            for (int c = 0; c < 4; ++c) {
                const QModelIndex a = own->model()->index(r, c);
                const QModelIndex b = style->model()->index(r, c);
                QStyleOptionViewItem option;
                option.initFrom(own.get());
                const QSize ownSize = own->itemDelegate()->sizeHint(option, a);
                const QSize styleSize = style->itemDelegate()->sizeHint(option, b);
                QVERIFY2(std::abs(ownSize.width() - styleSize.width()) <= 1 && ownSize.height() == styleSize.height(),
                         qPrintable(kRows[r][c].text));
            }
        for (int c = 0; c < 4; ++c) {
            style->resizeColumnToContents(c);
            if (c == narrowColumn)
                style->setColumnWidth(c, style->columnWidth(c) / 2);
            own->setColumnWidth(c, style->columnWidth(c));
        }
        const QImage ownImage = own->viewport()->grab().toImage();
        const QImage styleImage = style->viewport()->grab().toImage();
        for (int r = 0; r < kRows.size(); ++r)
            for (int c = 0; c < 4; ++c) {
                const QRect cell = style->visualRect(style->model()->index(r, c));
                QCOMPARE(own->visualRect(own->model()->index(r, c)), cell);
                const Ink a = inkOf(ownImage, cell);
                const Ink b = inkOf(styleImage, cell);
                const QString where = QStringLiteral("row %1 column %2").arg(r).arg(c);
                QVERIFY2(a.box.isNull() == b.box.isNull(), qPrintable(where));
                if (b.box.isNull())
                    continue;
                for (int edge : {a.box.left() - b.box.left(), a.box.right() - b.box.right(),
                                 a.box.top() - b.box.top(), a.box.bottom() - b.box.bottom()})
                    QVERIFY2(std::abs(edge) <= 1, qPrintable(where));
                QVERIFY2(distance(a.strongest, b.strongest) <= 90, qPrintable(where));
                QVERIFY2(columnsApart(a, b) <= 0.5, qPrintable(where + QStringLiteral(": %1").arg(columnsApart(a, b))));
            }
    }
};

QTEST_MAIN(TestTextCellDelegate)
#include "tst_textcelldelegate.moc"
