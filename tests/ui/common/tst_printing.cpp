/*
 * Clicks the print button of four windows without a printer and checks the outcome. A path in a
 * folder that does not exist must give exactly one stop-icon failure message naming the target and
 * leave no file. A valid path must give no message and a file beginning with %PDF. printFrom opens
 * the chosen window over the main window and clicks its button after forgetting earlier dialogs.
 * Scripted dialogs feed the answers: windows that offer a PDF get a question answer plus a file
 * name, and the others take their path from the pdfFiles queue. A second test passes the same
 * print action to checkAsksBeforeReplacing.
 */
#include "support/MainWindowHarness.h"
#include "support/ReplaceQuestion.h"
#include "ui/common/Printing.h"
#include "ui/editor/SeasonEditor.h"
#include "ui/results/ResultsWindow.h"
#include "ui/stats/AllTimeWindow.h"

#include <QFileInfo>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace torvio;

namespace {

// The four windows whose print buttons these tests reach.
enum class Window { Plan, Notes, CrossTable, AllTime };

// The windows that print, each opened over the main window on 2009/10, and
// a click on its print button; what the windows said before it is
// forgotten.
void printFrom(Window which, MainWindowHarness& h)
{
    // Clearing shown before the click leaves only the dialogs of the print itself for the checks.
    auto clickPrint = [&h](QWidget& window, const char* name) {
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY(button);
        h.dialogs.shown.clear();
        QTest::mouseClick(button, Qt::LeftButton);
    };
    switch (which) {
    case Window::Plan:
        // The plan's print button sits on the main window's Plan tab, so that tab is made current
        // first.
        h.window->tabs()->setCurrentIndex(int(MainTab::Plan));
        clickPrint(*h.window, "cmdDrucken");
        break;
    case Window::Notes: {
        // The editor, results and all-time windows are locals parented to the main window; they
        // are gone once printFrom returns, so only what the click did remains to check.
        SeasonEditor editor(h.state, *h.settings, h.dialogs, SeasonEditor::Notes, h.window.get());
        editor.show();
        clickPrint(editor, "cmdDruck");
        break;
    }
    case Window::CrossTable: {
        ResultsWindow results(h.state, *h.settings, h.dialogs, ResultsWindow::CrossTable, h.window.get());
        results.show();
        clickPrint(results, "cmdDruck");
        break;
    }
    case Window::AllTime: {
        AllTimeWindow allTime(h.state, *h.settings, h.dialogs, h.window.get());
        allTime.show();
        clickPrint(allTime, "cmdDruck");
        break;
    }
    }
}

} // namespace

// Every window that prints says so when nothing could be printed, and
// where it offers a PDF file for want of a printer, the file gets ".pdf".
class TestPrinting : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowReportsWhatItCouldNotPrint_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<bool>("offersPdf"); // with no printer: a question and a file name
        QTest::addColumn<QString>("chosen"); // in the data folder's parent
        QTest::addColumn<QString>("written"); // empty: nothing may be written
        // Rows whose path lies under nix, a folder not made in the temporary directory, expect the
        // write to fail and nothing to be written.
        QTest::newRow("plan, no folder") << Window::Plan << false << "nix/plan.pdf" << "";
        QTest::newRow("plan") << Window::Plan << false << "plan.pdf" << "plan.pdf";
        QTest::newRow("notes, no folder") << Window::Notes << false << "nix/notes.pdf" << "";
        QTest::newRow("notes") << Window::Notes << false << "notes.pdf" << "notes.pdf";
        QTest::newRow("cross table, no folder") << Window::CrossTable << true << "nix/cross" << "";
        // Windows that offer a PDF add the extension to a name typed without one, so cross is
        // written as cross.pdf.
        QTest::newRow("cross table, .pdf added") << Window::CrossTable << true << "cross" << "cross.pdf";
        QTest::newRow("all-time list, no folder") << Window::AllTime << true << "nix/list" << "";
        QTest::newRow("all-time list, .pdf added") << Window::AllTime << true << "list" << "list.pdf";
    }
    void everyWindowReportsWhatItCouldNotPrint()
    {
        QFETCH(Window, window);
        QFETCH(bool, offersPdf);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        // With a printer installed these windows ask nothing, so their rows skip; plan and notes
        // rows still run.
        if (offersPdf && !QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed: no PDF file is offered");
        MainWindowHarness h(QStringLiteral("Liga2009.10"),
                            {QStringLiteral("Liga2009.10"), QStringLiteral("alleteams.dat")});
        const QString path = h.dir.filePath(chosen);
        if (offersPdf) {
            // One Yes to the question, then the file name from the files queue.
            h.dialogs.answers.enqueue(true);
            h.dialogs.files.enqueue(path);
        } else {
            h.dialogs.pdfFiles.enqueue(path);
        }
        printFrom(window, h);

        if (written.isEmpty()) {
            // The expected failure message names the path the window tried to write, so nix/cross
            // becomes nix/cross.pdf there.
            const QString target = offersPdf ? path + QStringLiteral(".pdf") : path;
            QCOMPARE(h.dialogs.messages(), QStringList{PrintService::pdfFailedMessage(target)});
            QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
            QVERIFY(!QFileInfo::exists(target));
        } else {
            // Any unexpected message is shown in the failure text, joined by '|'.
            QVERIFY2(h.dialogs.messages().isEmpty(), qPrintable(h.dialogs.messages().join(QLatin1Char('|'))));
            QFile pdf(h.dir.filePath(written));
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            // Only the first four bytes, the PDF signature, are checked.
            QCOMPARE(pdf.read(4), QByteArray("%PDF"));
        }
    }

    // The PDF file written for want of a printer replaces no file unasked.
    void pdfFileAsksBeforeReplacing_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("cross table, typed without extension") << Window::CrossTable << "cross" << "cross.pdf";
        // An extension typed in any case is kept as typed: cross.PDF gets no second .pdf.
        QTest::newRow("cross table, typed with extension") << Window::CrossTable << "cross.PDF" << "cross.PDF";
        QTest::newRow("all-time list, typed without extension") << Window::AllTime << "list" << "list.pdf";
        QTest::newRow("all-time list, typed with extension") << Window::AllTime << "list.pdf" << "list.pdf";
    }
    void pdfFileAsksBeforeReplacing()
    {
        QFETCH(Window, window);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed: no PDF file is offered");
        MainWindowHarness h(QStringLiteral("Liga2009.10"),
                            {QStringLiteral("Liga2009.10"), QStringLiteral("alleteams.dat")});
        // The helper gets the typed path, the path expected on disk and the action that starts
        // printing.
        checkAsksBeforeReplacing(h.dialogs, h.dir.filePath(typed), h.dir.filePath(written),
                                 [&] { printFrom(window, h); }, 1);
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
