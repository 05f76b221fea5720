#include "common/Seasons.h"
#include "common/UiContext.h"
#include "richtext/FixtureListExport.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "ui/results/FixtureListWindow.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace torvio;

// What Torvio writes, opened by a word processor: the fixture-list export
// and the notes are converted to PDF and read back as words with their
// places. Every line stands whole on one line, the columns align and the
// paper is A4. Skipped when no word processor is installed.
class TestWordProcessor : public QObject
{
    Q_OBJECT

    // A line of the PDF: its words and where each begins, in points.
    struct PdfLine
    {
        QStringList words;
        QList<double> x;
        QString text() const { return words.join(QLatin1Char(' ')); }
        double xOf(const QString& word) const { return x.value(words.indexOf(word), -1); }
    };

    QTemporaryDir m_dir;
    QString m_soffice;

    // The lines of the PDF that the word processor makes of the RTF bytes,
    // and in pageSize what pdfinfo says of its pages.
    QList<PdfLine> convert(const QString& name, const QByteArray& rtf, QString* pageSize)
    {
        const QString source = m_dir.filePath(name + QStringLiteral(".rtf"));
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
            return {};
        file.close();
        QProcess soffice;
        soffice.start(m_soffice, {QStringLiteral("--headless"),
                                  QStringLiteral("-env:UserInstallation=file://") +
                                      m_dir.filePath(QStringLiteral("profile")),
                                  QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                  QStringLiteral("--outdir"), m_dir.path(), source});
        if (!soffice.waitForFinished(600000))
            return {};
        const QString pdf = m_dir.filePath(name + QStringLiteral(".pdf"));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished();
        *pageSize = QString::fromUtf8(info.readAllStandardOutput());
        // every word with its box; the words of one page at one height make a line
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        text.waitForFinished();
        const QString html = QString::fromUtf8(text.readAllStandardOutput());
        static const QRegularExpression word(QStringLiteral(
            "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        // the word processor may give a column of a page after the other words
        struct Word
        {
            int page;
            double y, x;
            QString text;
        };
        QList<Word> words;
        int page = 0;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(0).startsWith(QLatin1String("<page"))) {
                ++page;
                continue;
            }
            QString w = m.captured(3);
            w.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"));
            w.replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            words.append(Word{page, m.captured(2).toDouble(), m.captured(1).toDouble(), w});
        }
        std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
            return std::tuple(a.page, std::lround(a.y), a.x) <
                   std::tuple(b.page, std::lround(b.y), b.x);
        });
        QList<PdfLine> lines;
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (i == 0 || words[i].page != words[i - 1].page ||
                std::abs(words[i].y - words[i - 1].y) > 1)
                lines.append(PdfLine{});
            lines.last().words.append(words[i].text);
            lines.last().x.append(words[i].x);
        }
        return lines;
    }

    // The line of the PDF that reads like the given one, blanks aside.
    static PdfLine lineLike(const QList<PdfLine>& lines, const QString& wanted)
    {
        const QString simple = wanted.simplified();
        for (const PdfLine& line : lines)
            if (line.text() == simple)
                return line;
        return {};
    }

private slots:
    void initTestCase()
    {
        m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (m_soffice.isEmpty())
            QSKIP("no word processor (soffice) installed: the conversion of notes and fixture list "
                  "is not tested");
        for (const char* tool : {"pdftotext", "pdfinfo"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP("pdftotext or pdfinfo is not installed: the conversion of notes and fixture "
                      "list is not tested");
        QVERIFY(m_dir.isValid());
    }

    void fixtureList()
    {
        UiContext ui;
        ui.state.season = shippedSeason(QStringLiteral("Liga2009.10"));
        ui.state.season.favouriteShort = QStringLiteral("HSV");
        FixtureListWindow window(ui.state, *ui.settings, ui.dialogs);
        QString page;
        const QList<PdfLine> pdf = convert(QStringLiteral("Spielplan2009-10"),
                                           fixtureListRtf(*window.text()->document()), &page);
        QVERIFY2(page.contains(QLatin1String("(A4)")), qPrintable(page));
        double hyphen = -1;
        double result = -1;
        int matches = 0;
        for (const QString& line : window.text()->toPlainText().split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty())
                continue;
            const PdfLine shown = lineLike(pdf, line);
            QVERIFY2(!shown.words.isEmpty(),
                     qPrintable(QStringLiteral("not one line in the PDF: ") + line));
            if (!line.contains(QLatin1String(" - ")))
                continue;
            // the hyphens and the results of all games stand in one column each
            ++matches;
            if (hyphen < 0) {
                hyphen = shown.xOf(QStringLiteral("-"));
                result = shown.x.last();
            }
            QVERIFY2(std::abs(shown.xOf(QStringLiteral("-")) - hyphen) < 0.5 &&
                         std::abs(shown.x.last() - result) < 0.5,
                     qPrintable(line));
        }
        QCOMPARE(matches, 34 * 9);
    }

    void notes()
    {
        // the notes of a word processor with lists and a table, as Torvio writes them
        QTextDocument lists;
        QTextDocument table;
        for (auto [doc, name] : {std::pair{&lists, "lists.rtf"}, std::pair{&table, "table.rtf"}}) {
            QFile f(QStringLiteral(TORVIO_FIXTURES "/notes/") + QLatin1String(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(RtfReader::read(f.readAll(), *doc));
        }
        QTextCursor end(&lists);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertFragment(QTextDocumentFragment(&table));
        QString page;
        const QList<PdfLine> pdf =
            convert(QStringLiteral("Info2009.10"), RtfWriter::write(lists), &page);
        QVERIFY2(page.contains(QLatin1String("(A4)")), qPrintable(page));
        for (const QString& line : lists.toPlainText().split(QLatin1Char('\n')))
            QVERIFY2(!lineLike(pdf, line).words.isEmpty(),
                     qPrintable(QStringLiteral("not one line in the PDF: ") + line));
        // list items have their text at one indent, table cells stand in one column
        auto x = [&](const QString& line, const QString& word) {
            return lineLike(pdf, line).xOf(word);
        };
        const double item = x(QStringLiteral("• Erster Punkt"), QStringLiteral("Erster"));
        QVERIFY(item > x(QStringLiteral("• Erster Punkt"), QStringLiteral("•")));
        QCOMPARE(x(QStringLiteral("1. Herbstmeister"), QStringLiteral("Herbstmeister")), item);
        QVERIFY(x(QStringLiteral("◦ Unterpunkt"), QStringLiteral("Unterpunkt")) > item);
        const double guest = x(QStringLiteral("Heim Gast"), QStringLiteral("Gast"));
        QVERIFY(guest > x(QStringLiteral("Heim Gast"), QStringLiteral("Heim")) + 100);
        QCOMPARE(x(QStringLiteral("Köln Bochum"), QStringLiteral("Bochum")), guest);
        QCOMPARE(x(QStringLiteral("leer links"), QStringLiteral("leer")), guest);
    }
};

QTEST_MAIN(TestWordProcessor)
#include "tst_wordprocessor.moc"
