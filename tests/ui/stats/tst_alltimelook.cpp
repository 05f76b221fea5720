// The all-time window at a glance: rows that hold capital umlauts, the
// catalogue and the favourite caption whole, the membership grid's headings
// while it scrolls, long favourites found by their cut names.
#include "AllTimeWindowTest.h"
#include "common/Shots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

using namespace torvio;

class TestAllTimeLook : public AllTimeWindowTest
{
    Q_OBJECT

    QColor colourOf(int row)
    {
        return list("lvAuswertung")->topLevelItem(row)->foreground(1).color();
    }

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    // The dots of "MÜNCHEN" in capitals stand inside their row, whatever
    // font draws them: the row is as tall as the font's line plus what the
    // dots reach beyond its ascent, above and below.
    void rowsHoldCapitalUmlauts_data()
    {
        QTest::addColumn<int>("position");
        for (int p : {1, 2, 3, 4, 5, 6, 7, 11, 14, 15, 16, 17, 18, 19, 20})
            QTest::newRow(qPrintable(QString::number(p))) << p;
    }
    void rowsHoldCapitalUmlauts()
    {
        QFETCH(int, position);
        QTreeWidget* result = list("lvAuswertung");
        clickItem(list("lvStatArt"), position - 1);
        QVERIFY(result->topLevelItemCount() > 1);
        int checked = 0;
        for (int i = 0; i < result->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = result->topLevelItem(i);
            const QString text = item->text(1);
            if (!text.contains(QChar(u'Ä')) && !text.contains(QChar(u'Ö')) &&
                !text.contains(QChar(u'Ü')))
                continue;
            result->scrollToItem(item);
            const QFontMetrics metrics(item->font(1));
            const int over = std::max(0, -metrics.boundingRect(text).top() - metrics.ascent());
            QVERIFY2(result->visualItemRect(item).height() >= metrics.height() + 2 * over,
                     qPrintable(text));
            ++checked;
        }
        QVERIFY(checked > 0); // every one of these kinds names clubs in capitals
        if (position == 1)
            saveShot(*m_window, QStringLiteral("alltime-umlauts"));
    }

    // At the opening size every catalogue entry stands whole, without a
    // scroll bar across the list.
    void catalogueEntriesWhole()
    {
        QTreeWidget* catalogue = list("lvStatArt");
        const int margin = 2 * (catalogue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        const QFontMetrics metrics(catalogue->font());
        for (int i = 0; i < catalogue->topLevelItemCount(); ++i) {
            const QString text = catalogue->topLevelItem(i)->text(0);
            QVERIFY2(metrics.horizontalAdvance(text) + margin <= catalogue->columnWidth(0),
                     qPrintable(text));
        }
        QVERIFY(catalogue->header()->length() <= catalogue->viewport()->width());
        QCOMPARE(catalogue->horizontalScrollBar()->maximum(), 0);
        QVERIFY(catalogue->font().pointSizeF() >= 7);
    }

    // The favourite check box shows its whole caption at every window size;
    // the club list lies between its two words. So does the box that brings
    // in the current season file.
    void favouriteCaptionAtEverySize_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("opening") << 1.0;
        QTest::newRow("wider") << 1.5;
        QTest::newRow("narrower") << 0.8;
    }
    void favouriteCaptionAtEverySize()
    {
        QFETCH(double, factor);
        m_window->resize(int(m_window->width() * factor), int(m_window->height() * factor));
        QCoreApplication::processEvents();
        auto* box = child<QCheckBox>("chkLiebMann");
        auto* combo = child<QComboBox>("cboLiebMann");
        // the window goes no narrower than the chart button beside it allows
        auto* chart = child<QPushButton>("cmdGrafik");
        QVERIFY(box->x() + box->sizeHint().width() < chart->x());
        for (auto* whole : {box, child<QCheckBox>("chkAktSais")}) {
            QVERIFY2(whole->width() >= whole->sizeHint().width(), qPrintable(whole->text()));
            QVERIFY2(whole->geometry().right() < whole->parentWidget()->width(),
                     qPrintable(whole->text()));
        }
        const QString caption = box->text();
        const QFontMetrics metrics(box->font());
        const int textStart = box->x() + box->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                              box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        QVERIFY(combo->x() >=
                textStart + metrics.horizontalAdvance(QStringLiteral("Lieblingsmannschaft")));
        QVERIFY(combo->geometry().right() <
                textStart +
                    metrics.horizontalAdvance(caption.left(caption.lastIndexOf(QLatin1Char(' ')))));
        saveShot(*m_window, QStringLiteral("alltime-size-") + QTest::currentDataTag());
    }

    // Kind 48 scrolled to its far corner by the keyboard: the club column and
    // the season row stand where they stood, in line with the cells.
    void membershipHeadingsStay()
    {
        clickItem(list("lvStatArt"), 47);
        auto* grid = child<QTableWidget>("Grid1");
        grid->setFocus();
        grid->setCurrentCell(1, 1);
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        QVERIFY(grid->horizontalScrollBar()->value() > 0);
        QVERIFY(grid->currentRow() == grid->rowCount() - 1);
        // What the user sees at a point of the grid: the view on top there.
        auto shown = [grid](const QPoint& at) {
            const QPoint inPort = grid->viewport()->mapFromParent(at);
            QWidget* top = grid->childAt(at);
            auto* view = top ? qobject_cast<QTableView*>(top->parentWidget()) : nullptr;
            return view ? view->indexAt(top->mapFrom(grid, at)) : grid->indexAt(inPort);
        };
        const QRect port = grid->viewport()->geometry();
        const QPoint corner = port.topLeft() + QPoint(5, 5);
        QCOMPARE(shown(corner).data().toString(), QStringLiteral("Team    /     Saison"));
        const QPoint club = port.topLeft() + QPoint(5, port.height() - 5);
        const QModelIndex under = grid->indexAt(grid->viewport()->mapFromParent(club));
        QCOMPARE(shown(club).row(), under.row());
        QCOMPARE(shown(club).column(), 0);
        QVERIFY(shown(club).data().toString().trimmed().size() > 2);
        const QPoint season = port.topRight() + QPoint(-grid->columnWidth(1) * 3, 5);
        const QModelIndex below = grid->indexAt(grid->viewport()->mapFromParent(season));
        QCOMPARE(shown(season).row(), 0);
        QCOMPARE(shown(season).column(), below.column());
        QVERIFY(below.column() > 20);
        // Up and Left keep the cell reached out from under the headings.
        for (int i = 0; i < grid->rowCount(); ++i)
            QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->currentRow(), 0);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->visualRect(grid->currentIndex()).top(), grid->rowHeight(0));
        saveShot(*m_window, QStringLiteral("alltime-membership-scrolled"));
    }

    // A favourite longer than the 20 characters of a name column is found by
    // its cut name, in the kinds that cut names, and whole where it stands whole.
    void longFavouriteFoundByCutName_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::newRow("home wins") << 9 << "Borussia Mönchengla… ";
        QTest::newRow("champions") << 23 << "Borussia Mönchengla… ";
        QTest::newRow("eternal table") << 37 << "Borussia Mönchengladbach";
    }
    void longFavouriteFoundByCutName()
    {
        QFETCH(int, position);
        QFETCH(QString, shown);
        auto* combo = child<QComboBox>("cboLiebMann");
        combo->setCurrentIndex(combo->findText(QStringLiteral("Borussia Mönchengladbach")));
        QVERIFY(combo->currentIndex() >= 0);
        child<QCheckBox>("chkLiebMann")->setChecked(true);
        clickItem(list("lvStatArt"), position - 1);
        QTreeWidget* result = list("lvAuswertung");
        int marked = 0;
        for (int i = 0; i < result->topLevelItemCount(); ++i) {
            const bool names = result->topLevelItem(i)->text(1).contains(shown);
            QCOMPARE(colourOf(i) == QColor(193, 56, 36), names);
            marked += names;
        }
        QVERIFY(marked > 0);
    }
};

QTEST_MAIN(TestAllTimeLook)
#include "tst_alltimelook.moc"
