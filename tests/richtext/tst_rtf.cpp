/*
 * Tests the RTF reader and writer against Qt text documents, using formats built in code, word
 * processor fixture files, hand-written snippets, fuzzer finds and damaged bytes. Most checks go
 * through RoundTrip. It reads bytes into one document and writes that document with the page it
 * read. It then reads those bytes into a second document and asks that page, plain text and
 * written bytes all come out the same. The helpers formatOf and blockOf pick the character or
 * block format that holds a given text, so a test can inspect both documents as well as the
 * written bytes.
 */
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

using namespace torvio;

namespace {
// The format of the fragment that holds the text.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text)
{
    // Walks blocks and their fragments in document order and returns the first fragment whose text
    // contains the search text, so the search text must be chosen so that no earlier fragment also
    // holds it; a miss gives a default format with every property unset.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    return {};
}

QByteArray fixture(const QString& name)
{
    // A missing fixture yields empty bytes, which the reader rejects as no RTF file, so the test
    // fails in run rather than here.
    QFile f(QStringLiteral(TORVIO_FIXTURES "/notes/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The block that holds the text.
QTextBlockFormat blockOf(const QTextDocument& doc, const QString& text)
{
    // Searches whole blocks, so a text split over several fragments still matches; a miss gives a
    // default block format whose margins read as 0.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text))
            return b.blockFormat();
    return {};
}

// Reads the bytes, writes what was read and reads that again: the second
// document has the text of the first, and writing it gives the same bytes.
struct RoundTrip
{
    QTextDocument first;
    QTextDocument second;
    RtfPage page;
    QByteArray written;

    bool run(const QByteArray& rtf)
    {
        // A failed read returns at once and leaves page and written as the previous run left them.
        const ReadResult<RtfPage> read = RtfReader::read(rtf, first);
        if (!read)
            return false;
        // Keeps the page settings read from the bytes so they are written back instead of the
        // defaults; paperAndMargins compares this field.
        page = *read;
        written = RtfWriter::write(first, page);
        const ReadResult<RtfPage> again = RtfReader::read(written, second);
        // All four must hold, and the last makes writing stable after one pass; the caller's input
        // bytes are never compared with what was written.
        return again && *again == page && second.toPlainText() == first.toPlainText() &&
               RtfWriter::write(second, *again) == written;
    }
};
} // namespace

class TestRtf : public QObject
{
    Q_OBJECT
private slots:
    // Builds a two-block document with four character formats, writes it without a page, checks
    // escapes in the bytes and then checks each format after reading back.
    void roundTrip()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat plain;
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setFontPointSize(16);
        QTextCharFormat red;
        red.setForeground(QColor(192, 0, 0));
        red.setFontItalic(true);
        red.setFontUnderline(true);
        QTextCharFormat struck;
        struck.setFontStrikeOut(true);
        struck.setFontFamilies({QStringLiteral("DejaVu Serif")});
        // Braces and the backslash are RTF control characters and must be escaped on writing;
        // equal plain text after reading back shows that they were.
        c.insertText(QStringLiteral("Meister {1860} \\ München"), plain);
        c.insertText(QStringLiteral(" fett"), bold);
        c.insertBlock();
        c.insertText(QStringLiteral("rot\tmit Tab"), red);
        c.insertText(QStringLiteral(" durch € \u4E2D"), struck);
        const QByteArray rtf = RtfWriter::write(doc);
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.contains("M\\'fcnchen"));
        QVERIFY(rtf.contains("\\u20013?"));

        QTextDocument back;
        QVERIFY(RtfReader::read(rtf, back));
        QCOMPARE(back.toPlainText(), doc.toPlainText());
        QCOMPARE(back.blockCount(), 2);
        // Compared with >= so any weight from Bold upward passes.
        QVERIFY(formatOf(back, QStringLiteral("fett")).fontWeight() >= QFont::Bold);
        // 16 points must survive as written, read and compared exactly.
        QCOMPARE(formatOf(back, QStringLiteral("fett")).font().pointSizeF(), 16.0);
        QCOMPARE(formatOf(back, QStringLiteral("rot")).foreground().color(), QColor(192, 0, 0));
        QVERIFY(formatOf(back, QStringLiteral("rot")).fontItalic());
        QVERIFY(formatOf(back, QStringLiteral("rot")).fontUnderline());
        QVERIFY(formatOf(back, QStringLiteral("durch")).fontStrikeOut());
        QCOMPARE(formatOf(back, QStringLiteral("durch")).font().family(),
                 QStringLiteral("DejaVu Serif"));
        // writing what was read gives the same bytes
        QCOMPARE(RtfWriter::write(back), rtf);
    }

    void fileOfAWordProcessor()
    {
        QFile f(QStringLiteral(TORVIO_FIXTURES "/notes/wordprocessor.rtf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTextDocument doc;
        QVERIFY(RtfReader::read(f.readAll(), doc));
        // Paragraph breaks read as \n in the plain text, and \tab reads as a tab character.
        QCOMPARE(doc.toPlainText(),
                 QStringLiteral("Saison-Notizen für München\nFett, kursiv, unterstrichen, durch, "
                                "rot und groß\nEuro €\tEnde"));
        QVERIFY(formatOf(doc, QStringLiteral("Fett")).fontWeight() >= QFont::Bold);
        QVERIFY(formatOf(doc, QStringLiteral("kursiv")).fontItalic());
        QVERIFY(formatOf(doc, QStringLiteral("unterstrichen")).fontUnderline());
        QVERIFY(formatOf(doc, QStringLiteral("durch")).fontStrikeOut());
        QCOMPARE(formatOf(doc, QStringLiteral("rot")).foreground().color(), QColor(192, 0, 0));
        QCOMPARE(formatOf(doc, QStringLiteral("groß")).font().pointSizeF(), 16.0);
        QCOMPARE(formatOf(doc, QStringLiteral("groß")).font().family(), QStringLiteral("Arial"));
        // The leading space keeps the search off other words; this run must not be bold, so bold
        // ends with its own run.
        QVERIFY(formatOf(doc, QStringLiteral(" und")).fontWeight() < QFont::Bold);
    }

    // Files a word processor wrote: what a reader of the notes sees, and
    // the same after Torvio wrote them and read them again.
    void wordProcessorFiles_data()
    {
        // Each row names a fixture under notes and gives the text a reader sees;
        // wordProcessorFiles runs each one through RoundTrip.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("lists and indents")
            << "lists.rtf"
            << QStringLiteral("Saisonchronik\n•\tErster Punkt\n•\tZweiter "
                              "Punkt\n◦\tUnterpunkt\n1.\tHerbstmeister\n"
                              "2.\tMeister\nEingerückter Absatz mit hängendem Einzug\nEnde");
        QTest::newRow("table: one paragraph per row")
            << "table.rtf"
            << QStringLiteral(
                   "Vor der Tabelle\nHeim\tGast\nKöln\tBochum\n\tleer links\nErster Punkt");
        QTest::newRow("hidden text not shown")
            << "hidden.rtf" << QStringLiteral("Sichtbar bleibt.\nZweite Zeile");
        QTest::newRow("super, sub, highlight, double underline")
            << "styles.rtf"
            << QStringLiteral("1st und H2O\nEin markierter und ein doppelt unterstrichenes Wort.");
        QTest::newRow("paper") << "paper.rtf" << QStringLiteral("A5 quer");
        QTest::newRow("older word processor")
            << "wordprocessor.rtf"
            << QStringLiteral("Saison-Notizen für München\nFett, kursiv, unterstrichen, durch, rot "
                              "und groß\nEuro €\tEnde");
    }
    void wordProcessorFiles()
    {
        QFETCH(QString, file);
        RoundTrip trip;
        QVERIFY(trip.run(fixture(file)));
        // Only the first document's shown text is compared here, since RoundTrip already required
        // the second document to have the same plain text.
        QTEST(shownText(trip.first), "text");
    }

    void listsAndIndents()
    {
        RoundTrip trip;
        QVERIFY(trip.run(fixture(QStringLiteral("lists.rtf"))));
        for (const QTextDocument* doc : {&trip.first, &trip.second}) {
            const QTextBlockFormat item = blockOf(*doc, QStringLiteral("Erster Punkt"));
            // A stored margin times 15 gives the twips of the RTF, so \li720 is kept as 48 and
            // \fi-360 as -24.
            QCOMPARE(item.leftMargin() * 15, 720.0);
            QCOMPARE(item.textIndent() * 15, -360.0);
            // the text of an item stands at the indent, after marker and tab:
            // a tab stop measured from the start of the first line
            QCOMPARE(item.tabPositions().value(0).position * 15, 360.0);
            QCOMPARE(blockOf(*doc, QStringLiteral("Unterpunkt")).leftMargin() * 15, 1080.0);
            const QTextBlockFormat indented = blockOf(*doc, QStringLiteral("Eingerückter"));
            // 1134 twips is not a multiple of 15 (75.6 units), so the rounded value is compared;
            // the same holds for 567 and -283.
            QCOMPARE(std::lround(indented.leftMargin() * 15), 1134L);
            QCOMPARE(std::lround(indented.rightMargin() * 15), 567L);
            QCOMPARE(std::lround(indented.textIndent() * 15), -283L);
            // The closing paragraph has no left margin, so list indents are not carried past the
            // list.
            QCOMPARE(blockOf(*doc, QStringLiteral("Ende")).leftMargin(), 0.0);
        }
        // The first line starts at 720 - 360 = 360 twips, so the tab stop stored at 360 from there
        // is written as \tx720, measured from the margin.
        QVERIFY(trip.written.contains("\\pard\\li720\\fi-360\\tx720\\ql "));
        QVERIFY(trip.written.contains("\\li1134\\ri567\\fi-283"));
        // The bullet is written as the single-byte escape \'95 and is followed by \tab before the
        // item text.
        QVERIFY(trip.written.contains("\\'95\\tab Erster Punkt"));
    }

    void tableCellsAtTabStops()
    {
        RoundTrip trip;
        QVERIFY(trip.run(fixture(QStringLiteral("table.rtf"))));
        const QList<QTextOption::Tab> tabs =
            blockOf(trip.second, QStringLiteral("Bochum")).tabPositions();
        // The row paragraph holding Bochum keeps exactly one stop at 4819 twips, which is not a
        // multiple of 15, hence lround; it is taken from the second document, so the stop survived
        // writing.
        QCOMPARE(tabs.size(), 1);
        QCOMPARE(std::lround(tabs.first().position * 15), 4819L);
        // The paragraph after the table has no tab stops, so a row's stops end with that row.
        QVERIFY(blockOf(trip.second, QStringLiteral("Erster Punkt")).tabPositions().isEmpty());
        QVERIFY(trip.written.contains("\\pard\\tx4819\\ql "));
    }

    void characterFormats()
    {
        RoundTrip trip;
        QVERIFY(trip.run(fixture(QStringLiteral("styles.rtf"))));
        for (const QTextDocument* doc : {&trip.first, &trip.second}) {
            // The first fragment holding "st" must be the raised one in 1st, and the first holding
            // "2" the lowered one in H2O.
            QCOMPARE(formatOf(*doc, QStringLiteral("st")).verticalAlignment(),
                     QTextCharFormat::AlignSuperScript);
            QCOMPARE(formatOf(*doc, QStringLiteral("2")).verticalAlignment(),
                     QTextCharFormat::AlignSubScript);
            QCOMPARE(formatOf(*doc, QStringLiteral(" und H")).verticalAlignment(),
                     QTextCharFormat::AlignNormal);
            QCOMPARE(formatOf(*doc, QStringLiteral("markierter")).background().color(),
                     QColor(255, 255, 0));
            // A run without highlight has no background brush at all, rather than a white one.
            QCOMPARE(formatOf(*doc, QStringLiteral("Ein ")).background().style(), Qt::NoBrush);
            const QTextCharFormat underlined = formatOf(*doc, QStringLiteral("doppelt"));
            QVERIFY(underlined.fontUnderline());
            QVERIFY(underlined.boolProperty(kDoubleUnderlineProperty));
            QVERIFY(!formatOf(*doc, QStringLiteral(" unterstrichenes")).fontUnderline());
        }
        // Each control word must stand directly before its run and that run's closing brace, so
        // every formatted run is written as a group of its own.
        for (const char* word :
             {"\\super st}", "\\sub 2}", "\\highlight1 markierter}", "\\uldb doppelt}"})
            QVERIFY2(trip.written.contains(word), word);
    }

    void paperAndMargins()
    {
        RoundTrip trip;
        QVERIFY(trip.run(fixture(QStringLiteral("paper.rtf"))));
        // The field order follows the written line: paper width and height, then left, right, top
        // and bottom margins in twips, then landscape.
        QCOMPARE(trip.page, (RtfPage{11906, 8391, 1417, 1134, 850, 567, true}));
        QVERIFY(trip.written.contains(
            "\\paperw11906\\paperh8391\\margl1417\\margr1134\\margt850\\margb567\\landscape"));
        // a file without paper is written on A4
        QVERIFY(trip.run(fixture(QStringLiteral("wordprocessor.rtf"))));
        // A file with no paper words yields the default page, written as 11906 by 16838 twips,
        // which is 210 by 297 mm, with a left margin of 1134.
        QCOMPARE(trip.page, RtfPage{});
        QVERIFY(trip.written.contains("\\paperw11906\\paperh16838\\margl1134"));
    }

    // The font table names fonts a word processor finds, with kind and pitch.
    void fontTable()
    {
        QTextDocument doc;
        // The default font has only a generic family and a typewriter hint; the table must still
        // give a concrete fixed-pitch family (\fmodern\fprq1, Courier New) instead of the generic
        // name.
        QFont base(QStringLiteral("monospace"), 12);
        base.setStyleHint(QFont::TypeWriter);
        doc.setDefaultFont(base);
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("fest "));
        QTextCharFormat sans;
        sans.setFontFamilies({QStringLiteral("Sans Serif")});
        c.insertText(QStringLiteral("serifenlos "), sans);
        QTextCharFormat serif;
        serif.setFontFamilies({QStringLiteral("DejaVu Serif")});
        c.insertText(QStringLiteral("Serifen"), serif);
        const QByteArray rtf = RtfWriter::write(doc);
        // Cuts from the start of the font table to the first "}}", where the last font entry and
        // the table close together.
        const QByteArray table =
            rtf.mid(rtf.indexOf("{\\fonttbl"), rtf.indexOf("}}") - rtf.indexOf("{\\fonttbl"));
        // Font 0 comes first and is the document default.
        QVERIFY2(table.startsWith("{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}"),
                 table.constData());
        QVERIFY2(table.contains("\\fswiss\\fprq2\\fcharset0 Arial;"), table.constData());
        QVERIFY2(table.contains("\\froman\\fprq2\\fcharset0 DejaVu Serif;"), table.constData());
        // Neither generic family name nor \fnil, the family of an unknown font, may appear.
        for (const char* alias : {"\\fnil", " monospace;", " Sans Serif;"})
            QVERIFY2(!table.contains(alias), alias);
    }

    // What word processors write that the fixtures do not show.
    void wordProcessorSnippets_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // The bullet in \pntext is byte b7 in a symbol font and must come out as a bullet
        // character followed by the tab.
        QTest::newRow("older list: pntext with a symbol-font bullet")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset2 Symbol;}}"
                          "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}"
                          "\\pard\\fi-360\\li720 Punkt\\par}")
            << QStringLiteral("•\tPunkt");
        // Both \listtext and \pntext carry "1.\tab", yet the marker appears only once in the text.
        QTest::newRow("marker for both kinds of reader, taken once")
            << QByteArray("{\\rtf1{\\listtext 1.\\tab}{\\pntext 1.\\tab}Eins\\par}")
            << QStringLiteral("1.\tEins");
        QTest::newRow("symbol-font bullet as private character")
            << QByteArray("{\\rtf1 \\u-3913 ?x}") << QStringLiteral("•x");
        // Trace: b is hidden inside its group and the group end restores visibility; d is hidden
        // until \v0; f is hidden until \plain resets character formats; a, c, e and g remain.
        QTest::newRow("hidden in a group and switched off")
            << QByteArray("{\\rtf1 a{\\v b}c\\v d\\v0 e\\v f\\plain g}") << QStringLiteral("aceg");
        // The first \listtext holds only a tab and puts nothing before Kapitel, while the second
        // gives "2." and its tab.
        QTest::newRow("heading with an empty list number: no leading tab")
            << QByteArray("{\\rtf1{\\listtext\\pard\\plain \\tab}\\pard\\outlinelevel0 Kapitel\\par "
                          "{\\listtext\\pard\\plain 2.\\tab}\\pard Zweites\\par}")
            << QStringLiteral("Kapitel\n2.\tZweites");
        // Cells are joined by tabs, so an empty last cell leaves a trailing tab before the line
        // ends.
        QTest::newRow("row with an empty last cell")
            << QByteArray(
                   "{\\rtf1\\trowd\\cellx1000\\cellx2000\\intbl A\\cell\\cell\\row\\pard B\\par}")
            << QStringLiteral("A\t\nB");
        // Inside a cell \par becomes a space, so the row stays one paragraph: A and B in the first
        // cell, then C after the tab.
        QTest::newRow("two paragraphs in a cell")
            << QByteArray(
                   "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\par B\\cell C\\cell\\row}")
            << QStringLiteral("A B\tC");
        QTest::newRow("named characters")
            << QByteArray("{\\rtf1 a\\emdash b\\bullet c}") << QStringLiteral("a—b•c");
        // \bin3 takes the three bytes after its delimiting space as data, so "}}}" is skipped, the
        // fourth brace closes the picture group, and only a and b remain.
        QTest::newRow("binary data with braces")
            << QByteArray("{\\rtf1 a{\\*\\pict\\bin3 }}}}b}") << QStringLiteral("ab");
    }
    void wordProcessorSnippets()
    {
        QFETCH(QByteArray, rtf);
        RoundTrip trip;
        QVERIFY(trip.run(rtf));
        QTEST(shownText(trip.first), "text");
    }

    void errorNamesFileAndLine()
    {
        QTextDocument doc;
        const ReadResult<RtfPage> deep = RtfReader::read("{\\rtf1\r\n\r\n" + QByteArray(20000, '{'),
                                                         doc, QStringLiteral("Info2009.10"));
        QVERIFY(!deep);
        QCOMPARE(deep.error().toString(), QStringLiteral("Info2009.10:3: Zu tief verschachtelt"));
        const ReadResult<RtfPage> plain =
            RtfReader::read("Meister", doc, QStringLiteral("Info2009.10"));
        // Bytes that are not RTF at all give the name with no line number.
        QCOMPARE(plain.error().toString(), QStringLiteral("Info2009.10: Keine RTF-Datei"));
    }

    // Inputs the fuzzer found: each reads, and what is written of it reads
    // back to the same text and is written again byte for byte.
    void fuzzRegressions_data()
    {
        QTest::addColumn<QString>("file");
        const QDir dir(QStringLiteral(TORVIO_FIXTURES "/rtf-regressions"));
        // Every file in the regressions folder becomes one row named after it; an empty folder
        // yields no rows.
        for (const QString& name : dir.entryList(QDir::Files))
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void fuzzRegressions()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTextDocument doc;
        QVERIFY(RtfReader::read(f.readAll(), doc));
        // Written without a page, unlike in RoundTrip, then checked over one more pass for equal
        // text and equal bytes.
        const QByteArray written = RtfWriter::write(doc);
        QTextDocument again;
        QVERIFY(RtfReader::read(written, again));
        QCOMPARE(again.toPlainText(), doc.toPlainText());
        QCOMPARE(RtfWriter::write(again), written);
    }

    void damagedInput_data()
    {
        // the error as the notes tab shows it; empty where the bytes read
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("error");
        // Only input that is not RTF, or that nests too deep, fails; the other rows must read
        // without error.
        QTest::newRow("not RTF") << QByteArray("hello") << QStringLiteral("Info: Keine RTF-Datei");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("Info: Keine RTF-Datei");
        // Groups left open at the end read without error.
        QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {{{ text") << QString();
        QTest::newRow("stray closing braces") << QByteArray("{\\rtf1 a}}}} b") << QString();
        QTest::newRow("deep nesting on line 2")
            << (QByteArray("{\\rtf1\n") + QByteArray(20000, '{') + "x")
            << QStringLiteral("Info:2: Zu tief verschachtelt");
        QTest::newRow("huge numbers")
            << QByteArray("{\\rtf1\\fs99999999999 \\f-5 \\cf77777 \\u-99999999 x}") << QString();
        QTest::newRow("cut escape") << QByteArray("{\\rtf1 \\'f") << QString();
        // 300000 bad escapes still read without error.
        QTest::newRow("many broken escapes")
            << (QByteArray("{\\rtf1 ") + QByteArray("\\'zz").repeated(300000)) << QString();
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 \\") << QString();
    }
    void damagedInput()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, error);
        QTextDocument doc;
        const ReadResult<RtfPage> read = RtfReader::read(rtf, doc, QStringLiteral("Info"));
        // A successful read maps to an empty string, so one column covers both outcomes.
        QCOMPARE(read.ok() ? QString() : read.error().toString(), error);
    }

    // Hidden text stays in the document without showing, and is written
    // back as hidden text, each run as it was.
    void hiddenTextKept()
    {
        RoundTrip trip;
        // Runs under \v are in the document but not in the shown text; " bleibt" follows \v0 and
        // shows.
        QVERIFY(trip.run("{\\rtf1 Sichtbar{\\v  versteckt}{\\b\\v  fett}\\v x{\\v0  bleibt}\\par}"));
        for (const QTextDocument* doc : {&trip.first, &trip.second})
            QCOMPARE(shownText(*doc), QStringLiteral("Sichtbar bleibt"));
        // Each run is written as its own group with font 0 and size 24 half-points, which is 12
        // pt; the hidden runs carry \v, and the bold one has \b before \v.
        QVERIFY2(trip.written.contains("Sichtbar}{\\f0\\fs24\\v  versteckt}{\\f0\\fs24\\b\\v  fett}"
                                       "{\\f0\\fs24\\v x}{\\f0\\fs24  bleibt}"),
                 trip.written.constData());
        // a file of a word processor keeps its hidden passage
        QVERIFY(trip.run(fixture(QStringLiteral("hidden.rtf"))));
        QVERIFY2(trip.written.contains("\\v  versteckt}"), trip.written.constData());
        // the hidden text takes no room where the document is shown
        QTextDocument shown;
        QTextDocument plain;
        QVERIFY(RtfReader::read("{\\rtf1 ab{\\v xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx}cd}", shown));
        QVERIFY(RtfReader::read("{\\rtf1 abcd}", plain));
        // A long hidden run may change the layout width by less than 2 units compared with the
        // same text without it.
        QVERIFY2(std::abs(shown.idealWidth() - plain.idealWidth()) < 2,
                 qPrintable(QString::number(shown.idealWidth())));
    }

    // Paragraph alignment is read into the document and written back.
    void paragraphAlignment_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << QByteArray("\\ql") << int(Qt::AlignLeft);
        QTest::newRow("centred") << QByteArray("\\qc") << int(Qt::AlignHCenter);
        QTest::newRow("right") << QByteArray("\\qr") << int(Qt::AlignRight);
        QTest::newRow("justified") << QByteArray("\\qj") << int(Qt::AlignJustify);
    }
    void paragraphAlignment()
    {
        QFETCH(QByteArray, word);
        QFETCH(int, alignment);
        RoundTrip trip;
        // The second paragraph starts with a bare \pard and must not take over the first
        // paragraph's alignment.
        QVERIFY(trip.run("{\\rtf1\\pard" + word + " Mitte\\par\\pard Danach\\par}"));
        for (const QTextDocument* doc : {&trip.first, &trip.second}) {
            QCOMPARE(int(blockOf(*doc, QStringLiteral("Mitte")).alignment()), alignment);
            // The block has no alignment property at all rather than left, so the writer puts no
            // alignment word after its \pard.
            QVERIFY(!blockOf(*doc, QStringLiteral("Danach")).hasProperty(QTextFormat::BlockAlignment));
        }
        QVERIFY2(trip.written.contains("\\pard" + word + " {\\f0\\fs24 Mitte}"), trip.written.constData());
        QVERIFY(trip.written.contains("\\pard {\\f0\\fs24 Danach}"));
    }

    // The default tab distance goes out as \deftab, so that columns typed
    // with tabs stand in line in a word processor too.
    void defaultTabDistance_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QByteArray>("deftab");
        QTest::newRow("as the file says") << QByteArray("{\\rtf1\\deftab720 a\\tab b}") << QByteArray("\\deftab720{");
        QTest::newRow("odd distance") << QByteArray("{\\rtf1\\deftab709 a\\tab b}") << QByteArray("\\deftab709{");
        // A file without \deftab is written with 1200, the distance of a new document; the
        // following brace is part of the match, so a longer number cannot pass.
        QTest::newRow("none: a new document's") << QByteArray("{\\rtf1 a\\tab b}") << QByteArray("\\deftab1200{");
    }
    void defaultTabDistance()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QByteArray, deftab);
        RoundTrip trip;
        QVERIFY(trip.run(rtf));
        QVERIFY2(trip.written.contains(deftab), trip.written.constData());
        // Both documents must report the same tab stop distance, so the distance survived writing
        // and reading.
        QCOMPARE(tabStopDistance(trip.second), tabStopDistance(trip.first));
        // a document read before does not pass its distance on
        QTextDocument reused;
        QVERIFY(RtfReader::read("{\\rtf1\\deftab300 x}", reused));
        QVERIFY(RtfReader::read(rtf, reused));
        // Reading into a document that held \deftab300 must give the same bytes as a fresh
        // document, so each read sets the distance anew.
        QCOMPARE(RtfWriter::write(reused), trip.written);
    }
};

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
