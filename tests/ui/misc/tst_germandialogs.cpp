/*
 * Checks that Qt's standard dialogs and the program's own file-dialog helpers show German texts,
 * German date and size formats and the program's help topic. initTestCase sets up the language
 * once and keeps in m_german whether Qt's German translations loaded; tests that compare
 * translated button labels skip through SKIP_WITHOUT_GERMAN when they did not. The open and save
 * tests build real non-native QFileDialogs, find Qt's internal list and name widgets by object
 * name and read the file model's columns. The naming tests call withFilterExtension,
 * ScriptedDialogs and existingInAnyCase directly with made-up paths.
 */
#include "common/Shots.h"
#include "ui/common/Dialogs.h"
#include "ui/common/GermanLanguage.h"
#include "ui/common/HelpKey.h"
#include "ui/common/OpenDialog.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeView>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

using namespace torvio;

// Qt's German texts come from a distribution package; without it the
// program shows Qt's English texts and these checks cannot run.
#define SKIP_WITHOUT_GERMAN()                                                                      \
    if (!m_german)                                                                                 \
    QSKIP(qPrintable(QStringLiteral("Qt's German translations (qtbase_de.qm, package "             \
                                    "qt6-translations-l10n) are not installed in ") +              \
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))

namespace {
// Removes every '&' mnemonic marker, so "&Ja" compares as "Ja"; the parameter is taken by value,
// so the removal changes this copy and not the caller's string.
QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

QStringList buttonTexts(const QWidget& dialog)
{
    // Gathers the label of every button anywhere under the dialog, in plain form; callers only
    // test whether a label is present, so the order does not matter.
    QStringList texts;
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        texts << plain(b->text());
    return texts;
}
} // namespace

// Qt's standard dialogs and buttons speak German once the program has set
// up its language.
class TestGermanDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs the program's language setup once for all tests. The locale must be German even
        // when Qt's translation file is absent, so only m_german, not this check, decides which
        // tests skip.
        m_german = installGermanLanguage();
        QCOMPARE(QLocale().language(), QLocale::German);
    }

    void messageBoxButtons_data()
    {
        // The standard button is stored as an int in the data table and cast back to
        // QMessageBox::StandardButton in the test.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("yes") << int(QMessageBox::Yes) << QStringLiteral("Ja");
        QTest::newRow("no") << int(QMessageBox::No) << QStringLiteral("Nein");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << QStringLiteral("Abbrechen");
        QTest::newRow("ok") << int(QMessageBox::Ok) << QStringLiteral("OK");
    }

    void messageBoxButtons()
    {
        SKIP_WITHOUT_GERMAN();
        QFETCH(int, button);
        QFETCH(QString, text);
        // The box gets only the row's one standard button, so button() below finds it; its text is
        // compared without '&' because translated labels carry mnemonics.
        QMessageBox box(QMessageBox::Question, Dialogs::title(), QStringLiteral("Frage ?"),
                        QMessageBox::StandardButton(button));
        QCOMPARE(plain(box.button(QMessageBox::StandardButton(button))->text()), text);
    }

    void fileAndPrintDialogs()
    {
        SKIP_WITHOUT_GERMAN();
        QFileDialog open(nullptr, QStringLiteral("Saisondatei öffnen"),
                         QStringLiteral(TORVIO_DATA "/Daten"));
        // A platform dialog's buttons are not Qt children, so buttonTexts would find nothing in
        // it; Qt's own dialog is needed for these checks.
        open.setOption(QFileDialog::DontUseNativeDialog);
        open.show();
        QTest::qWait(300); // the folder is listed in the background
        QVERIFY(buttonTexts(open).contains(QStringLiteral("Abbrechen")));
        QVERIFY(buttonTexts(open).contains(QStringLiteral("Öffnen")));
        saveShot(open, QStringLiteral("german-open-dialog"));

        QPrinter printer;
        QPrintDialog print(&printer);
        print.show();
        // On failure the message lists every button text that was found, showing which label
        // stands where Drucken was expected.
        QVERIFY2(buttonTexts(print).contains(QStringLiteral("Drucken")),
                 qPrintable(buttonTexts(print).join(QLatin1Char(','))));
        QVERIFY(buttonTexts(print).contains(QStringLiteral("Abbrechen")));
        saveShot(print, QStringLiteral("german-print-dialog"));
    }

    // The dialog "Saisondatei laden" as the program prepares it: every column
    // in view, German dates and sizes whatever the machine's locale is, and
    // F1 there shows the help on loading a season.
    void openDialogAsTheProgramShowsIt()
    {
        // Records the requested topics instead of opening a viewer; it is created as a child of
        // owner, so owner deletes it.
        struct Host : HelpHost
        {
            using HelpHost::HelpHost;
            QStringList topics;
            void showHelp(QWidget*, const QString& topic) override { topics << topic; }
        };
        QWidget owner;
        auto* host = new Host(&owner);
        owner.show();
        // The scope lasts to the end of this test, so the F1 press below falls under the
        // load-season topic.
        const HelpKeyScope help(owner, HelpTopic::loadSeason);
        QFileDialog open(&owner, QStringLiteral(" Saisondatei laden "), QStringLiteral(TORVIO_DATA "/Daten"),
                         QStringLiteral("Saison-Datei (Liga*.* liga*.* LIGA*.*)"));
        // Prepares the dialog as the program does; the check that follows confirms that this turns
        // off the native dialog, which the object-name lookups below depend on.
        prepareFileDialog(open);
        QVERIFY(open.testOption(QFileDialog::DontUseNativeDialog));
        open.setWindowModality(Qt::ApplicationModal); // as exec() shows it
        open.show();
        QVERIFY(QTest::qWaitForWindowExposed(&open));
        // treeView is the object name of the detail list inside Qt's non-native file dialog.
        auto* list = open.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(list && list->isVisible());
        // The folder is read in the background; QTRY_VERIFY polls until more than ten entries of
        // the shipped Daten folder are listed.
        QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 10);
        QTest::qWait(200); // the columns fit the listed folder
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        // The listing must equal a case-insensitive sort of the names, so files written Liga and
        // liga stand together.
        QStringList sorted = names;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(names, sorted);
        const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
        // QFileSystemModel columns: 0 is the name, 1 the size, 2 the type, 3 the date modified.
        const QString size = first.siblingAtColumn(1).data().toString();
        const QString date = first.siblingAtColumn(3).data().toString();
        // German date form: two-digit day and month with dots, four-digit year, then hours and
        // minutes.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")).match(date).hasMatch(),
                 qPrintable(date));
        // Size with a decimal comma and one decimal, such as 2,1 kB, instead of a decimal point.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d kB$")).match(size).hasMatch(), qPrintable(size));
        // All columns together must fit the visible width; the failure message shows the header
        // length against the viewport width.
        QVERIFY2(list->header()->length() <= list->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(list->header()->length()).arg(list->viewport()->width())));
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        // Each of the four columns must be shown and wider than its widest cell, so Qt never
        // elides a text with an ellipsis.
        for (int c = 0; c < 4; ++c) {
            QVERIFY(!list->isColumnHidden(c));
            // no text of a column ends in "…"
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                const QModelIndex cell = list->model()->index(row, c, list->rootIndex());
                QVERIFY2(list->fontMetrics().horizontalAdvance(cell.data().toString()) < list->columnWidth(c),
                         qPrintable(cell.data().toString()));
            }
        }
        QVERIFY(list->fontMetrics().horizontalAdvance(date) < list->columnWidth(3));
        QVERIFY(list->fontMetrics().horizontalAdvance(size) < list->columnWidth(1));
        saveShot(open, QStringLiteral("open-dialog"));
        open.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&open));
        // F1 goes to the focused widget, or to the dialog itself when nothing has focus; exactly
        // one loadSeason request must result.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &open, Qt::Key_F1);
        QCOMPARE(host->topics, QStringList{HelpTopic::loadSeason});
    }

    // A dialog stands over the shown window it belongs to, not at the
    // screen's corner over a window still being set up.
    void dialogsStandOverTheirWindow()
    {
        QWidget window;
        auto* child = new QWidget(&window);
        QWidget hidden;
        // child belongs to a window that is not yet shown, so there is no anchor for a dialog yet.
        QCOMPARE(dialogAnchor(child), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(dialogAnchor(child), &window);
        // Once window is active, a hidden widget, or no widget at all, falls back to the active
        // window as the anchor.
        QApplication::setActiveWindow(&window);
        QCOMPARE(dialogAnchor(&hidden), &window);
        QCOMPARE(dialogAnchor(nullptr), &window);
    }

    void saveNamesGetTheFilterExtension_data()
    {
        // Each row gives the typed name, the filter chosen in the dialog and the resulting name.
        // With no filter chosen the first one, *.rtf, applies. An extension among the listed ones
        // keeps its own case, as .TXT matching *.txt shows. In Liga2009.10 the .10 is no listed
        // extension, so .rtf is appended. The empty name of a cancelled dialog stays empty.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("saved");
        const QString rtf = QStringLiteral("Rich-Text-Datei (*.rtf)");
        const QString txt = QStringLiteral("Nur Text (*.txt)");
        QTest::newRow("proposed name, RTF")
            << "/d/Spielplan2009-10" << rtf << "/d/Spielplan2009-10.rtf";
        QTest::newRow("proposed name, text")
            << "/d/Spielplan2009-10" << txt << "/d/Spielplan2009-10.txt";
        QTest::newRow("no filter chosen") << "/d/plan" << QString() << "/d/plan.rtf";
        QTest::newRow("other listed extension stays") << "/d/plan.TXT" << rtf << "/d/plan.TXT";
        QTest::newRow("dot in the name") << "/d/Liga2009.10" << rtf << "/d/Liga2009.10.rtf";
        QTest::newRow("cancelled") << "" << rtf << "";
    }

    void saveNamesGetTheFilterExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        QTEST(withFilterExtension(
                  typed, QStringLiteral("Rich-Text-Datei (*.rtf);;Nur Text (*.txt)"), selected),
              "saved");
    }

    // The save dialog as the program prepares it: German dates and sizes as
    // in the open dialog, in the proposed folder with the proposed name and
    // the filter of its extension; the question before replacing a file is
    // the service's, asked once the extension is there.
    void saveDialogAsTheProgramShowsIt()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        // Two files of 2200 bytes each; 2200 / 1024 = 2.15, which the list shows as 2,1 kB below.
        for (const char* name : {"Tabelle.csv", "Kreuztabelle.html"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(2200, 'x'));
        }
        QFileDialog save(nullptr, QStringLiteral(" Exportieren "));
        // The proposed name's .html selects the Webseite filter, and its folder becomes the
        // dialog's start folder.
        prepareSaveDialog(save, folder + QStringLiteral("/Tabelle 2009.10.html"),
                          QStringLiteral("CSV-Datei (*.csv);;Webseite (*.html)"));
        QCOMPARE(save.acceptMode(), QFileDialog::AcceptSave);
        // Qt's own overwrite question is switched off.
        QVERIFY(save.testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(save.testOption(QFileDialog::DontUseNativeDialog));
        save.show();
        QVERIFY(QTest::qWaitForWindowExposed(&save));
        // Both paths are compared in canonical form, since the temporary path may run through a
        // symbolic link.
        QCOMPARE(QDir(save.directory()).canonicalPath(), QDir(folder).canonicalPath());
        QCOMPARE(save.selectedNameFilter(), QStringLiteral("Webseite (*.html)"));
        auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Tabelle 2009.10.html"));
        auto* list = save.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(list && list->isVisible());
        // Only the HTML file passes the selected filter; the CSV file is not listed.
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1); // the HTML file
        const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
        const QString date = first.siblingAtColumn(3).data().toString();
        QCOMPARE(first.siblingAtColumn(1).data().toString(), QStringLiteral("2,1 kB"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")).match(date).hasMatch(),
                 qPrintable(date));
        saveShot(save, QStringLiteral("save-dialog"));
    }

    // Every save dialog opens in the folder the last save went to, a folder
    // that exists.
    void saveDialogsOpenInTheLastFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Ablage")));
        const QString ablage = dir.filePath(QStringLiteral("Ablage"));
        ScriptedDialogs dialogs;
        const QString pdf = QStringLiteral("PDF-Datei (*.pdf)");
        // The scripted answers, in order: a name in the existing folder Ablage, then one in the
        // folder fehlt, which is never created. The third dialog finds the script used up.
        dialogs.files << ablage + QStringLiteral("/eins") << dir.filePath(QStringLiteral("fehlt/zwei"));
        // First save: the answer has no extension, so the filter's .pdf is appended.
        QCOMPARE(dialogs.saveFile(nullptr, QStringLiteral("a"), QStringLiteral("/home/a/Druck.pdf"), pdf),
                 ablage + QStringLiteral("/eins.pdf"));
        QCOMPARE(dialogs.saveFile(nullptr, QStringLiteral("b"), QStringLiteral("/home/a/Grafik.png"),
                                  QStringLiteral("PNG-Bild (*.png)")),
                 dir.filePath(QStringLiteral("fehlt/zwei.png")));
        // The second dialog was offered Ablage, the folder of the first save, joined with the
        // proposed name Grafik.png.
        QCOMPARE(dialogs.lastFolder, ablage + QStringLiteral("/Grafik.png"));
        // The second save went into the missing folder fehlt, so the third dialog still opens in
        // Ablage; with no scripted answer left, it returns an empty string.
        QCOMPARE(dialogs.saveFile(nullptr, QStringLiteral("c"), QStringLiteral("/home/a/Druck.pdf"), pdf),
                 QString());
        QCOMPARE(dialogs.lastFolder, ablage + QStringLiteral("/Druck.pdf"));
        // None of the three saves asked a question, overwrite or otherwise.
        QCOMPARE(dialogs.questions(), QStringList());
    }

    void openedNamesInAnyCase()
    {
        const QString folder = QStringLiteral(TORVIO_DATA "/Daten/");
        // A name in the wrong case resolves to its spelling on disk. A name that exists in no case
        // gives an empty string, and so does the folder Daten when asked for as daten.
        QCOMPARE(existingInAnyCase(folder + QStringLiteral("liga1991.92")),
                 folder + QStringLiteral("Liga1991.92"));
        QCOMPARE(existingInAnyCase(folder + QStringLiteral("Liga1991.92")),
                 folder + QStringLiteral("Liga1991.92"));
        QCOMPARE(existingInAnyCase(folder + QStringLiteral("liga1891.92")), QString());
        QCOMPARE(existingInAnyCase(QStringLiteral(TORVIO_DATA "/daten")), QString());
    }

private:
    // Set in initTestCase and read by SKIP_WITHOUT_GERMAN.
    bool m_german = false;
};

QTEST_MAIN(TestGermanDialogs)
#include "tst_germandialogs.moc"
