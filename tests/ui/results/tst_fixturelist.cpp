/*
 * Drives the fixture-list window over a shipped season with HSV as favourite. Each test builds a
 * fresh Harness that shows the window, clicks its buttons by object name, and reads back the text
 * view's lines, point sizes and colours. Options chosen on the window show only after the rebuild
 * button is pressed. The font buttons act on the selection, or on the whole text when nothing is
 * selected. Saving goes through the scripted dialogs and is checked on the bytes written to the
 * temporary folder.
 */
#include "common/Seasons.h"
#include "common/UiContext.h"
#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "support/ReplaceQuestion.h"
#include "ui/results/FixtureListWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/Shots.h"
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <memory>
#include <set>

using namespace torvio;

namespace {

// One Harness per test. The season and its favourite are set before the window is built, so the
// very first rendering already marks the favourite.
struct Harness : UiContext
{
    std::unique_ptr<FixtureListWindow> window;

    Harness()
    {
        state.season = shippedSeason(QStringLiteral("Liga2009.10"));
        state.season.favouriteShort = QStringLiteral("HSV");
        window = std::make_unique<FixtureListWindow>(state, *settings, dialogs);
        window->show();
    }
    // Splits the whole plain text at line feeds, so index 2 is the listing's third line, whatever
    // its font or colour.
    QStringList lines() const { return window->text()->toPlainText().split(QLatin1Char('\n')); }
    // Collects the distinct point size of every fragment in every block. Because it is a set, a
    // text all in one size compares equal to a one-element set.
    std::set<double> sizes() const
    {
        std::set<double> out;
        for (QTextBlock b = window->text()->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                out.insert(it.fragment().charFormat().font().pointSizeF());
        return out;
    }
    // Clicks a button found among the window's children by its object name.
    void click(const char* name) const
    {
        QTest::mouseClick(window->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    // An absent or unreadable file yields the bytes missing rather than nothing, so a failed check
    // shows a readable value.
    QByteArray read(const QString& name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }
};

} // namespace

class TestFixtureList : public QObject
{
    Q_OBJECT
private slots:
    void choicesTakeEffectOnRebuild()
    {
        Harness h;
        saveShot(*h.window, QStringLiteral("fixtures"));
        QCOMPARE(h.lines().at(2), QStringLiteral("Spielplan komplett"));
        h.window->option(1)->click();
        h.window->longNames()->setChecked(false);
        QCOMPARE(h.lines().at(2), QStringLiteral("Spielplan komplett"));
        h.click("cmdNeueAusgabe");
        QCOMPARE(h.lines().at(2), QStringLiteral("Spielplan Hinrunde"));
        QCOMPARE(h.lines().at(6), QStringLiteral("WOB   - VFB    2:0"));
        // QCOMPARE on doubles is fuzzy, so the first block's left margin need only match 200/15
        // within rounding.
        QCOMPARE(h.window->text()->document()->begin().blockFormat().leftMargin(), 200.0 / 15.0);
    }

    // The first build mixes 12, 16 and 18 point. Each cmdGrosserFont press with nothing selected
    // sets the whole text to one size: 11 on the first press, then 12.
    void sizeSteps()
    {
        Harness h;
        QCOMPARE(h.sizes(), (std::set<double>{12, 16, 18}));
        h.click("cmdGrosserFont");
        QCOMPARE(h.sizes(), std::set<double>{11});
        h.click("cmdGrosserFont");
        QCOMPARE(h.sizes(), std::set<double>{12});
        // a selection of one 12-point line becomes 11 point
        QTextCursor line(h.window->text()->document()->findBlockByNumber(6));
        // LineUnderCursor selects block 6 alone, so only that line drops to 11 while the rest
        // stays at 12.
        line.select(QTextCursor::LineUnderCursor);
        h.window->text()->setTextCursor(line);
        h.click("cmdKleinerFont");
        QCOMPARE(h.sizes(), (std::set<double>{11, 12}));
        // never below one point
        h.window->text()->setTextCursor(QTextCursor(h.window->text()->document()));
        // Fifteen presses with a collapsed cursor act on the whole text, starting from 11 and 12
        // point, and end with every fragment at 1 point.
        for (int i = 0; i < 15; ++i)
            h.click("cmdKleinerFont");
        QCOMPARE(h.sizes(), std::set<double>{1});
    }

    // Counts fragments whose whole text is the favourite's long name and checks that each is dark
    // red. The count of 34 is one per matchday of the 18-club season.
    void favouriteInDarkRed()
    {
        Harness h;
        int marked = 0;
        for (QTextBlock b = h.window->text()->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text() == QStringLiteral("Hamburger SV")) {
                    QCOMPARE(it.fragment().charFormat().foreground().color(), QColor(192, 0, 0));
                    ++marked;
                }
        QCOMPARE(marked, 34);
    }

    // A long name stands cut to 20 characters in the list: the cut name is marked.
    void longFavouriteMarkedAsShown()
    {
        Harness h;
        // The favourite changes after the Harness has built its window, so a second window is
        // built to render with BMG. Assigning to the unique_ptr destroys the first one.
        h.state.season.favouriteShort = QStringLiteral("BMG");
        h.window = std::make_unique<FixtureListWindow>(h.state, *h.settings, h.dialogs);
        int marked = 0;
        for (QTextBlock b = h.window->text()->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text() == QStringLiteral("Borussia Mönchengla…")) {
                    QCOMPARE(it.fragment().charFormat().foreground().color(), QColor(192, 0, 0));
                    ++marked;
                }
        QCOMPARE(marked, 34);
    }

    // Each row gives the name typed into the save dialog, the file that must appear, and its first
    // bytes. An upper-case .RTF is written as typed, while an unknown extension gets .rtf
    // appended.
    void savingByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("rich text") << "plan.rtf" << "plan.rtf" << QByteArray("{\\rtf1");
        QTest::newRow("plain text") << "plan.txt" << "plan.txt" << QByteArray("1. FU\xdf" "BALL-BUNDESLIGA\r\nSAISON 2009.10\r\n");
        QTest::newRow("upper-case extension") << "plan.RTF" << "plan.RTF" << QByteArray("{\\rtf1");
        QTest::newRow("neither: the chosen filter's extension is added")
            << "plan.doc" << "plan.doc.rtf" << QByteArray("{\\rtf1");
    }
    void savingByExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QByteArray, starts);
        Harness h;
        // The scripted dialog answers the save dialog with this path. On the second click below
        // the queue is empty, which counts as cancel.
        h.dialogs.files.enqueue(h.dir.filePath(name));
        h.click("cmdSavePlan");
        QCOMPARE(h.dialogs.shown.first().text, QStringLiteral(" Spielplan speichern "));
        // The name offered in the save dialog ends in a default made from the season, with the dot
        // between the years turned into a dash.
        QVERIFY(h.dialogs.lastFolder.endsWith(QStringLiteral("/Spielplan2009-10.rtf")));
        const QByteArray bytes = h.read(written);
        QVERIFY(bytes.startsWith(starts));
        // Plain text must end with an empty CRLF line and never contain a doubled CR, which
        // converting line ends twice would produce.
        if (written.endsWith(QLatin1String(".txt")))
            QVERIFY(bytes.endsWith("\r\n\r\n") && !bytes.contains("\r\r"));
        if (written.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive)) {
            // Rich text ends in a closing brace and CRLF, carries the favourite's name, and has a
            // colour-table entry with the same 192,0,0 as the view's dark red.
            QVERIFY(bytes.endsWith("}\r\n") && bytes.contains("Hamburger SV") && bytes.contains("\\red192\\green0\\blue0"));
            // the font table keeps the columns in any word processor
            QVERIFY2(bytes.contains("\\fmodern\\fprq1\\fcharset0 Courier New;}"), bytes.left(300).constData());
            // RTF's fnil family means the family is unknown, so it must not appear in place of the
            // modern, fixed-pitch entry.
            QVERIFY(!bytes.contains("\\fnil"));
        }
        // Neither the save nor the cancelled second save may show a message.
        QCOMPARE(h.dialogs.messages().size(), 0);
        h.click("cmdSavePlan"); // cancelled: nothing written, no further message
        QCOMPARE(h.dialogs.messages().size(), 0);
    }

    void asksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("typed without extension") << "plan" << "plan.rtf";
        QTest::newRow("typed with extension") << "plan.txt" << "plan.txt";
    }
    // The helper gets both the typed path and the path actually written. A name without an
    // extension is stored as plan.rtf, so the replace question must concern that file.
    void asksBeforeReplacing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Harness h;
        checkAsksBeforeReplacing(h.dialogs, h.dir.filePath(typed), h.dir.filePath(written),
                                 [&h] { h.click("cmdSavePlan"); });
    }
};

QTEST_MAIN(TestFixtureList)
#include "tst_fixturelist.moc"
