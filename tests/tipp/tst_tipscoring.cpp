/*
 * Tests scoreTip on a table of tips and results. Every case runs once under the 3-2-1 rule and
 * once under 4-3-2, with the expected points derived from that rule's best score. scoring() checks
 * that rows with hit -1 get no score at all, and checks the hit and points for every other row.
 */
#include "tipp/TipScoring.h"

#include <QTest>

using namespace torvio;

// Lets TipRule be used as a test data column.
Q_DECLARE_METATYPE(torvio::TipRule)

class TestTipScoring : public QObject
{
    Q_OBJECT
private slots:
    // Every case of the scoring, under both rules: what the tip hit and
    // its points; hit -1 is no score at all (counts as no tip).
    void scoring_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("result");
        QTest::addColumn<TipRule>("rule");
        QTest::addColumn<int>("hit");
        QTest::addColumn<int>("points");
        const auto exact = int(TipHit::Exact), difference = int(TipHit::Difference),
                   tendency = int(TipHit::Tendency), wrong = int(TipHit::Wrong);
        // best is the score for an exact hit; the right difference gets best - 1 and the right
        // tendency best - 2. Under 4-3-2 that is 4, 3 and 2.
        for (const auto& [rule, name, best] :
             {std::tuple{TipRule::ThreeTwoOne, "3-2-1", 3}, std::tuple{TipRule::FourThreeTwo, "4-3-2", 4}}) {
            // The rule's name is put in front of each row name, so the two passes do not produce
            // duplicate row names.
            auto row = [&](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(what))));
            };
            row("exact") << "2:1" << "2:1" << rule << exact << best;
            row("exact draw") << "0:0" << "0:0" << rule << exact << best;
            // A leading zero in the tip still matches, as "02" is read as 2.
            row("exact, leading zero as results entry takes it") << "02:1" << "2:1" << rule << exact << best;
            row("difference") << "3:2" << "2:1" << rule << difference << best - 1;
            row("away difference") << "0:2" << "1:3" << rule << difference << best - 1;
            // Any drawn tip for a drawn result counts as the right difference (zero), not just the
            // right tendency.
            row("draw as another draw") << "1:1" << "3:3" << rule << difference << best - 1;
            row("tendency home") << "3:0" << "2:1" << rule << tendency << best - 2;
            row("tendency away") << "0:1" << "0:3" << rule << tendency << best - 2;
            row("wrong way round") << "2:1" << "1:2" << rule << wrong << 0;
            row("draw tipped, home won") << "1:1" << "2:1" << rule << wrong << 0;
            row("home tipped, draw") << "1:0" << "2:2" << rule << wrong << 0;
            row("empty tip") << "" << "2:1" << rule << -1 << 0;
            row("tip that is no result") << "21" << "2:1" << rule << -1 << 0;
            // A score of more than two digits makes the tip unreadable.
            row("tip of three digits") << "100:0" << "2:1" << rule << -1 << 0;
            row("no result") << "2:1" << "" << rule << -1 << 0;
            row("neither") << "" << "" << rule << -1 << 0;
        }
    }
    void scoring()
    {
        QFETCH(QString, tip);
        QFETCH(QString, result);
        QFETCH(TipRule, rule);
        QFETCH(int, hit);
        QFETCH(int, points);
        const std::optional<TipScore> score = scoreTip(tip, result, rule);
        // has_value must agree with hit >= 0, so rows with hit -1 require that no score comes
        // back.
        QCOMPARE(score.has_value(), hit >= 0);
        if (score) {
            QCOMPARE(int(score->hit), hit);
            QCOMPARE(score->points, points);
        }
    }
};

QTEST_GUILESS_MAIN(TestTipScoring)
#include "tst_tipscoring.moc"
