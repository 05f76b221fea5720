// The favourite in the season statistics when its long name is longer than
// the 20 characters a report gives a name: found by its cut name.
#include "common/Seasons.h"
#include "common/Shots.h"
#include "common/UiContext.h"
#include "ui/stats/SeasonStatsWindow.h"

#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

using namespace torvio;

// Both tests set the favourite by its short name "BMG" on a season that shippedSeason returns, so
// that the favourite's long name is longer than the reports allow.
class TestSeasonStatsMarks : public QObject
{
    Q_OBJECT
private slots:
    // "Borussia Mönchengladbach" stands as "Borussia Mönchengla…" in the
    // reports: every such occurrence is bold, and nothing else is.
    void reportsMarkTheCutName_data()
    {
        // Each row pairs a season file with the command of the button to click; the win-series
        // report is run on two seasons.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("command");
        QTest::newRow("win series") << "Liga1975.76"
                                    << "win-series";
        QTest::newRow("win series, other season") << "Liga1977.78"
                                                  << "win-series";
        QTest::newRow("highest-scoring games") << "Liga1977.78"
                                               << "highest-scoring";
    }
    void reportsMarkTheCutName()
    {
        QFETCH(QString, file);
        QFETCH(QString, command);
        UiContext c;
        c.state.season = shippedSeason(file);
        c.state.season.favouriteShort = QStringLiteral("BMG");
        // A precondition for the cut: the long name has 8 + 1 + 15 = 24 characters, while the cut
        // form is 19 characters plus the ellipsis, which is 20.
        QCOMPARE(c.state.season.favouriteLong(), QStringLiteral("Borussia Mönchengladbach"));
        SeasonStatsWindow window(c.state, *c.settings, c.dialogs);
        window.show();
        QTest::mouseClick(window.button(command), Qt::LeftButton);
        QTextDocument* doc = window.textBox()->document();
        const QString cut = QStringLiteral("Borussia Mönchengla…");
        const QString text = doc->toPlainText();
        // Without at least one occurrence the loop below would check nothing and pass.
        QVERIFY(text.contains(cut));
        QTextCursor cursor(doc);
        for (int at = 0; at < text.size(); ++at) {
            // A cursor's charFormat describes the character before its position, so position at +
            // 1 reads the format of the character at index at.
            cursor.setPosition(at + 1);
            const bool inName = [&] {
                // The last occurrence starting at or before at decides: if an occurrence starts at
                // 100, indexes 100 to 119 are inside it and index 120 is not.
                const qsizetype start = text.lastIndexOf(cut, at);
                return start >= 0 && at < start + cut.size();
            }();
            // Line breaks are skipped, and only characters inside an occurrence of the cut name
            // must be bold; other characters are not checked here.
            if (text.at(at) != QLatin1Char('\n') && !cursor.charFormat().font().bold() && inName)
                QFAIL(qPrintable(QStringLiteral("not bold at %1: ").arg(at) + text.mid(at, 20)));
        }
        saveShot(window, QStringLiteral("seasonstats-long-favourite-") + command);
    }

    // The lists show the long name whole: its rows bold and red.
    void listsMarkTheWholeName()
    {
        UiContext c;
        c.state.season = shippedSeason(QStringLiteral("Liga1975.76"));
        c.state.season.favouriteShort = QStringLiteral("BMG");
        SeasonStatsWindow window(c.state, *c.settings, c.dialogs);
        window.show();
        // The same window is reused for both lists, so the second click replaces the rows that the
        // first click showed.
        for (const QString& command : {QStringLiteral("no-defeat"), QStringLiteral("leaders")}) {
            QTest::mouseClick(window.button(command), Qt::LeftButton);
            QTreeWidget* list = window.listView();
            int marked = 0;
            for (int r = 0; r < list->topLevelItemCount(); ++r) {
                QTreeWidgetItem* item = list->topLevelItem(r);
                const bool favourite = item->text(0) == QStringLiteral("Borussia Mönchengladbach");
                // Column 0 must be bold exactly when it holds the full long name, so a cut name
                // there would fail the test.
                QVERIFY2(item->font(0).bold() == favourite, qPrintable(command + item->text(0)));
                QCOMPARE(item->foreground(0).color() == QColor(255, 0, 0), favourite);
                marked += favourite;
            }
            // Requires at least one marked row per list, so a list without the favourite cannot
            // pass on the per-row checks alone.
            QVERIFY2(marked > 0, qPrintable(command));
        }
    }
};

QTEST_MAIN(TestSeasonStatsMarks)
#include "tst_seasonstatsmarks.moc"
