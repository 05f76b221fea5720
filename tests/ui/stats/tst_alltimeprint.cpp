// The all-time lists on paper: every line whole, the membership marks under
// their seasons in the ruler.
#include "AllTimeWindowTest.h"

#include "ui/common/Fonts.h"
#include "ui/common/PageFit.h"
#include "ui/common/Printing.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

using namespace torvio;

namespace {

// The lines of a PDF's text as pdftotext lays them out.
QStringList pdfLines(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
}

QString collapsed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

} // namespace

class TestAllTimePrint : public AllTimeWindowTest
{
    Q_OBJECT

    // Prints the kind at that catalogue position into a PDF file (no
    // printer here: the window offers one) and returns the file.
    QString printKind(int position)
    {
        clickItem(list("lvStatArt"), position - 1);
        const QString pdf = m_context->dir.filePath(QStringLiteral("kind%1.pdf").arg(position));
        m_context->dialogs.answers.enqueue(true);
        m_context->dialogs.files.enqueue(pdf);
        QTest::mouseClick(child<QPushButton>("cmdDruck"), Qt::LeftButton);
        const QString shots = qEnvironmentVariable("TORVIO_SHOTS");
        if (!shots.isEmpty())
            QFile::copy(pdf, shots + QStringLiteral("/alltime-print-%1.pdf").arg(position));
        return pdf;
    }

private slots:
    void init()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        open();
    }
    void cleanup() { close(); }

    // No printed line breaks: the header, the 90 dashes, every line of the
    // list and the closing line each stand whole on one line of the PDF.
    void everyLineWhole_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("longest wins") << 1;
        QTest::newRow("longest without a goal") << 5; // the widest list, 97 characters
        QTest::newRow("eternal table") << 37;
        QTest::newRow("league membership") << 48;
    }
    void everyLineWhole()
    {
        QFETCH(int, position);
        const QStringList printed = pdfLines(printKind(position));
        QStringList lines;
        for (const QString& line : printed)
            lines << collapsed(line);
        QTreeWidget* result = list("lvAuswertung");
        QStringList wanted{collapsed(result->headerItem()->text(1)), QString(90, QLatin1Char('-')),
                           QString(70, QLatin1Char('='))};
        for (int i = 0; i < result->topLevelItemCount(); ++i)
            wanted << collapsed(result->topLevelItem(i)->text(1));
        for (const QString& line : wanted)
            if (!line.isEmpty())
                QVERIFY2(lines.contains(line), qPrintable(line));
    }

    // Kind 48: each club's marks begin under the first season of the ruler
    // ("196|3": the bar stands over 1963), as they do in the list. Measured
    // from the words' places on the page.
    void membershipMarksUnderTheRuler()
    {
        const QString pdf = printKind(48);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QRegularExpression word(
            QStringLiteral("xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        double ruler = -1;
        QList<std::pair<double, double>> marks; // left edge and width of a character
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
            const QRegularExpressionMatch m = word.match(line);
            if (!m.hasMatch())
                continue;
            const double left = m.captured(1).toDouble();
            const QString text = m.captured(3);
            if (text.startsWith(QStringLiteral("196|3")))
                ruler = left;
            else if (text.size() == 63 && !text.contains(QLatin1Char(' ')) &&
                     QString(text).remove(QLatin1Char('#')).remove(QLatin1Char('-')).isEmpty())
                marks.append({left, (m.captured(2).toDouble() - left) / 63});
        }
        QVERIFY(ruler > 0);
        QVERIFY(marks.size() > 40);
        for (const auto& [left, character] : marks)
            QVERIFY2(qAbs(left - (ruler + 3 * character)) < character / 4,
                     qPrintable(QStringLiteral("%1 %2 %3").arg(left).arg(ruler).arg(character)));
    }

    // A line too wide for a portrait page even at the smallest size turns
    // the page to landscape; the font never goes below that size.
    void widestLineChoosesTheOrientation_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("90 characters") << 90 << false;
        QTest::newRow("160 characters") << 160 << true;
        QTest::newRow("400 characters") << 400 << true;
    }
    void widestLineChoosesTheOrientation()
    {
        QFETCH(int, width);
        QFETCH(bool, landscape);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_context->dir.filePath(QStringLiteral("wide.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        QTextDocument document;
        document.setDefaultFont(fixedPitchFont(10));
        document.setPlainText(QString(width, QLatin1Char('x')));
        fitLinesToPage(document, printer, PrintService::kSmallestLinePoints);
        QCOMPARE(printer.pageLayout().orientation() == QPageLayout::Landscape, landscape);
        QVERIFY(document.defaultFont().pointSizeF() >= PrintService::kSmallestLinePoints);
        QVERIFY(document.defaultFont().pointSizeF() <= 10);
        if (width < 300)
            QVERIFY(widestLineOnPrinter(document, printer) <= printableWidth(printer));
    }
};

QTEST_MAIN(TestAllTimePrint)
#include "tst_alltimeprint.moc"
