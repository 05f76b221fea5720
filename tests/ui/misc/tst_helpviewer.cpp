/*
 * Checks the shipped help file and the help viewer built on it. RtfReader reads the file into a
 * QTextDocument. cutToTopic then keeps only the text between a topic's marker, which is ° followed
 * by the topic and _, and the next °; when the topic is missing, it keeps the part before the
 * first marker. wordAt picks the word under a text position. Harness gives each viewer its own
 * program folder, with or without the help file, and records opened addresses instead of launching
 * them, so the viewer tests can check the text, the looks, the saved position and link clicks.
 */
#include "common/Shots.h"
#include "common/UiContext.h"
#include "richtext/RtfReader.h"
#include "ui/common/HelpKey.h"
#include "appsupport/HelpText.h"
#include "ui/import/ImportTexts.h"
#include "ui/misc/HelpDocument.h"
#include "ui/misc/HelpViewer.h"
#include "ui/misc/MiscTexts.h"
#include "appsupport/ProjectAddress.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

using namespace torvio;

namespace {

// The help file as shipped; tests read it from here or copy it into a temporary program folder.
const QString kHelpFile = QStringLiteral(TORVIO_DATA "/Torvio.rtf");

// The eight topics that must each have a section; the whole-file topic is not among them.
const QStringList kTopics = {HelpTopic::general,           HelpTopic::loadSeason,
                             HelpTopic::editSeason,        HelpTopic::resultsEntry,
                             HelpTopic::resultsOutput,     HelpTopic::seasonStatistics,
                             HelpTopic::allTimeStatistics, HelpTopic::settings};

void readShippedHelp(QTextDocument& document)
{
    QFile file(kHelpFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Parses the shipped RTF into document; on failure the reader's error text becomes the failure
    // message.
    const auto read = RtfReader::read(file.readAll(), document, kHelpFile);
    QVERIFY2(read.ok(), qPrintable(read.error().toString()));
}

// A document of plain paragraphs, one per line.
void setLines(QTextDocument& document, const QString& text)
{
    // Plain text gives one block per line and no formatting, so the cut tests see nothing but the
    // markers.
    document.setPlainText(text);
}

// A program folder with the shipped help file, and a viewer on it.
struct Harness : UiContext
{
    std::unique_ptr<HelpViewer> viewer;
    QList<QUrl> opened;

    // With false the folder has no Torvio.rtf, for the missing-file and unreadable-file cases.
    explicit Harness(bool withHelpFile = true)
    {
        state.programFolder = dir.path();
        if (withHelpFile)
            QFile::copy(kHelpFile, dir.filePath(QStringLiteral("Torvio.rtf")));
    }
    HelpViewer& open(const QString& topic)
    {
        // A new viewer replaces the previous one and reads the same settings, as a reopening
        // would; clicked addresses are collected in opened instead of going to the desktop.
        viewer = std::make_unique<HelpViewer>(state, *settings, dialogs, topic);
        viewer->setAddressOpener([this](const QUrl& url) { opened << url; });
        viewer->show();
        return *viewer;
    }
    QString text() const { return viewer->textBox()->toPlainText(); }
};

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT
private slots:
    // The shipped help file has a section for every topic, and no section
    // runs into the next one.
    void shippedHelpHasEverySection_data()
    {
        QTest::addColumn<QString>("topic");
        // One row per topic, named after the topic.
        for (const QString& topic : kTopics)
            QTest::newRow(qPrintable(topic)) << topic;
    }
    void shippedHelpHasEverySection()
    {
        QFETCH(QString, topic);
        QTextDocument document;
        readShippedHelp(document);
        QVERIFY(cutToTopic(document, topic));
        const QString section = document.toPlainText();
        // More than 600 characters rules out a near-empty section. No ° may remain, and no topic's
        // marker in any letter case; either would mean the section ran into the next one.
        QVERIFY2(section.size() > 600, qPrintable(section));
        QVERIFY(!section.contains(QStringLiteral("°")));
        for (const QString& other : kTopics)
            QVERIFY2(!section.contains(other + QLatin1Char('_'), Qt::CaseInsensitive),
                     qPrintable(other));
        // the section opens with its heading, not with what is left of the marker
        QVERIFY(!document.firstBlock().text().trimmed().isEmpty());
        // The first character's weight shows that the heading came through the cut in bold.
        QVERIFY(document.firstBlock().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    }

    // Each command the user meets stands in its section, in bold as on the
    // screen: the import in the menu, every button of the notes toolbar.
    void shippedHelpNamesEveryCommand_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("command");
        // The menu entry's text is compared with '&' removed, to match the plain words of the
        // help.
        QTest::newRow("import") << HelpTopic::general << QString(ImportTexts::menuEntry).remove(QLatin1Char('&'));
        // Fourteen toolbar labels; fromUtf8 keeps the en dash in A– intact.
        for (const char* button : {"Aa", "F", "K", "U", "D", "Farbe", "A+", "A–", "Std", "Aus", "Alles",
                                   "Datum", "Speichern", "Drucken"})
            QTest::newRow(button) << HelpTopic::editSeason << QString::fromUtf8(button);
    }
    void shippedHelpNamesEveryCommand()
    {
        QFETCH(QString, topic);
        QFETCH(QString, command);
        QTextDocument document;
        readShippedHelp(document);
        QVERIFY(cutToTopic(document, topic));
        bool found = false;
        // A command counts only when a single text fragment equals it exactly and is bold, so a
        // mention split across formats, or one inside running text, does not count.
        for (QTextBlock b = document.begin(); b.isValid() && !found; b = b.next())
            for (auto it = b.begin(); !it.atEnd() && !found; ++it)
                found = it.fragment().text() == command &&
                        it.fragment().charFormat().fontWeight() >= QFont::Bold;
        QVERIFY2(found, qPrintable(command));
    }

    // The German of the help, where a reader stumbled.
    void shippedHelpReadsWell_data()
    {
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("right");
        QTest::newRow("wrong result") << "Ein falsches Ergebnis meldet"
                                      << "Bei einem falschen Ergebnis meldet Torvio";
        QTest::newRow("digits on both sides") << "Ziffern vor dem Doppelpunkt"
                                              << "Ziffern vor und nach dem Doppelpunkt";
        QTest::newRow("asked") << "erfragt" << "stellt Torvio vorher dieselbe Frage";
    }
    void shippedHelpReadsWell()
    {
        QFETCH(QString, wrong);
        QFETCH(QString, right);
        QTextDocument document;
        readShippedHelp(document);
        QVERIFY(!document.toPlainText().contains(wrong));
        QVERIFY(document.toPlainText().contains(right));
    }

    void shippedHelpNamesTheProjectAddressOnce()
    {
        QTextDocument document;
        readShippedHelp(document);
        // The placeholder for the project address occurs exactly once in the whole help.
        QCOMPARE(document.toPlainText().count(kProjectAddressPlaceholder), 1);
        // the part before the first section is the table of contents
        QTextDocument contents;
        readShippedHelp(contents);
        // An unknown topic returns false and cuts the document to the part before the first
        // marker, the table of contents, which must name every topic.
        QVERIFY(!cutToTopic(contents, QStringLiteral("99 Unbekannt")));
        for (const QString& topic : kTopics)
            QVERIFY2(contents.toPlainText().contains(topic), qPrintable(topic));
    }

    void cuttingTheSection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("found");
        // Inhalt stands before the first marker. The marker lines vanish together with the newline
        // on each side, so B gives Zweiter and Teil.
        const QString file =
            QStringLiteral("Inhalt\n°A_\nErster\n°B_\nZweiter\nTeil\n°C_\nLetzter");
        QTest::newRow("middle section")
            << file << QStringLiteral("B") << QStringLiteral("Zweiter\nTeil") << true;
        QTest::newRow("last section runs to the end")
            << file << QStringLiteral("C") << QStringLiteral("Letzter") << true;
        QTest::newRow("any letter case")
            << file << QStringLiteral("b") << QStringLiteral("Zweiter\nTeil") << true;
        QTest::newRow("unknown topic: up to the first mark")
            << file << QStringLiteral("X") << QStringLiteral("Inhalt") << false;
        // With two A markers the first one wins, and the section stops at the next °, keeping the
        // blanks around eins.
        QTest::newRow("the first occurrence counts")
            << QStringLiteral("°A_ eins °A_ zwei") << QStringLiteral("A")
            << QStringLiteral(" eins ") << true;
        // Markers need no line breaks: the text between the _ and the next ° is kept.
        QTest::newRow("marker inside a line")
            << QStringLiteral("x°04 Ergebnisse erfassen_Tippen Sie 2:1°y")
            << QStringLiteral("04 Ergebnisse erfassen") << QStringLiteral("Tippen Sie 2:1") << true;
        // Without any marker the document stays whole and the result is false.
        QTest::newRow("no mark at all") << QStringLiteral("nur Text") << QStringLiteral("A")
                                        << QStringLiteral("nur Text") << false;
    }
    void cuttingTheSection()
    {
        QFETCH(QString, text);
        QFETCH(QString, topic);
        QFETCH(QString, expected);
        QFETCH(bool, found);
        QTextDocument document;
        setLines(document, text);
        QCOMPARE(cutToTopic(document, topic), found);
        QCOMPARE(document.toPlainText(), expected);
    }

    void wordUnderThePointer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("word");
        // Siehe and its blank take indexes 0 to 5. The 38-character address runs from 6 to 43, so
        // both 6 and 43 give the whole address, and 5 gives nothing.
        const QString line = QStringLiteral("Siehe file:///usr/share/doc/torvio/README.md jetzt");
        QTest::newRow("address, start")
            << line << 6 << QStringLiteral("file:///usr/share/doc/torvio/README.md");
        QTest::newRow("address, end")
            << line << 43 << QStringLiteral("file:///usr/share/doc/torvio/README.md");
        QTest::newRow("blank") << line << 5 << QString();
        QTest::newRow("umlauts and ß")
            << QStringLiteral("die Größe zählt") << 6 << QStringLiteral("Größe");
        // A trailing dot stays part of a mail address.
        QTest::newRow("mail address")
            << QStringLiteral("an info@torvio.de.") << 5 << QStringLiteral("info@torvio.de.");
        QTest::newRow("a hyphen ends the word")
            << QStringLiteral("tst-folder") << 1 << QStringLiteral("tst");
        // A single character is not a word, and position 2 lies past the end of ab.
        QTest::newRow("one character is no word") << QStringLiteral("a b") << 0 << QString();
        QTest::newRow("outside the text") << QStringLiteral("ab") << 2 << QString();
    }
    void wordUnderThePointer()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, word);
        QCOMPARE(wordAt(text, position), word);
    }

    void f1TopicShowsOnlyItsSection()
    {
        Harness h;
        // Opens on the results-entry section only, with the next topic's marker cut away.
        HelpViewer& v = h.open(HelpTopic::resultsEntry);
        saveShot(v, QStringLiteral("help-04-results-entry"));
        QCOMPARE(v.titleLabel()->text(), HelpTopic::resultsEntry);
        QCOMPARE(v.windowTitle(), MiscTexts::helpCaption);
        QVERIFY(h.text().startsWith(QStringLiteral("Ergebnisse erfassen")));
        QVERIFY(!h.text().contains(QStringLiteral("04 Ergebnisse erfassen_")));
        QVERIFY(!h.text().contains(QStringLiteral("05 Ergebnisse ausgeben_")));
        QVERIFY(h.text().contains(QStringLiteral("Falsches Ergebnis-Format")));
        QVERIFY(h.dialogs.shown.isEmpty());
        // the title in the tab font of the settings, light yellow on purple
        QCOMPARE(v.titleLabel()->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(v.titleLabel()->font().pointSizeF(), 10.0);
        QCOMPARE(v.titleLabel()->palette().color(QPalette::WindowText), QColor(255, 255, 192));
        QCOMPARE(v.titleLabel()->palette().color(QPalette::Window), QColor(128, 0, 128));
        // The viewer's background is the program's background colour kept in state.
        QCOMPARE(v.palette().color(QPalette::Window), h.state.backColour);

        // Separate harnesses, so each viewer has its own folder and settings.
        Harness h2;
        saveShot(h2.open(HelpTopic::settings), QStringLiteral("help-07-settings"));
        Harness h3;
        saveShot(h3.open(HelpTopic::allTimeStatistics), QStringLiteral("help-06b-alltime"));
    }

    void wholeFileForHilfe()
    {
        Harness h;
        HelpViewer& v = h.open(HelpTopic::whole);
        saveShot(v, QStringLiteral("help-whole"));
        QCOMPARE(v.size(), QSize(533, 533));
        // every section under its heading; the markers that find them are
        // nothing for the reader
        for (const QString& topic : kTopics) {
            // section(' ', 1) drops the leading number, so 04 Ergebnisse erfassen must appear as
            // the line Ergebnisse erfassen.
            QVERIFY(h.text().contains(QLatin1Char('\n') + topic.section(QLatin1Char(' '), 1) + QLatin1Char('\n')));
            QVERIFY(!h.text().contains(topic + QLatin1Char('_')));
        }
        QVERIFY(!h.text().contains(QChar(0x00b0)));
        // the controls are laid out anew for the size
        QVERIFY(v.textBox()->geometry().bottom() > 480);
        QVERIFY(v.textBox()->geometry().right() > 500);
    }

    void missingHelpFileGivesAnEmptyViewer()
    {
        Harness h(false);
        HelpViewer& v = h.open(HelpTopic::general);
        // Exactly one message, with the stop icon; the viewer still opens, empty, under its title.
        QCOMPARE(h.dialogs.messages(), QStringList{MiscTexts::helpMissing});
        QCOMPARE(h.dialogs.shown.first().icon, MessageIcon::Stop);
        QVERIFY(h.text().isEmpty());
        QCOMPARE(v.titleLabel()->text(), HelpTopic::general);
    }

    void unreadableHelpFileIsReported()
    {
        Harness h(false);
        // The name differs from Torvio.rtf only in case. The expected message is about reading the
        // file, not about a missing one, so the viewer does find this file.
        QFile file(h.dir.filePath(QStringLiteral("torvio.RTF")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kein RTF");
        file.close();
        h.open(HelpTopic::general);
        QCOMPARE(h.dialogs.messages(), QStringList{MiscTexts::helpUnreadable});
        QVERIFY(h.text().isEmpty());
    }

    void opensWhereItWasClosed()
    {
        Harness h;
        HelpViewer& v = h.open(HelpTopic::general);
        // The expected start is 100 / 15 = 6 pixels on each axis, in integer division.
        QCOMPARE(v.pos(), QPoint(100 / 15, 100 / 15));
        v.move(300, 200);
        QTest::keyClick(v.textBox(), Qt::Key_Escape);
        QVERIFY(!v.isVisible());
        // Closing with Escape stores the position at 15 times the pixel value: 300 becomes 4500
        // and 200 becomes 3000.
        QCOMPARE(h.settings->number(SettingKey::HelpWinLeft), 4500);
        QCOMPARE(h.settings->number(SettingKey::HelpWinTop), 3000);
        // A new viewer on the same settings opens where the previous one was closed.
        HelpViewer& again = h.open(HelpTopic::settings);
        QCOMPARE(again.pos(), QPoint(300, 200));
    }

    // The address in the text opens in the desktop's viewer, and the help
    // window gets out of the way; an address with a hyphen counts as well.
    void projectAddressOpens()
    {
        Harness h;
        // The address must point to README.de.md in the temporary program folder, whose name it
        // contains.
        QFile::copy(QStringLiteral(TORVIO_DATA "/../README.de.md"),
                    h.dir.filePath(QStringLiteral("README.de.md")));
        HelpViewer& v = h.open(HelpTopic::general);
        const QString address = v.address();
        QVERIFY(address.startsWith(QStringLiteral("file:///")));
        QVERIFY(address.endsWith(QStringLiteral("/README.de.md")));
        QVERIFY(address.contains(QFileInfo(h.dir.path()).fileName()));
        const int at = h.text().indexOf(address);
        QVERIFY(at > 0);
        QTextCursor cursor(v.textBox()->document());
        cursor.setPosition(at + 8);
        v.textBox()->setTextCursor(cursor);
        v.textBox()->ensureCursorVisible();
        const QPoint onAddress = v.textBox()->cursorRect(cursor).center();
        QCOMPARE(v.linkAt(onAddress), address);
        // Twenty characters before the address lies plain text: no link there, and an arrow
        // pointer.
        cursor.setPosition(at - 20);
        const QPoint beside = v.textBox()->cursorRect(cursor).center();
        QVERIFY(v.linkAt(beside).isEmpty());
        QTest::mouseMove(v.textBox()->viewport(), beside);
        QCOMPARE(v.textBox()->viewport()->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(v.textBox()->viewport(), onAddress);
        QCOMPARE(v.textBox()->viewport()->cursor().shape(), Qt::PointingHandCursor);
        // Position 2 is in the heading, and a click there opens nothing.
        cursor.setPosition(2);
        const QPoint onHeading = v.textBox()->cursorRect(cursor).center();
        QVERIFY(v.linkAt(onHeading).isEmpty());
        QTest::mouseClick(v.textBox()->viewport(), Qt::LeftButton, {}, onHeading);
        QVERIFY(h.opened.isEmpty());
        // A click on the address passes exactly that address to the opener and minimizes the
        // viewer.
        QTest::mouseClick(v.textBox()->viewport(), Qt::LeftButton, {}, onAddress);
        QCOMPARE(h.opened, QList<QUrl>{QUrl(address)});
        QVERIFY(v.isMinimized());
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
