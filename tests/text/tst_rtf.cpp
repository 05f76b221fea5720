/*
 * Tests RtfWriter and RtfReader against each other. A document with several character formats is
 * written, read back and written again; a fixture file is read; every file in the regression
 * folder must survive a read-write-read cycle; and malformed bytes must give the expected result
 * from read(). formatOf finds the fragment that holds a given text, so each check looks at the
 * format of one run.
 */
#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace torvio;

namespace {
// The format of the fragment that holds the text.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text)
{
    // Walks blocks and their fragments in document order and returns the format of the first
    // fragment whose text contains the search string. Each search string must therefore be absent
    // from earlier fragments.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    // When no fragment matches, the result is a default format, so the checks that follow fail
    // instead of crashing.
    return {};
}
} // namespace

class TestRtf : public QObject
{
    Q_OBJECT
private slots:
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
        // Braces and the backslash are RTF syntax, so this text makes the writer escape them, and
        // ü makes it write a code-page escape.
        c.insertText(QStringLiteral("Meister {1860} \\ München"), plain);
        c.insertText(QStringLiteral(" fett"), bold);
        c.insertBlock();
        c.insertText(QStringLiteral("rot\tmit Tab"), red);
        c.insertText(QStringLiteral(" durch € \u4E2D"), struck);
        const QByteArray rtf = RtfWriter::write(doc);
        QVERIFY(rtf.startsWith("{\\rtf1"));
        // ü is the code-page byte 0xFC, written as \' followed by two hex digits.
        QVERIFY(rtf.contains("M\\'fcnchen"));
        QVERIFY(rtf.contains("\\u20013?"));

        QTextDocument back;
        RtfReader reader;
        QVERIFY(reader.read(rtf, back));
        QCOMPARE(back.toPlainText(), doc.toPlainText());
        // insertBlock made one paragraph break, so exactly two blocks must come back.
        QCOMPARE(back.blockCount(), 2);
        // Any weight from Bold upward passes, so the exact weight the reader gives to bold does
        // not matter.
        QVERIFY(formatOf(back, QStringLiteral("fett")).fontWeight() >= QFont::Bold);
        // RTF's \fs counts half points, so 16 points go out as 32 and must come back as 16.0.
        QCOMPARE(formatOf(back, QStringLiteral("fett")).font().pointSizeF(), 16.0);
        QCOMPARE(formatOf(back, QStringLiteral("rot")).foreground().color(), QColor(192, 0, 0));
        QVERIFY(formatOf(back, QStringLiteral("rot")).fontItalic());
        QVERIFY(formatOf(back, QStringLiteral("rot")).fontUnderline());
        QVERIFY(formatOf(back, QStringLiteral("durch")).fontStrikeOut());
        QCOMPARE(formatOf(back, QStringLiteral("durch")).font().family(), QStringLiteral("DejaVu Serif"));
        // writing what was read gives the same bytes
        QCOMPARE(RtfWriter::write(back), rtf);
    }

    void fileOfAWordProcessor()
    {
        QFile f(QStringLiteral(TORVIO_FIXTURES "/notes/wordprocessor.rtf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTextDocument doc;
        RtfReader reader;
        // Only the reader is under test here: the fixture is never written.
        QVERIFY(reader.read(f.readAll(), doc));
        QCOMPARE(doc.toPlainText(),
                 QStringLiteral("Saison-Notizen für München\nFett, kursiv, unterstrichen, durch, rot und groß\nEuro €\tEnde"));
        QVERIFY(formatOf(doc, QStringLiteral("Fett")).fontWeight() >= QFont::Bold);
        QVERIFY(formatOf(doc, QStringLiteral("kursiv")).fontItalic());
        QVERIFY(formatOf(doc, QStringLiteral("unterstrichen")).fontUnderline());
        QVERIFY(formatOf(doc, QStringLiteral("durch")).fontStrikeOut());
        QCOMPARE(formatOf(doc, QStringLiteral("rot")).foreground().color(), QColor(192, 0, 0));
        QCOMPARE(formatOf(doc, QStringLiteral("groß")).font().pointSizeF(), 16.0);
        QCOMPARE(formatOf(doc, QStringLiteral("groß")).font().family(), QStringLiteral("Arial"));
        // " und" sits between formatted words and must not be bold, so formatting from a
        // neighbouring word must not carry into it.
        QVERIFY(formatOf(doc, QStringLiteral(" und")).fontWeight() < QFont::Bold);
    }

    // Inputs the fuzzer found: each reads, and what is written of it reads
    // back to the same text and is written again byte for byte.
    void fuzzRegressions_data()
    {
        QTest::addColumn<QString>("file");
        // Each file in the folder becomes one data row named after the file, so adding a file adds
        // a case without changing the test.
        const QDir dir(QStringLiteral(TORVIO_FIXTURES "/rtf-regressions"));
        for (const QString& name : dir.entryList(QDir::Files))
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void fuzzRegressions()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTextDocument doc;
        RtfReader reader;
        // After this read, comparisons are between what was written and what is written again,
        // never with the input bytes, which need not be in the writer's form.
        QVERIFY(reader.read(f.readAll(), doc));
        const QByteArray written = RtfWriter::write(doc);
        QTextDocument again;
        QVERIFY(reader.read(written, again));
        QCOMPARE(again.toPlainText(), doc.toPlainText());
        QCOMPARE(RtfWriter::write(again), written);
    }

    void damagedInput_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("ok");
        // Input without the {\rtf1 header is rejected.
        QTest::newRow("not RTF") << QByteArray("hello") << false;
        // Unclosed groups and stray closing braces are tolerated, and read() still reports
        // success.
        QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {{{ text") << true;
        QTest::newRow("stray closing braces") << QByteArray("{\\rtf1 a}}}} b") << true;
        // Twenty thousand nested groups must make read() return false instead of nesting without
        // bound.
        QTest::newRow("deep nesting") << (QByteArray("{\\rtf1 ") + QByteArray(20000, '{') + "x") << false;
        // Control words with numbers far out of range, such as a font size past int or a negative
        // font index, still read.
        QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999 \\f-5 \\cf77777 \\u-99999999 x}") << true;
        // Input that ends inside a hex escape, or right after a backslash, still reads.
        QTest::newRow("cut escape") << QByteArray("{\\rtf1 \\'f") << true;
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 \\") << true;
    }
    void damagedInput()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument doc;
        RtfReader reader;
        // QTEST compares the bool from read() with the row's ok column.
        QTEST(reader.read(rtf, doc), "ok");
    }
};

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
