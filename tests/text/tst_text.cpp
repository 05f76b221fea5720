/*
 * Tests the text helpers: the Windows-1252 codec in both directions, telling UTF-8 from the code
 * page, finding characters the code page lacks and their nearest spelling, fixed-width padding and
 * cutting, German decimals, club names fitted to a column, and highlighting in StyledText lines.
 * Each _data slot fills rows, and the slot of the same name checks one row at a time.
 */
#include "text/FixedWidth.h"
#include "text/NameColumn.h"
#include "text/StyledText.h"
#include "text/Windows1252.h"

#include <QTest>

using namespace torvio;

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void codePageRoundTrip()
    {
        QByteArray all;
        // All 256 byte values are decoded once, and every one must encode back to the same byte.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString decoded = decodeWindows1252(all);
        // One character comes back for each byte.
        QCOMPARE(decoded.size(), 256);
        QCOMPARE(decoded.at(0x80), QChar(0x20AC));
        QCOMPARE(decoded.at(0x81), QChar(0x0081)); // undefined byte keeps its value
        QCOMPARE(decoded.at(0xFC), QChar(0x00FC));
        // The round trip holds for undefined bytes too, since they decode to their own value.
        QCOMPARE(encodeWindows1252(decoded), all);
        // A character outside the code page becomes one '?' byte.
        QCOMPARE(encodeWindows1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    }

    void utf8IsRecognised_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("Windows-1252") << QByteArray("M\xfcnchen") << QStringLiteral("München");
        QTest::newRow("UTF-8") << QByteArray("M\xc3\xbcnchen") << QStringLiteral("München");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbfK\xc3\xb6ln") << QStringLiteral("Köln");
        // Valid UTF-8 is decoded first, and then its characters outside the code page become '?'.
        QTest::newRow("UTF-8 outside the code page") << QByteArray("\xe4\xb8\xad") << QStringLiteral("?");
        QTest::newRow("plain ASCII") << QByteArray("abc") << QStringLiteral("abc");
        // "Kö" and then the first byte of a character that never comes
        QTest::newRow("UTF-8 cut off in a character")
            << QByteArray("K\xc3\xb6\xc3") << QStringLiteral("KÃ¶Ã");
        QTest::newRow("UTF-8 with BOM cut off in a character")
            << QByteArray("\xef\xbb\xbfK\xc3\xb6\xc3") << QStringLiteral("Kö?");
        // Windows-1252 bytes that begin a UTF-8 character but lack its
        // continuation, and UTF-8 that turns out not to be UTF-8 later on
        QTest::newRow("ß followed by a letter")
            << QByteArray("Stra\xdf" "e") << QStringLiteral("Straße");
        QTest::newRow("a lead byte short of its continuation bytes")
            << QByteArray("\xe2\x82 x") << QStringLiteral("â‚ x");
        // The choice is made for the whole input: one byte that breaks UTF-8 anywhere makes the
        // earlier UTF-8 bytes read as code-page bytes too.
        QTest::newRow("UTF-8 first, a Windows-1252 byte later")
            << QByteArray("K\xc3\xb6ln M\xfcnchen") << QStringLiteral("KÃ¶ln München");
    }
    void utf8IsRecognised()
    {
        QFETCH(QByteArray, bytes);
        // QTEST compares the decoded string with the row's text column.
        QTEST(decodeWindows1252OrUtf8(bytes), "text");
    }

    // What the code page cannot hold is found, and its nearest spelling is
    // one the code page holds and encodes without a '?'.
    void outsideTheCodePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("outside");
        QTest::addColumn<QString>("nearest");
        // Curly quotes, € and Œ all have code-page bytes, so nothing is outside and the nearest
        // spelling is the text itself.
        QTest::newRow("fits: umlauts, euro, quotes")
            << QStringLiteral("Köln € „ß“ Œ") << QStringList{} << QStringLiteral("Köln € „ß“ Œ");
        // ó has a code-page byte and stays; Ł and ź do not, so they lose their marks.
        QTest::newRow("stroke and acute")
            << QStringLiteral("Łódź") << QStringList{QStringLiteral("Ł"), QStringLiteral("ź")}
            << QStringLiteral("Lódz");
        // Each missing character is listed once, in the order it first appears, even when it
        // repeats.
        QTest::newRow("each once, in order")
            << QStringLiteral("ŞşŞ") << QStringList{QStringLiteral("Ş"), QStringLiteral("ş")}
            << QStringLiteral("SsS");
        QTest::newRow("double acute")
            << QStringLiteral("Győr") << QStringList{QStringLiteral("ő")} << QStringLiteral("Gyor");
        // With no Latin base letter to fall back on, the character is listed and kept as it is in
        // the nearest spelling.
        QTest::newRow("no base letter")
            << QStringLiteral("a中b") << QStringList{QStringLiteral("中")}
            << QStringLiteral("a中b");
        // A character beyond U+FFFF is one entry, not two UTF-16 halves.
        QTest::newRow("beyond U+FFFF as one")
            << QStringLiteral("x😀") << QStringList{QStringLiteral("😀")} << QStringLiteral("x😀");
        // Unlike U+0081, which the codec keeps for an undefined byte, U+0085 counts as outside and
        // has no nearer spelling.
        QTest::newRow("a C1 control")
            << QStringLiteral("a\u0085") << QStringList{QStringLiteral("\u0085")}
            << QStringLiteral("a\u0085");
    }
    void outsideTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, outside);
        QFETCH(QString, nearest);
        QCOMPARE(charactersOutsideWindows1252(text), outside);
        QCOMPARE(nearestWindows1252(text), nearest);
        // The encode-decode round trip is checked only for text that lies wholly inside the code
        // page.
        if (outside.isEmpty())
            QCOMPARE(decodeWindows1252(encodeWindows1252(text)), text);
        // Nearest spellings that still hold outside characters, such as a中b, are exempt from the
        // check for '?'.
        if (charactersOutsideWindows1252(nearest).isEmpty())
            QVERIFY(!encodeWindows1252(nearest).contains('?'));
    }

    void fixedWidth_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // rightIn pads on the left to width 3, so 7 becomes two spaces and 7.
        QTest::newRow("right pads") << rightIn(7, 3) << QStringLiteral("  7");
        // Cutting keeps the last 5 of the 6 characters, so the minutes survive and the leading 1
        // goes.
        QTest::newRow("right cuts to last") << rightIn(QStringLiteral("123:45"), 5) << QStringLiteral("23:45");
        QTest::newRow("left pads") << leftIn(QStringLiteral("ab"), 4) << QStringLiteral("ab  ");
        QTest::newRow("left cuts to first") << leftIn(QStringLiteral("abcdef"), 4) << QStringLiteral("abcd");
        // Numbers get two decimals and a comma: 1.5 gives 1,50, 2/3 rounds to 0,67, and thousands
        // are grouped with a point.
        QTest::newRow("decimal comma") << germanDecimal(1.5) << QStringLiteral("1,50");
        QTest::newRow("rounds") << germanDecimal(2.0 / 3.0) << QStringLiteral("0,67");
        QTest::newRow("thousands") << germanDecimal(1234.5) << QStringLiteral("1.234,50");
        // A name cut to its column says so, and never reads as another club.
        QTest::newRow("name that fits stays whole")
            << nameInColumn(QStringLiteral("1. FC Kaiserslautern")) << QStringLiteral("1. FC Kaiserslautern");
        // The default width is 20, so this 21-character name keeps its first 19 characters plus
        // the ellipsis. The 20-character name above fits whole.
        QTest::newRow("cut name ends in an ellipsis")
            << nameInColumn(QStringLiteral("1. FC Heidenheim 1846")) << QStringLiteral("1. FC Heidenheim 18…");
        // At width 23, 22 characters are kept plus the ellipsis.
        QTest::newRow("wider column")
            << nameInColumn(QStringLiteral("Borussia Mönchengladbach"), 23) << QStringLiteral("Borussia Mönchengladba…");
        // shownName gives 19 characters and no ellipsis.
        QTest::newRow("the part every line contains")
            << shownName(QStringLiteral("Borussia Mönchengladbach")) << QStringLiteral("Borussia Mönchengla");
    }
    void fixedWidth()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void decimalReadsCommaAndPoint()
    {
        bool ok = false;
        // Comma and point are both accepted as the decimal separator.
        QCOMPARE(parseGermanDecimal(QStringLiteral("9,75"), &ok), 9.75);
        QVERIFY(ok);
        QCOMPARE(parseGermanDecimal(QStringLiteral("9.75"), &ok), 9.75);
        // Only ok is checked for a non-number; the return value is ignored.
        parseGermanDecimal(QStringLiteral("neun"), &ok);
        QVERIFY(!ok);
    }

    void highlightSplitsRuns()
    {
        StyledText text;
        // The name occurs at both ends, so highlight must mark each occurrence and leave the text
        // between as a run of its own.
        text.addLine(QStringLiteral("SV Fav - Other - SV Fav"));
        text.highlight(QStringLiteral("SV Fav"), true, Rgb{255, 0, 0});
        const auto& runs = text.lines().first().runs;
        QCOMPARE(runs.size(), 3);
        QVERIFY(runs[0].style.bold && runs[2].style.bold && !runs[1].style.bold);
        QCOMPARE(runs[1].text, QStringLiteral(" - Other - "));
        // Highlighting changes only styles; the plain text stays as it was.
        QCOMPARE(text.plainLines().first(), QStringLiteral("SV Fav - Other - SV Fav"));
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
