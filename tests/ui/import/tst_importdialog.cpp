/*
 * Tests importing a result file from the File menu of the main window. Harness builds a program
 * folder with a 2018/19 season whose results differ from the shipped one and starts the window on
 * it. runImport feeds the file dialog and acts on the modal ImportDialog from inside its event
 * loop. Each test compares the season file's bytes, read with bytesOf, before and after, together
 * with the results in the window's state.
 */
#include "common/Seasons.h"
#include "common/Shots.h"
#include "import/ClubNames.h"
#include "season/SeasonStore.h"
#include "ui/import/ImportDialog.h"
#include "ui/import/ImportTexts.h"
#include "ui/main/MainWindow.h"
#include "support/MainWindowHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace torvio;

namespace {

// Folder of the shipped seasons; when the difference is taken, the season file must equal the one
// here byte for byte.
const QString kShipped = QStringLiteral(TORVIO_DATA "/Daten/");
const QString kSource = QStringLiteral(TORVIO_FIXTURES "/openfootball/2018-19/1-bundesliga.txt");

// The main window on a program folder holding 2018/19 with two results
// missing and one that differs from the result file.
struct Harness : MainWindowHarness
{
    Season changed;

    Harness()
    {
        copyIn({QStringLiteral("alleteams.dat"), ClubNames::fileName()});
        changed = shippedSeason(QStringLiteral("Liga2018.19"));
        // Results 1-2 and 2-1 are emptied so the import finds them new, and 3-4 becomes 9:9 so it
        // differs from the result file; this gives the report's two new results and one
        // difference.
        changed.setResult(1, 2, QString());
        changed.setResult(2, 1, QString());
        changed.setResult(3, 4, QStringLiteral("9:9"));
        saveSeason(DataFolder::inProgramFolder(dir.path()), changed);
        settings->setText(SettingKey::Saison, QStringLiteral("Liga2018.19"));
        start();
    }

    // Finds the import entry by its text inside the menu whose object name is mnuDatei; returns
    // nullptr when no such entry exists.
    QAction* importAction() const
    {
        for (QAction* menu : window->menuBar()->actions()) {
            if (menu->menu() && menu->menu()->objectName() == QLatin1String("mnuDatei")) {
                for (QAction* action : menu->menu()->actions()) {
                    if (action->text() == ImportTexts::menuEntry)
                        return action;
                }
            }
        }
        return nullptr;
    }

    // Chooses the result file and hands the import window to act once it is open.
    void runImport(const std::function<void(ImportDialog&)>& act)
    {
        // The fake file dialog answers with this fixture when the import asks for a file.
        dialogs.files.enqueue(kSource);
        bool opened = false;
        // trigger opens the import window modally and returns only once it closes, so this zero
        // timer runs inside that window's event loop, where the window is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ImportDialog*>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (dialog)
                act(*dialog);
        });
        QAction* action = importAction();
        QVERIFY(action);
        action->trigger();
        // opened stays false when the menu entry brought up no import window.
        QVERIFY(opened);
    }

    // Path of the season file as the window's data folder finds it.
    QString seasonFile() const { return state.dataFolder.find(QStringLiteral("Liga2018.19")); }
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestImportDialog : public QObject
{
    Q_OBJECT
private slots:
    // The report lists the new results and the difference; "Schreiben"
    // writes the new results at once, and the difference only where its box
    // is ticked (Space); then the window shows the imported season.
    void chooseDifferencesAndWrite_data()
    {
        QTest::addColumn<bool>("take");
        QTest::newRow("difference taken") << true;
        QTest::newRow("difference kept") << false;
    }
    void chooseDifferencesAndWrite()
    {
        QFETCH(bool, take);
        Harness h;
        QCOMPARE(h.state.season.result(3, 4), QStringLiteral("9:9"));
        h.runImport([take](ImportDialog& dialog) {
            const QString report = dialog.report()->toPlainText();
            QVERIFY(report.contains(
                QStringLiteral("2 Ergebnisse und 0 Spieltagsdaten neu, 1 Abweichung")));
            QCOMPARE(dialog.differenceList()->count(), 1);
            QVERIFY(dialog.differenceList()->item(0)->text().contains(
                QStringLiteral("in der Saisondatei 9:9, in der Importdatei")));
            // A difference starts unticked, so it is not taken unless the user ticks it.
            QCOMPARE(dialog.differenceList()->item(0)->checkState(), Qt::Unchecked);
            QVERIFY(dialog.writeButton()->isEnabled());
            if (take) {
                dialog.differenceList()->setFocus();
                dialog.differenceList()->setCurrentRow(0);
                // Focus and the current row are set first, so the Space key ticks item 0.
                QTest::keyClick(dialog.differenceList(), Qt::Key_Space);
                QCOMPARE(dialog.differenceList()->item(0)->checkState(), Qt::Checked);
                QVERIFY(dialog.report()->toPlainText().contains(QStringLiteral("→ übernommen")));
                saveShot(dialog, QStringLiteral("import-dialog"));
            }
            QTest::mouseClick(dialog.writeButton(), Qt::LeftButton);
        });
        const Season shipped = shippedSeason(QStringLiteral("Liga2018.19"));
        if (take)
            QCOMPARE(bytesOf(h.seasonFile()), bytesOf(kShipped + QStringLiteral("Liga2018.19")));
        QCOMPARE(h.state.season.result(3, 4), take ? shipped.result(3, 4) : QStringLiteral("9:9"));
        QCOMPARE(h.state.season.result(1, 2), shipped.result(1, 2));
        // After the write the window shows matchday 34.
        QCOMPARE(h.state.shownMatchday, 34);
        QVERIFY(h.dialogs.shown.size() == 1); // the file dialog only
    }

    // Cancelling writes nothing.
    void cancelWritesNothing()
    {
        Harness h;
        const QByteArray before = bytesOf(h.seasonFile());
        // Escape closes the import window without writing.
        h.runImport([](ImportDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QCOMPARE(bytesOf(h.seasonFile()), before);
        // The window's season still lacks the result the harness emptied.
        QCOMPARE(h.state.season.result(1, 2), QString());
    }

    // A file that cannot be imported is reported and opens no window; a
    // club nobody knows is asked about first, and cancelling that question
    // writes nothing either.
    void faultIsReported_data()
    {
        QTest::addColumn<QByteArray>("club");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a club not in the season")
            << QByteArray("Holstein Kiel") << QStringLiteral("message")
            << QStringLiteral(":4: „Holstein Kiel“ (KSV) spielt nicht in der Saison 2018.19");
        QTest::newRow("a club nobody knows")
            << QByteArray("Real Madrid") << QStringLiteral("choose")
            << QStringLiteral("„Real Madrid“ steht weder im Vereinsregister noch in der "
                              "Namenstabelle vereinsnamen.dat.");
    }
    void faultIsReported()
    {
        QFETCH(QByteArray, club);
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        Harness h;
        const QByteArray before = bytesOf(h.seasonFile());
        const QString bad = h.dir.filePath(QStringLiteral("bad.txt"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The match is on the file's fourth line, which the message's :4: points at; the club's
        // name is inserted as the row's raw bytes.
        file.write("= Bundesliga 2018/19\n\xc2\xbb Matchday 1\n  Fri Aug/24 2018\n"
                   "    Bayern M\xc3\xbcnchen  v " + club + "  1-0\n");
        file.close();
        h.dialogs.files.enqueue(bad);
        h.importAction()->trigger();
        // Two dialogs are expected: the file dialog, then either the message or the question about
        // the club.
        QCOMPARE(h.dialogs.shown.size(), 2);
        QCOMPARE(h.dialogs.shown.last().kind, kind);
        if (kind == QLatin1String("message"))
            QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
        QVERIFY2(h.dialogs.shown.last().text.contains(expected),
                 qPrintable(h.dialogs.shown.last().text));
        // In both rows the season file keeps its bytes.
        QCOMPARE(bytesOf(h.seasonFile()), before);
    }
};

QTEST_MAIN(TestImportDialog)
#include "tst_importdialog.moc"
