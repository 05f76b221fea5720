// The all-time window with the pairing chooser, the one-club kinds, the
// result matrix, a run kind and the league membership grid.
#include "AllTimeWindowTest.h"
#include "common/Shots.h"
#include "WholeDots.h"

#include "ui/stats/AllTimeTexts.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace torvio;

// Each test function starts from a new UiContext and window through init() and cleanup(), so
// chosen clubs and the messages recorded by the scripted dialogs never carry over from one test to
// the next. Rows of lvStatArt count from zero, so row n holds kind n + 1.
class TestAllTimeChoice : public AllTimeWindowTest
{
    Q_OBJECT

    void clickTeam(const char* shortName)
    {
        // Looks the club up by its short name in column 0 and clicks its row; clickItem scrolls
        // the row into view first, so clubs far down the list can be reached too.
        QTreeWidget* teams = list("lvAlleTeams");
        clickItem(teams, rowOf(teams, 0, QLatin1String(shortName)));
    }
    void start() { QTest::mouseClick(child<QPushButton>("cmdStart"), Qt::LeftButton); }

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    // Kind 21: the first click fills the home club, the second the away
    // club, a third changes nothing; a click on a label empties it.
    void pairingChooser()
    {
        // Row 20 is kind 21, the pairing kind, which shows the club list and both labels.
        clickItem(list("lvStatArt"), 20);
        QVERIFY(child<QGroupBox>("fraAlleTeams")->isVisible());
        auto* pairing = child<QGroupBox>("fraPaarung");
        QCOMPARE(pairing->title(), QStringLiteral(" Paarung "));
        auto* home = child<QLabel>("lblHeim");
        auto* away = child<QLabel>("lblGast");
        QVERIFY(away->isVisible() && child<QLabel>("Label3")->isVisible());
        clickTeam("HSV");
        clickTeam("SVW");
        // Both labels are filled by now, so this third click must leave them as they are, as the
        // two comparisons below check.
        clickTeam("FCB");
        QCOMPARE(home->text(), QStringLiteral("Hamburger SV"));
        QCOMPARE(away->text(), QStringLiteral("SV Werder Bremen"));
        QTest::mouseClick(away, Qt::LeftButton);
        QVERIFY(away->text().isEmpty());
        // With the away label emptied, the next click fills that one again and leaves the home
        // club alone.
        clickTeam("FCB");
        QCOMPARE(away->text(), QStringLiteral("FC Bayern München"));
        start();
        QTreeWidget* result = list("lvAuswertung");
        QCOMPARE(result->headerItem()->text(1),
                 QStringLiteral("5571 Alle Ergebnisse einer Paarung"));
        // FC Bayern München came into the league in 1965.
        QCOMPARE(result->topLevelItem(0)->text(1), QStringLiteral("Saison 1963.64    -¨- "));
        // Row 0 holds season 1963/64, so row 2 holds 1965/66, the first season of this pairing.
        QVERIFY(result->topLevelItem(2)->text(1).startsWith(QStringLiteral("Saison 1965.66   ")));
        QVERIFY(result->topLevelItem(2)->text(1).contains(
            QStringLiteral("   Hamburger SV - FC Bayern München   ")));
        QVERIFY(rowOf(result, 1, QStringLiteral("Gesamtstatistik:")) > 0);
        QVERIFY(
            result->topLevelItem(rowOf(result, 1, QStringLiteral("Formkurve:")))->font(1).bold());
        saveShot(*m_window, QStringLiteral("alltime-pairing"));
    }

    // The label shows the club that Start evaluates, also when it was chosen
    // in a kind that does not show it.
    void labelShowsTheEvaluatedClub_data()
    {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QString>("club");
        QTest::addColumn<int>("secondRow");
        QTest::addColumn<QString>("longName");
        QTest::newRow("placements, then record by opponent") << 37 << "MSV" << 38 << "MSV Duisburg";
        QTest::newRow("placements, then home wins") << 37 << "SVW" << 40 << "SV Werder Bremen";
        QTest::newRow("home wins, then record") << 40 << "FCB" << 38 << "FC Bayern München";
    }
    void labelShowsTheEvaluatedClub()
    {
        QFETCH(int, firstRow);
        QFETCH(QString, club);
        QFETCH(int, secondRow);
        QFETCH(QString, longName);
        // The club is chosen in the first kind, the chooser is left with cmdAbbruch, and the
        // second kind must still show that club and evaluate it on Start. For example, row 37
        // (kind 38) with MSV, then row 38 (kind 39), must give the header "~~ MSV Duisburg ~~".
        clickItem(list("lvStatArt"), firstRow);
        // qPrintable's pointer lives only until the end of this statement, which is long enough
        // because clickTeam uses it at once.
        clickTeam(qPrintable(club));
        QTest::mouseClick(child<QPushButton>("cmdAbbruch"), Qt::LeftButton);
        clickItem(list("lvStatArt"), secondRow);
        QCOMPARE(child<QLabel>("lblHeim")->text(), longName);
        start();
        QVERIFY(list("lvAuswertung")->headerItem()->text(1).contains(
            QStringLiteral("~~ ") + longName + QStringLiteral(" ~~")));
    }

    // By keyboard: Enter chooses the club under the cursor, Delete takes back
    // the one chosen last; Start without its clubs asks for them instead of
    // listing nothing; every kind shows the club it will evaluate.
    void choiceByKeyboard_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("clubs");
        QTest::addColumn<QString>("asked");
        QTest::newRow("21 pairing") << 20 << 2 << AllTimeTexts::chooseTwoClubs;
        QTest::newRow("38 placements") << 37 << 1 << AllTimeTexts::chooseOneClub;
        QTest::newRow("39 record by opponent") << 38 << 1 << AllTimeTexts::chooseOneClub;
    }
    void choiceByKeyboard()
    {
        QFETCH(int, row);
        QFETCH(int, clubs);
        QFETCH(QString, asked);
        ScriptedDialogs& dialogs = m_context->dialogs;
        // The window must be active, otherwise focusWidget() and the key clicks below would not
        // reach the club list.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        clickItem(list("lvStatArt"), row);
        QTreeWidget* teams = list("lvAlleTeams");
        QCOMPARE(QApplication::focusWidget(), teams);
        auto* home = child<QLabel>("lblHeim");
        QVERIFY(home->isVisible());
        // With no club chosen, Start must ask once with the given text, list nothing and leave the
        // focus in the club list.
        start();
        QCOMPARE(dialogs.messages(), QStringList{asked});
        QCOMPARE(list("lvAuswertung")->topLevelItemCount(), 0);
        QCOMPARE(QApplication::focusWidget(), teams);

        QTest::keyClick(teams, Qt::Key_Down);
        // Down moves to a club, and Return chooses it; column 1 of the list holds the long name
        // that the label shows.
        QTest::keyClick(teams, Qt::Key_Return);
        const QString first = teams->currentItem()->text(1);
        QCOMPARE(home->text(), first);
        QLabel* last = home;
        if (clubs == 2) {
            QTest::keyClick(teams, Qt::Key_Down);
            QTest::keyClick(teams, Qt::Key_Return);
            last = child<QLabel>("lblGast");
            QCOMPARE(last->text(), teams->currentItem()->text(1));
        }
        // Delete takes back only the club chosen last, so in the pairing kind the home club stays,
        // while a one-club kind ends up with no club at all.
        QTest::keyClick(teams, Qt::Key_Delete);
        QVERIFY(last->text().isEmpty());
        QCOMPARE(home->text().isEmpty(), clubs == 1);
        start();
        QCOMPARE(dialogs.messages(), (QStringList{asked, asked}));
        // Return chooses the club under the cursor again and fills the emptied label; the next
        // Start must then list games and show no third message.
        QTest::keyClick(teams, Qt::Key_Return);
        QVERIFY(!last->text().isEmpty());
        start();
        QCOMPARE(dialogs.messages().size(), 2);
        QVERIFY(list("lvAuswertung")->topLevelItemCount() > 10);
        // row + 1 is the kind's number, so the shot for row 20 is named "alltime-choice-21".
        saveShot(*m_window, QStringLiteral("alltime-choice-%1").arg(row + 1));
    }

    // Kinds 41 to 44: one club, its label, the header with its long name.
    void oneClubKind()
    {
        // Row 40 is kind 41, the home wins of one club, which hides the away label.
        clickItem(list("lvStatArt"), 40);
        QVERIFY(child<QGroupBox>("fraAlleTeams")->isVisible());
        QVERIFY(!child<QLabel>("lblGast")->isVisible());
        clickTeam("FCB");
        QCOMPARE(child<QLabel>("lblHeim")->text(), QStringLiteral("FC Bayern München"));
        start();
        QTreeWidget* result = list("lvAuswertung");
        QCOMPARE(
            result->headerItem()->text(1),
            QStringLiteral("Höchste Heim-Siege einer Mannschaft     ~~ FC Bayern München ~~ "));
        QVERIFY(result->topLevelItemCount() > 10);
        QVERIFY(result->topLevelItem(0)->text(1).contains(QStringLiteral("FC Bayern München - ")));
    }

    void runKind()
    {
        // Row 0 is kind 1; its list fills on the click alone, without Start, and the membership
        // grid stays hidden.
        clickItem(list("lvStatArt"), 0);
        QTreeWidget* result = list("lvAuswertung");
        QVERIFY(result->topLevelItem(0)->text(1).contains(QStringLiteral("19 Siege")));
        QVERIFY(!child<QTableWidget>("Grid1")->isVisible());
        saveShot(*m_window, QStringLiteral("alltime-runs"));
    }

    void resultMatrix()
    {
        // Row 21 is kind 22. Its matrix needs a fixed-pitch font, so that the columns of counts
        // line up character by character.
        clickItem(list("lvStatArt"), 21);
        QTreeWidget* result = list("lvAuswertung");
        QCOMPARE(result->topLevelItem(0)->text(1),
                 QStringLiteral("ERGEBNIS-HÄUFIGKEIT als Matrix"));
        QVERIFY(result->font().fixedPitch());
        QCOMPARE(result->font().styleHint(), QFont::TypeWriter);
        const int rows = result->topLevelItemCount();
        // Choosing the same kind again must give the same number of rows; counts added on top of
        // the old ones would show here.
        clickItem(list("lvStatArt"), 21); // the counts start afresh
        QCOMPARE(result->topLevelItemCount(), rows);
        saveShot(*m_window, QStringLiteral("alltime-result-matrix"));
    }

    // Kind 48: the grid over the list, a green dot per season played, the
    // count column, the season tooltips; hidden again by the next kind.
    void membershipGrid()
    {
        // Row 47 is kind 48. The grid has a name column, 63 season columns (1963/64 up to 2025/26)
        // and a count column, and grid row 0 labels them.
        clickItem(list("lvStatArt"), 47);
        auto* grid = child<QTableWidget>("Grid1");
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->columnCount(), 1 + 63 + 1);
        QCOMPARE(grid->rowCount(), list("lvAuswertung")->topLevelItemCount());
        // Column 63 is season 1963/64 plus 62 years, that is 2025/26, labelled "25".
        QCOMPARE(grid->item(0, 63)->text(), QStringLiteral("25"));
        QCOMPARE(grid->item(0, 64)->text(), QStringLiteral("Ligazugehörigkeit"));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("SV Werder Bremen "));
        QCOMPARE(grid->item(1, 1)->foreground().color(), QColor(0, 128, 0));
        // Column 18 is 1963/64 plus 17 years, that is 1980/81, and it holds a dash instead of a
        // dot.
        QCOMPARE(grid->item(1, 18)->text(), QStringLiteral("-")); // 1980/81
        QCOMPARE(grid->item(1, 1)->toolTip(), QStringLiteral("  Saison  1963/64 "));
        QVERIFY(grid->item(1, 64)->text().endsWith(QStringLiteral(" Saison/s")));
        QCOMPARE(list("lvAuswertung")->topLevelItem(0)->foreground(1).color(), QColor(255, 0, 0));
        saveShot(*m_window, QStringLiteral("alltime-membership"));
        // At both a small and a large window size, every dot in view must stand whole in its cell;
        // cutDot names the first dot that does not.
        for (const QSize size : {QSize(700, 520), QSize(1500, 1000)}) {
            m_window->resize(size);
            QApplication::processEvents();
            const QString cut = cutDot(*grid);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
        // Row 8 is kind 9, which is not a grid kind, so the grid must hide again.
        clickItem(list("lvStatArt"), 8);
        QVERIFY(!grid->isVisible());
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAllTimeChoice)
#include "tst_alltimechoice.moc"
