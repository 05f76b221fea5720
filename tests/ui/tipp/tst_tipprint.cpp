#include "TipHarness.h"

#include "ui/tipp/TipTexts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace torvio;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page size of a PDF in points, "595 x 842" for A4 portrait.
QString pageSize(const QString& pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+(\\d+)(?:\\.\\d+)? x (\\d+)"))
                       .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.captured(1) + QStringLiteral(" x ") + m.captured(2);
}

// The text of a PDF, blanks collapsed and ligatures a font may set ("ﬀ")
// taken apart.
QString pdfText(const QString& pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC)
        .simplified();
}

// A copy of the PDF in $TORVIO_SHOTS, to look at after the run.
void keep(const QString& pdf, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORVIO_SHOTS");
    if (!folder.isEmpty()) {
        QFile::remove(folder + u'/' + name);
        QFile::copy(pdf, folder + u'/' + name);
    }
}

void printTo(TipHarness& h, const char* button, const QString& pdf)
{
    h.dialogs.answers.enqueue(true); // where no printer is set up: a PDF file
    h.dialogs.files.enqueue(pdf);
    h.dialogs.pdfFiles.enqueue(pdf);
    QTest::mouseClick(h.button(button), Qt::LeftButton);
}

} // namespace

class TestTipPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    }

    // The Tippzettel of the next matchday: A4 portrait for up to six
    // players, landscape beyond; the names at the top, every game.
    void tipSheet_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("size");
        QTest::newRow("three players") << 3 << "595 x 842";
        QTest::newRow("six players") << 6 << "595 x 842";
        QTest::newRow("seven players") << 7 << "842 x 595";
    }
    void tipSheet()
    {
        QFETCH(int, players);
        TipHarness h(QStringLiteral("Liga2025.26")); // played up to matchday 31
        const QStringList names = QStringLiteral("Anna Bernd Clara Dora Emil Fritz Gerda").split(u' ').mid(0, players);
        h.addPlayers(names);
        const QString pdf = h.dir.filePath(QStringLiteral("tippzettel-%1.pdf").arg(players));
        printTo(h, "cmdTippzettel", pdf);
        keep(pdf, QStringLiteral("tippzettel-%1.pdf").arg(players));
        QVERIFY2(h.dialogs.messages().isEmpty(), qPrintable(h.dialogs.messages().join(u'|')));
        QTEST(pageSize(pdf), "size");
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Tippzettel – Tipprunde 2025.26")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("32. Spieltag am ") + h.state.season.matchdayDate(32)));
        for (const QString& name : names)
            QVERIFY2(text.contains(name), qPrintable(name));
        for (int g = 1; g <= 9; ++g)
            QVERIFY(text.contains(h.state.season.team(h.state.season.homeTeam(g, 32)).longName));
    }

    // Without a next matchday or without players there is no Tippzettel.
    void noTipSheet()
    {
        TipHarness over; // 2024/25 is over
        over.addPlayers({QStringLiteral("Anna")});
        QTest::mouseClick(over.button("cmdTippzettel"), Qt::LeftButton);
        QCOMPARE(over.dialogs.messages(), QStringList{TipTexts::seasonOver});
        TipHarness empty(QStringLiteral("Liga2025.26"));
        QTest::mouseClick(empty.button("cmdTippzettel"), Qt::LeftButton);
        QCOMPARE(empty.dialogs.messages(), QStringList{TipTexts::noPlayers});
        QVERIFY(!empty.dialogs.shown.isEmpty() && empty.dialogs.shown.size() == 1); // no print dialog
    }

    // The standings print as the window shows them, with the points of
    // each matchday.
    void standings()
    {
        TipHarness h(QStringLiteral("Liga2025.26"));
        h.addPlayers({QStringLiteral("Anna"), QStringLiteral("Bernd")});
        h.chooseMatchday(31);
        h.enter({QStringLiteral("2:1"), QStringLiteral("0:0")});
        QTest::mouseClick(h.window->applyButton(), Qt::LeftButton);
        const QString pdf = h.dir.filePath(QStringLiteral("stand.pdf"));
        printTo(h, "cmdStandDrucken", pdf);
        keep(pdf, QStringLiteral("tipprunde-stand.pdf"));
        QVERIFY2(h.dialogs.messages().isEmpty(), qPrintable(h.dialogs.messages().join(u'|')));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Tipprunde 2025.26 nach dem 31. Spieltag")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Platz Spieler Punkte Exakt Differenz Tendenz Tipps")));
        QVERIFY(text.contains(QStringLiteral("Punkte je Spieltag")));
        QVERIFY(text.contains(QStringLiteral("Spieler 1. 2. 3.")));
        const QStringList rows = TipHarness::rows(h.window->standingsList());
        for (const QString& row : rows.mid(1))
            QVERIFY2(text.contains(QString(row).replace(u'\t', u' ')), qPrintable(row));
    }
};

QTEST_MAIN(TestTipPrint)
#include "tst_tipprint.moc"
