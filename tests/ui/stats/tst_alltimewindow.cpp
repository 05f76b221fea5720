/*
 * Tests the all-time statistics window through its widgets: the catalogue and season range,
 * computing by keyboard, favourite ordering and marking, the team chooser kinds, messages for
 * missing season files, printing to PDF and proportional resizing. Each slot gets a freshly opened
 * window from init and loses it in cleanup, so no slot depends on another. Dialogs are scripted
 * through m_context->dialogs: answers and file names are queued before the action that asks for
 * them, and the messages shown are read afterwards. Widgets are found by their object names, so
 * renaming one in the window breaks the lookup here.
 */
#include "AllTimeWindowTest.h"
#include "common/Shots.h"

#include "stats/alltime/Archive.h"
#include "ui/common/ProportionalResize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace torvio;

class TestAllTimeWindow : public AllTimeWindowTest
{
    Q_OBJECT

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void catalogueAndRange()
    {
        QTreeWidget* catalogue = list("lvStatArt");
        QCOMPARE(catalogue->topLevelItemCount(), 49);
        // The trailing spaces are part of the expected text, so the catalogue's padding is checked
        // exactly.
        QCOMPARE(catalogue->topLevelItem(0)->text(0), QStringLiteral("Längste Siegesserien      "));
        QCOMPARE(m_window->lastYear(), 2025);
        auto* box = m_window->findChild<QCheckBox*>(QStringLiteral("chkAktSais"));
        // The click at x=8, half-way down, lands on the indicator and not the caption. Clearing
        // the box leaves out the current season, so lastYear drops by one, from 2025 to 2024.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(!box->isChecked());
        QCOMPARE(m_window->lastYear(), 2024);
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblaktsais"))->text(),
                 QStringLiteral("2024"));

        clickItem(catalogue, 0);
        QVERIFY(list("lvAuswertung")->topLevelItemCount() > 1);
        // The result header carries the same padded title as the catalogue entry, with a number in
        // front of it.
        QCOMPARE(list("lvAuswertung")->headerItem()->text(1),
                 QStringLiteral("5551 Längste Siegesserien      "));
    }

    // Up and Down choose a kind in the catalogue, Enter or Space computes it;
    // Return anywhere else prints nothing.
    void catalogueByKeyboard_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("key");
        // The position reached is downs - ups + 1, counted from 1: Return gives 3 - 1 + 1 = 3,
        // Enter 23 + 1 = 24 and Space 37 - 1 + 1 = 37.
        QTest::newRow("Return") << 3 << 1 << int(Qt::Key_Return);
        QTest::newRow("Enter") << 23 << 0 << int(Qt::Key_Enter);
        QTest::newRow("Space") << 37 << 1 << int(Qt::Key_Space);
    }
    void catalogueByKeyboard()
    {
        QFETCH(int, downs);
        QFETCH(int, ups);
        QFETCH(int, key);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTreeWidget* catalogue = list("lvStatArt");
        QTreeWidget* result = list("lvAuswertung");
        // The catalogue must already hold the focus after activation; otherwise the keys sent next
        // would not match what a user's keys reach.
        QCOMPARE(m_window->focusWidget(), catalogue);
        catalogue->setCurrentItem(catalogue->topLevelItem(0));
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(catalogue, Qt::Key_Down);
        for (int i = 0; i < ups; ++i)
            QTest::keyClick(catalogue, Qt::Key_Up);
        const int position = downs - ups + 1;
        QCOMPARE(catalogue->indexOfTopLevelItem(catalogue->currentItem()) + 1, position);
        // Moving the cursor alone must compute nothing; only the key clicked next may fill the
        // list.
        QCOMPARE(result->topLevelItemCount(), 0);
        QTest::keyClick(catalogue, Qt::Key(key));
        QVERIFY(result->topLevelItemCount() > 1);
        const QString header = result->headerItem()->text(1);
        // Computing the same position again leaves the header unchanged only if the key computed
        // the kind under the cursor and not some other kind.
        m_window->chooseKind(position); // the kind under the cursor, as a click computes it
        QCOMPARE(result->headerItem()->text(1), header);
        result->setFocus();
        // Return on the result list and on the check box must open no dialog and must not close
        // the window.
        QTest::keyClick(result, Qt::Key_Return);
        QTest::keyClick(m_window->findChild<QCheckBox*>(QStringLiteral("chkAktSais")),
                        Qt::Key_Return);
        QVERIFY(m_context->dialogs.shown.isEmpty());
        QVERIFY(m_window->isVisible());
        // printing stays on its button and Alt+D
        QCOMPARE(child<QPushButton>("cmdDruck")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_D));
    }

    // The favourite list in German alphabetical order: capitals do not push
    // a club out of its place.
    void favouritesInGermanOrder_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("case") << "Karlsruher SC" << "KFC Uerdingen 05";
        QTest::newRow("capitals") << "Tennis Borussia Berlin" << "TSV 1860 München";
    }
    void favouritesInGermanOrder()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        auto* combo = m_window->findChild<QComboBox*>(QStringLiteral("cboLiebMann"));
        QVERIFY(combo->findText(before) >= 0);
        QVERIFY(combo->findText(after) >= 0);
        QVERIFY(combo->findText(before) < combo->findText(after));
        // No favourite is chosen when the window opens.
        QCOMPARE(combo->currentIndex(), -1);
    }

    // The eternal table: title first and red, the favourite's line marked.
    void eternalTableWithFavourite()
    {
        auto* combo = m_window->findChild<QComboBox*>(QStringLiteral("cboLiebMann"));
        auto* mark = m_window->findChild<QCheckBox*>(QStringLiteral("chkLiebMann"));
        mark->setChecked(true);
        clickItem(list("lvStatArt"), 36);
        QVERIFY(!mark->isChecked()); // no club chosen: the marking is off
        // QString's <= compares code units, so this checks only that the first two entries are not
        // in reverse order.
        QCOMPARE(combo->itemText(0) <= combo->itemText(1), true);

        combo->setCurrentIndex(combo->findText(QStringLiteral("Hamburger SV")));
        mark->setChecked(true);
        clickItem(list("lvStatArt"), 36);
        QTreeWidget* result = list("lvAuswertung");
        QCOMPARE(result->headerItem()->text(1), QStringLiteral("5587 Ewige Tabelle"));
        QVERIFY(result->isColumnHidden(0));
        // The title row is drawn in pure red.
        QCOMPARE(result->topLevelItem(0)->foreground(1).color(), QColor(255, 0, 0));
        // Finds the first row naming the club, or -1. Requiring hsv > 0 also rules out the title
        // row at index 0.
        const int hsv = [&] {
            for (int i = 0; i < result->topLevelItemCount(); ++i)
                if (result->topLevelItem(i)->text(1).contains(QStringLiteral("Hamburger SV")))
                    return i;
            return -1;
        }();
        QVERIFY(hsv > 0);
        // The favourite's line gets its own colour, different from the title's red.
        QCOMPARE(result->topLevelItem(hsv)->foreground(1).color(), QColor(193, 56, 36));
        // A fixed-pitch typewriter font keeps the padded columns of the text lines aligned.
        QVERIFY(result->font().fixedPitch());
        QCOMPARE(result->font().styleHint(), QFont::TypeWriter);
        QVERIFY(m_context->dialogs.messages().isEmpty());
        saveShot(*m_window, QStringLiteral("alltime-eternal-table"));
    }

    // Kind 38: the team chooser over the catalogue, a club, Start.
    void placementsThroughChooser()
    {
        // Catalogue rows count from 0 and kinds from 1, so row 37 is kind 38.
        clickItem(list("lvStatArt"), 37);
        auto* chooser = m_window->findChild<QGroupBox*>(QStringLiteral("fraAlleTeams"));
        QVERIFY(chooser->isVisible());
        QVERIFY(!m_window->findChild<QGroupBox*>(QStringLiteral("fraPaarung"))->isVisible());
        QTreeWidget* teams = list("lvAlleTeams");
        // rowOf finds the chooser row whose column 0 reads "MSV".
        clickItem(teams, rowOf(teams, 0, QStringLiteral("MSV")));
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdStart")),
                          Qt::LeftButton);
        QTreeWidget* result = list("lvAuswertung");
        QCOMPARE(result->headerItem()->text(1),
                 QStringLiteral("5588 Platzierungen einer Mannschaft"));
        // Only the first 41 characters are compared: the season, the place and the club name.
        QCOMPARE(result->topLevelItem(0)->text(1).left(41),
                 QStringLiteral("Saison 1963.64:   2. Platz  MSV Duisburg "));
        saveShot(*m_window, QStringLiteral("alltime-placements"));
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdAbbruch")),
                          Qt::LeftButton);
        // Cancel hides the chooser again.
        QVERIFY(!chooser->isVisible());

        // Kind 39 with the label showing the chosen club.
        clickItem(list("lvStatArt"), 38);
        clickItem(teams, rowOf(teams, 0, QStringLiteral("FCB")));
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblHeim"))->text(),
                 QStringLiteral("FC Bayern München"));
        // Space on the Start button computes, just as a click does.
        QTest::keyClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdStart")),
                        Qt::Key_Space);
        QCOMPARE(
            result->headerItem()->text(1),
            QStringLiteral("Bilanz einer Mannschaft nach Gegnern     ~~ FC Bayern München ~~ "));
        QCOMPARE(result->topLevelItem(0)->foreground(1).color(), QColor(255, 0, 0));
        saveShot(*m_window, QStringLiteral("alltime-record-by-opponent"));
    }

    // A season file that cannot be read: its message, and the list all the same.
    void missingSeasonMessage()
    {
        m_window->setToday(QDate(2027, 9, 1)); // 2026/27 and 2027/28 have no file
        clickItem(list("lvStatArt"), 22);
        // Each missing season gives exactly one message, in season order, 2026 before 2027.
        QCOMPARE(m_context->dialogs.messages(), QStringList({alltime::seasonMissingMessage(2026),
                                                             alltime::seasonMissingMessage(2027)}));
        // The list is still computed from the seasons that have files.
        QCOMPARE(list("lvAuswertung")->topLevelItemCount(), 64);
        saveShot(*m_window, QStringLiteral("alltime-champions"));
    }

    // In September, before the new season has a file: with the box set the
    // missing file gives its message once, with the box cleared nothing is
    // missing; both evaluate the latest season on file, not yet complete.
    void seasonRange_data()
    {
        QTest::addColumn<bool>("includeCurrent");
        QTest::newRow("box set") << true;
        QTest::newRow("box cleared") << false;
    }
    void seasonRange()
    {
        QFETCH(bool, includeCurrent);
        // On 1 September 2026 the 2026/27 season has no file yet, while 2025/26 is the latest on
        // file.
        m_window->setToday(QDate(2026, 9, 1));
        auto* box = child<QCheckBox>("chkAktSais");
        if (!includeCurrent)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(box->isChecked(), includeCurrent);
        clickItem(list("lvStatArt"), 22); // all champions
        // Only a set box reaches for the 2026 file, so only then is a message expected.
        const QStringList expected =
            includeCurrent ? QStringList{alltime::seasonMissingMessage(2026)} : QStringList{};
        QCOMPARE(m_context->dialogs.messages(), expected);
        QTreeWidget* result = list("lvAuswertung");
        QString latest;
        // If several rows match, the loop keeps the last one.
        for (int i = 0; i < result->topLevelItemCount(); ++i)
            if (result->topLevelItem(i)->text(1).startsWith(QStringLiteral(" 2025.26 (laufend): ")))
                latest = result->topLevelItem(i)->text(1);
        QVERIFY(latest.contains(QStringLiteral(" 31 "))); // games played of 34
    }

    void printsToPdf()
    {
        clickItem(list("lvStatArt"), 22);
        const QString pdf = m_context->dir.filePath(QStringLiteral("liste.pdf"));
        // One answer, one file name and one PDF name are queued before the click, because the
        // print path takes its dialog results from these queues while the click runs.
        m_context->dialogs.answers.enqueue(true);
        m_context->dialogs.files.enqueue(pdf);
        m_context->dialogs.pdfFiles.enqueue(pdf);
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdDruck")),
                          Qt::LeftButton);
        // A PDF with content shows that printing reached the file and did not stop at a dialog.
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // Doubling the width doubles widths and left edges, heights stay.
    void proportionalResize()
    {
        const QStringList names = {QStringLiteral("Frame1"), QStringLiteral("Frame2"),
                                   QStringLiteral("lvAuswertung"), QStringLiteral("cmdBeenden")};
        QList<QRect> before;
        for (const QString& name : names)
            before << m_window->findChild<QWidget*>(name)->geometry();
        m_window->resize(m_window->width() * 2, m_window->height());
        QCoreApplication::processEvents();
        for (int i = 0; i < names.size(); ++i) {
            const QRect after = m_window->findChild<QWidget*>(names[i])->geometry();
            // A tolerance of 2 pixels allows for rounding when the scaled geometry is converted
            // back to integers.
            QVERIFY2(qAbs(after.width() - 2 * before[i].width()) <= 2, qPrintable(names[i]));
            QVERIFY2(qAbs(after.x() - 2 * before[i].x()) <= 2, qPrintable(names[i]));
            // Only the width changed, so the heights must stay exactly the same.
            QCOMPARE(after.height(), before[i].height());
        }
        saveShot(*m_window, QStringLiteral("alltime-wide"));
    }

    // Two windows resized in turn each keep their own proportions.
    void resizeKeepsEachWindowsProportions()
    {
        QWidget first, second;
        for (QWidget* w : {&first, &second}) {
            auto* child = new QWidget(w);
            child->setObjectName(QStringLiteral("child"));
            w->resize(200, 100);
            // The ProportionalResize is attached after the window gets its 200×100 size, so that
            // size is the reference it starts from.
            new ProportionalResize(w);
        }
        first.findChild<QWidget*>()->setGeometry(20, 10, 100, 50);
        second.findChild<QWidget*>()->setGeometry(0, 0, 50, 25);
        first.show();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        // The first window goes from 200 to 400 and then to 100 wide, while the second is resized
        // in between; the results show that each window keeps its own reference.
        first.resize(400, 200);
        second.resize(100, 50);
        first.resize(100, 50);
        QCoreApplication::processEvents();
        // At scale 0.5, (20,10,100,50) becomes (10,5,50,25). Passing through 400 leaves no error
        // behind.
        QCOMPARE(first.findChild<QWidget*>()->geometry(), QRect(10, 5, 50, 25));
        // At scale 0.5 the height 25 becomes 12.5, and the expected 13 shows that the half is
        // rounded up.
        QCOMPARE(second.findChild<QWidget*>()->geometry(), QRect(0, 0, 25, 13));
    }
};

QTEST_MAIN(TestAllTimeWindow)
#include "tst_alltimewindow.moc"
