/*
 * Tests the Tipprunde window through TipHarness. It covers a typed round against the torvio-cli
 * result, the typing rules of the grid, the question on leaving with unapplied tips, renaming and
 * removing players, points that follow changed results, and opening the window from the main
 * window. Each test builds its own harness on a fresh copy of a season. Every dialog reply is
 * queued before the action that asks for it, and the recorded messages and questions are then
 * compared.
 */
#include "TipHarness.h"

#include "common/CliRun.h"
#include "common/TipRound2024.h"
#include "season/SeasonStore.h"
#include "support/MainWindowHarness.h"
#include "tipp/TipMatchday.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

using namespace torvio;

namespace {

// The exact question the window asks before unapplied tips are lost. leavingAsks compares against
// it.
const QString kAsk = QStringLiteral(" Soll/en die Tipp-Änderung/en übernommen werden ? ");
// Column 2 holds the result, and each player takes two columns, tip then points: Anna's tip is in
// 3, her points in 4, Bernd's tip in 5.
constexpr int kAnna = 3, kAnnaPoints = 4, kBernd = 5; // grid columns

} // namespace

class TestTipRound : public QObject
{
    Q_OBJECT
private slots:
    // The Done-when round: three players over matchdays 1–3 typed in the
    // window give the same file as the same round entered with torvio-cli,
    // and the standings the window shows are the hand count.
    void typedRoundEqualsTheCommandLine()
    {
        // The default harness, 2024/25, a season already played to its end.
        TipHarness h;
        h.addPlayers({QStringLiteral("Anna"), QStringLiteral("Bernd"), QStringLiteral("Clara")});
        for (int m = 1; m <= 3; ++m) {
            h.chooseMatchday(m);
            QCOMPARE(h.window->shownMatchday(), m);
            // Each matchday starts with the cursor in the first player's tip column.
            QCOMPARE(h.grid()->currentColumn(), kAnna);
            // tips2024 must list the players in the order they were added, since each enter
            // continues from wherever the cursor is.
            for (const PlayerTips& player : tips2024())
                h.enter(player.matchdays[m - 1]); // the last game leads to the next player's first
            if (m == 3)
                saveShot(*h.window, QStringLiteral("tipprunde-spieltag"));
            // Applying after each matchday writes it, and afterwards there must be no pending
            // changes.
            QTest::mouseClick(h.window->applyButton(), Qt::LeftButton);
            QVERIFY(!h.window->hasChanges());
        }
        // Valid tips must raise no message and no question.
        QVERIFY2(h.dialogs.messages().isEmpty() && h.dialogs.questions().isEmpty(),
                 qPrintable(h.dialogs.messages().join(u'|')));

        // The CLI gets a folder of its own holding only the season file, so it writes its own
        // Tipps file for the comparison.
        QTemporaryDir cliFolder;
        QFile::copy(h.dataPath(QStringLiteral("Liga2024.25")), cliFolder.filePath(QStringLiteral("Liga2024.25")));
        // Each call is prefixed with "tipp --data <folder> Liga2024.25".
        auto tipp = [&](const QStringList& args) {
            return runCli(QStringList{QStringLiteral("tipp"), QStringLiteral("--data"), cliFolder.path(),
                                      QStringLiteral("Liga2024.25")} + args);
        };
        for (const PlayerTips& player : tips2024())
            QCOMPARE(tipp({QStringLiteral("add-player"), player.name}).status, 0);
        // Same order as in the window: matchday by matchday, player by player within each.
        for (int m = 1; m <= 3; ++m)
            for (const PlayerTips& player : tips2024())
                QCOMPARE(tipp(QStringList{QStringLiteral("enter"), QStringLiteral("--player"), player.name,
                                          QStringLiteral("--matchday"), QString::number(m)} + player.matchdays[m - 1])
                             .status,
                         0);
        QFile cliTips(cliFolder.filePath(QStringLiteral("Tipps2024.25")));
        QVERIFY(cliTips.open(QIODevice::ReadOnly));
        // Both files must be identical text.
        QCOMPARE(QString::fromUtf8(h.tipsFile()), QString::fromUtf8(cliTips.readAll()));

        h.window->tabs()->setCurrentIndex(1);
        // The standings end at 34 by default. Since only matchdays 1–3 have tips, the rows at 34
        // and at 3 are the same.
        QCOMPARE(h.window->standingsTo()->value(), 34);
        QCOMPARE(TipHarness::rows(h.window->standingsList()), kStandings2024);
        h.window->standingsTo()->setValue(3);
        QCOMPARE(TipHarness::rows(h.window->standingsList()), kStandings2024);
        QCOMPARE(TipHarness::rows(h.window->matchdayPoints()), kMatchdayPoints2024);
        saveShot(*h.window, QStringLiteral("tipprunde-stand"));
        // what the window shows is what torvio-cli prints and Ctrl+C copies
        QCOMPARE(tipp({QStringLiteral("table"), QStringLiteral("--format"), QStringLiteral("tsv")}).out,
                 kStandings2024.join(u'\n') + u'\n');
        // Ctrl+C on the standings list copies the same TSV, with a trailing newline.
        QTest::keyClick(h.window->standingsList(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), kStandings2024.join(u'\n') + u'\n');
        h.window->standingsTo()->setValue(1);
        // Row 0 is the header. With columns Platz, Spieler, Punkte, Exakt, Differenz, Tendenz,
        // Tipps, Clara's 17 points come from 4 exact, 2 difference and 1 tendency: 4×3 + 2×2 + 1×1
        // = 17.
        QCOMPARE(TipHarness::rows(h.window->standingsList()).value(1), QStringLiteral("1\tClara\t17\t4\t2\t1\t9"));
        QCOMPARE(h.window->standingsCaption()->text(), QStringLiteral("Tipprunde 2024.25 nach dem 1. Spieltag"));

        h.window->tabs()->setCurrentIndex(0);
        h.chooseMatchday(2);
        // Empty lines are dropped so the CLI's TSV lines match the rows of the grid, header
        // included.
        const QStringList cli = tipp({QStringLiteral("matchday"), QStringLiteral("2"), QStringLiteral("--format=tsv")})
                                    .out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(TipHarness::rows(h.grid()), cli);
        QCOMPARE(h.window->matchdayCaption()->text(), QStringLiteral("Tipprunde 2024.25, 2. Spieltag am 31.08.2024"));
    }

    // Typing follows results entry: digits and ":" only, the check on
    // Enter, Backspace and Delete; the cursor rests in the tip columns; a
    // tip's points show as soon as it is entered.
    void typedLikeResultsEntry()
    {
        // Two players, so the grid holds Anna's and Bernd's tip columns.
        TipHarness h;
        h.addPlayers({QStringLiteral("Anna"), QStringLiteral("Bernd")});
        h.chooseMatchday(1); // BMG - B04 2:3 first
        // "x" is refused with a Stop message naming the allowed characters. The "2" stays, so ":3"
        // completes "2:3".
        h.type(QStringLiteral("2x"));
        QCOMPARE(h.dialogs.messages(), QStringList{QStringLiteral(" Unerlaubte Eingabe: '0123456789:'  !")});
        QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
        h.type(QStringLiteral(":3"));
        QCOMPARE(h.cell(0, kAnna), QStringLiteral("2:3"));
        // Points appear only once Enter confirms the tip.
        QCOMPARE(h.cell(0, kAnnaPoints), QString());
        h.key(Qt::Key_Return);
        // The exact tip 2:3 on BMG–B04 2:3 earns 3.
        QCOMPARE(h.cell(0, kAnnaPoints), QStringLiteral("3"));
        // Row 9, after the games in rows 0–8, holds the matchday's sum.
        QCOMPARE(h.cell(9, kAnnaPoints), QStringLiteral("3")); // the matchday's points
        // Enter moves the cursor down to the next game.
        QCOMPARE(h.grid()->currentRow(), 1);
        h.type(QStringLiteral("21"));
        h.key(Qt::Key_Return);
        // "21" has no ":", so it is refused. The cell stays empty and the cursor stays in row 1.
        QCOMPARE(h.dialogs.messages().last(), QStringLiteral("Falsches Ergebnis-Format: 21 ! Bitte prüfen ! "));
        QCOMPARE(h.cell(1, kAnna), QString());
        QCOMPARE(h.grid()->currentRow(), 1);
        // Backspace removes the last "0", so "1:0" is checked. The sum of 6 shows that this second
        // tip also earns 3.
        h.type(QStringLiteral("1:00"));
        h.key(Qt::Key_Backspace);
        h.key(Qt::Key_Return);
        QCOMPARE(h.cell(1, kAnna), QStringLiteral("1:0"));
        QCOMPARE(h.cell(9, kAnnaPoints), QStringLiteral("6"));
        // Two steps up lead from row 2 back to the first game, where Delete clears Anna's tip.
        h.key(Qt::Key_Up);
        h.key(Qt::Key_Up);
        h.key(Qt::Key_Delete);
        QCOMPARE(h.cell(0, kAnna), QString());
        // a click on a result or a points cell puts the cursor in the tip beside it
        QTest::mouseClick(h.grid()->viewport(), Qt::LeftButton, {},
                          h.grid()->visualItemRect(h.grid()->item(4, 2)).center());
        // A click on the result column, 2, lands in Anna's tip column.
        QCOMPARE(h.grid()->currentColumn(), kAnna);
        QCOMPARE(h.cell(9, kAnnaPoints), QStringLiteral("3")); // left the deleted tip: points anew
        QTest::mouseClick(h.grid()->viewport(), Qt::LeftButton, {},
                          h.grid()->visualItemRect(h.grid()->item(4, kBernd + 1)).center());
        // A click on Bernd's points column moves the cursor to Bernd's tip column, and the current
        // cell is highlighted yellow.
        QCOMPARE(h.grid()->currentColumn(), kBernd);
        QCOMPARE(h.grid()->item(4, kBernd)->background().color(), QColor(255, 255, 0));
        h.key(Qt::Key_Left); // from player to player, past the points
        QCOMPARE(h.grid()->currentColumn(), kAnna);
        // Left from the first player's column stays there.
        h.key(Qt::Key_Left);
        QCOMPARE(h.grid()->currentColumn(), kAnna);
        h.key(Qt::Key_Right);
        QCOMPARE(h.grid()->currentColumn(), kBernd);
        QVERIFY(h.window->hasChanges());
        QVERIFY(h.onDisk().games().empty()); // nothing written before "Übernehmen"
    }

    // Leaving a matchday or the window with tips not applied asks first:
    // Yes writes the matchday shown, No drops the tips, Cancel stays.
    void leavingAsks_data()
    {
        // Answers are stored as int so QFETCH can read them back and cast them to Dialogs::Answer.
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Dialogs::Answer::Yes);
        QTest::newRow("no") << int(Dialogs::Answer::No);
        QTest::newRow("cancel") << int(Dialogs::Answer::Cancel);
    }
    void leavingAsks()
    {
        QFETCH(int, answer);
        const auto reply = Dialogs::Answer(answer);
        TipHarness h;
        h.addPlayers({QStringLiteral("Anna")});
        h.chooseMatchday(1);
        h.enter({QStringLiteral("2:3")});
        // Queued before the switch that asks.
        h.dialogs.answers.enqueue(reply);
        h.chooseMatchday(2);
        QCOMPARE(h.dialogs.questions(), QStringList{kAsk});
        // Only Cancel stays on matchday 1.
        QCOMPARE(h.window->shownMatchday(), reply == Dialogs::Answer::Cancel ? 1 : 2);
        // Even on Cancel the combo goes back to the matchday shown.
        QCOMPARE(h.window->matchdayChoice()->currentIndex(), h.window->shownMatchday() - 1);
        // Only Yes writes the tip to the file.
        QCOMPARE(h.onDisk().tip(1, QStringLiteral("BMG"), QStringLiteral("B04"), 0),
                 reply == Dialogs::Answer::Yes ? QStringLiteral("2:3") : QString());
        h.chooseMatchday(1);
        // No dropped the tip. Cancel kept it typed in the window, and Yes saved it.
        QCOMPARE(h.cell(0, kAnna), reply == Dialogs::Answer::No ? QString() : QStringLiteral("2:3"));

        // closing: once more the question, Cancel keeps the window open
        h.key(Qt::Key_Delete);
        // A new unapplied tip, so closing asks again.
        h.enter({QStringLiteral("1:0")});
        h.dialogs.answers.enqueue(reply);
        QTest::mouseClick(h.button("cmdBeenden"), Qt::LeftButton);
        // The window stays visible only when the answer is Cancel.
        QCOMPARE(h.window->isVisible(), reply == Dialogs::Answer::Cancel);
        // Questions accumulate, so the second one follows the first.
        QCOMPARE(h.dialogs.questions(), (QStringList{kAsk, kAsk}));
    }

    // Renaming and removing ask first and keep the tips of the others.
    void playersAreRenamedAndRemoved()
    {
        TipHarness h;
        h.addPlayers({QStringLiteral("Anna"), QStringLiteral("Bernd"), QStringLiteral("Clara")});
        h.chooseMatchday(1);
        h.enter({QStringLiteral("1:2")});                 // Anna, first game
        h.grid()->setCurrentCell(0, kBernd);
        // Bernd tips the first two games: 0:2 and 2:0.
        h.enter({QStringLiteral("0:2"), QStringLiteral("2:0")}); // Bernd, two games
        QTest::mouseClick(h.window->applyButton(), Qt::LeftButton);

        // " anna " counts as Anna, with blanks and case ignored, and the message names the stored
        // spelling.
        h.addPlayers({QStringLiteral(" anna ")});
        QCOMPARE(h.dialogs.messages(), QStringList{QStringLiteral(" Den Spieler „Anna“ gibt es schon. ")});

        // Choice 1 picks Bernd. The answer false declines the rename, so the file keeps "Bernd".
        h.dialogs.choices.enqueue(1);
        h.dialogs.inputs.enqueue(QStringLiteral("Bernhard"));
        h.dialogs.answers.enqueue(false);
        QTest::mouseClick(h.button("cmdSpielerUmbenennen"), Qt::LeftButton);
        QCOMPARE(h.dialogs.questions().last(), QStringLiteral(" Soll Bernd in Bernhard umbenannt werden ? Die Tipps bleiben erhalten. "));
        QCOMPARE(h.onDisk().players().at(1), QStringLiteral("Bernd"));
        h.dialogs.choices.enqueue(1);
        h.dialogs.inputs.enqueue(QStringLiteral("Bernhard"));
        h.dialogs.answers.enqueue(true);
        QTest::mouseClick(h.button("cmdSpielerUmbenennen"), Qt::LeftButton);
        QCOMPARE(h.onDisk().players(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bernhard"), QStringLiteral("Clara")}));
        QCOMPARE(h.grid()->horizontalHeaderItem(kBernd)->text(), QStringLiteral("Bernhard"));
        // Bernd's tips stay under the new name.
        QCOMPARE(h.cell(1, kBernd), QStringLiteral("2:0"));

        // Choice 0 picks Anna.
        h.dialogs.choices.enqueue(0);
        h.dialogs.answers.enqueue(true);
        QTest::mouseClick(h.button("cmdSpielerEntfernen"), Qt::LeftButton);
        QCOMPARE(h.dialogs.questions().last(),
                 QStringLiteral(" Soll Anna mit allen Tipps aus der Tipprunde entfernt werden ? Die Tipps der anderen bleiben erhalten. "));
        // No is the default button for removal.
        QVERIFY(!h.dialogs.shown.last().yesPreselected);
        const TipRound round = h.onDisk();
        QCOMPARE(round.players(), (QStringList{QStringLiteral("Bernhard"), QStringLiteral("Clara")}));
        // After Anna's removal, Bernhard is player 0 and still has both tips: BMG–B04 and RBL–BOC.
        QCOMPARE(round.tip(1, QStringLiteral("BMG"), QStringLiteral("B04"), 0), QStringLiteral("0:2"));
        QCOMPARE(round.tip(1, QStringLiteral("RBL"), QStringLiteral("BOC"), 0), QStringLiteral("2:0"));
        // Bernhard moves into Anna's former column, 3.
        QCOMPARE(h.grid()->horizontalHeaderItem(kAnna)->text(), QStringLiteral("Bernhard"));
    }

    // The points follow the results: a result corrected elsewhere (here the
    // file written and announced, as an update or an undo does) shows at
    // once, the typed tips staying; so do the standings and the rule.
    void pointsFollowTheResults()
    {
        TipHarness h;
        h.addPlayers({QStringLiteral("Anna")});
        h.chooseMatchday(1);
        h.enter({QStringLiteral("2:3")});
        QTest::mouseClick(h.window->applyButton(), Qt::LeftButton);
        // Typed into the second game and left unapplied.
        h.enter({QStringLiteral("1:0")}); // typed, not applied
        QCOMPARE(h.cell(0, kAnnaPoints), QStringLiteral("3"));
        // The first game's result is set to 1:2 in a copy of the season, saved, and announced
        // through seasonFileWritten.
        Season season = h.state.season;
        season.setResult(season.homeTeam(1, 1), season.awayTeam(1, 1), QStringLiteral("1:2"));
        QVERIFY(saveSeason(h.state.dataFolder, season).ok());
        seasonFileWritten(h.state, QStringLiteral("Liga2024.25"));
        QCOMPARE(h.cell(0, 2), QStringLiteral("1:2"));
        // The tip 2:3 against 1:2 has the same tendency and the same difference of -1, so it earns
        // 2.
        QCOMPARE(h.cell(0, kAnnaPoints), QStringLiteral("2"));
        QCOMPARE(h.cell(1, kAnna), QStringLiteral("1:0"));
        // The unapplied 1:0 is not counted: 2 points, 0 exact, 1 difference, 0 tendency, 1 tip.
        QCOMPARE(TipHarness::rows(h.window->standingsList()).value(1), QStringLiteral("1\tAnna\t2\t0\t1\t0\t1"));

        auto* rule = h.window->findChild<QComboBox*>(QStringLiteral("cboWertung"));
        // Choosing "4-3-2" is written to the file at once, as the next check shows.
        emit rule->activated(rule->findText(QStringLiteral("4-3-2")));
        QCOMPARE(h.onDisk().rule, TipRule::FourThreeTwo);
        // Under 4-3-2 the difference hit gives 3, and the exact typed 1:0 gives 4.
        QCOMPARE(h.cell(0, kAnnaPoints), QStringLiteral("3"));
        QCOMPARE(h.cell(1, kAnnaPoints), QStringLiteral("4"));
        QCOMPARE(h.cell(1, kAnna), QStringLiteral("1:0"));
    }

    // From the main window: the button opens the round of the loaded season
    // on the next matchday to play; a damaged Tipps file is named and keeps
    // the window closed.
    void openedFromTheMainWindow()
    {
        // A main window on Liga2025.26, a season still in progress.
        MainWindowHarness main(QStringLiteral("Liga2025.26"), {QStringLiteral("Liga2025.26")});
        QVERIFY(main.window->findChild<QMenu*>(QStringLiteral("mnuErgebnisse"))->actions().count() > 0);
        bool found = false;
        for (QAction* a : main.window->findChild<QMenu*>(QStringLiteral("mnuErgebnisse"))->actions())
            found = found || a->text() == QStringLiteral("&Tipprunde");
        QVERIFY(found);
        int shown = 0;
        // The tip window opens modal, so this runs inside its event loop. It records the matchday
        // shown and rejects the window so that trigger() returns. Any other modal widget is closed
        // so the test cannot hang.
        QTimer::singleShot(0, [&shown] {
            auto* window = qobject_cast<TipRoundWindow*>(QApplication::activeModalWidget());
            if (!window) {
                if (QApplication::activeModalWidget())
                    QApplication::activeModalWidget()->close();
                return;
            }
            shown = window->shownMatchday();
            window->reject();
        });
        main.window->findChild<QAction*>(QStringLiteral("mnuTipprunde"))->trigger();
        // The window opens on the matchday after the last one played.
        QCOMPARE(shown, tipOpeningMatchday(main.state.season));
        QCOMPARE(shown, main.state.season.lastPlayedMatchday() + 1);

        QFile damaged(main.dataPath(QStringLiteral("Tipps2025.26")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("Tipprunde\nWertung: 9-9-9\n");
        damaged.close();
        main.window->openTipRound(); // would block if it opened
        QCOMPARE(main.dialogs.messages(),
                 QStringList{QStringLiteral(" Die Tipps-Datei kann nicht gelesen werden:\nTipps2025.26:2: Wertung „9-9-9“ unbekannt: 3-2-1 oder 4-3-2 erwartet ")});
    }
};

// Runs the test slots as a Qt test executable.
QTEST_MAIN(TestTipRound)
#include "tst_tipround.moc"
