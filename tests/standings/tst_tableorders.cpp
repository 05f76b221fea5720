/*
 * Checks the attack and defence orders of a table. rowsByAttack ranks rows by goals for, highest
 * first; rowsByDefence ranks them by goals against, lowest first. Equal counts keep table order.
 * Both return a new row list and leave the table's own rank order untouched.
 */
#include "standings/TableOrders.h"

#include <QTest>

using namespace torvio;

namespace {

// A table in rank order whose rows have the given goals "for:against",
// named A, B, C … by rank.
Table tableOf(const QStringList& goals)
{
    Table table;
    for (qsizetype i = 0; i < goals.size(); ++i) {
        StandingsRow row;
        row.rank = int(i) + 1;
        // Names run A, B, C by rank, so names() reads as letter plus rank, such as "B2".
        row.shortName = QString(QLatin1Char(char('A' + i)));
        row.overall.goalsFor = goals[i].section(QLatin1Char(':'), 0, 0).toInt();
        row.overall.goalsAgainst = goals[i].section(QLatin1Char(':'), 1, 1).toInt();
        table.rows.push_back(row);
    }
    return table;
}

QString names(const std::vector<StandingsRow>& rows)
{
    QString text;
    for (const StandingsRow& row : rows)
        text += row.shortName + QString::number(row.rank);
    return text;
}

} // namespace

class TestTableOrders : public QObject
{
    Q_OBJECT
private slots:
    void orders_data()
    {
        QTest::addColumn<QStringList>("goals"); // by rank
        QTest::addColumn<QString>("attack");    // short names with their ranks
        QTest::addColumn<QString>("defence");
        // Attack: 61, 50 and 40 goals for give B, A, C. Defence: 20, 30 and 40 against give C, A,
        // B.
        QTest::newRow("both orders differ from the table")
            << QStringList{QStringLiteral("50:30"), QStringLiteral("61:40"), QStringLiteral("40:20")}
            << "B2A1C3" << "C3A1B2";
        // Attack: C with 45 leads, then A, B and D, tied on 30, in rank order. Defence: B and C
        // tied on 10, then A and D tied on 30.
        QTest::newRow("equal counts keep the table order")
            << QStringList{QStringLiteral("30:30"), QStringLiteral("30:10"), QStringLiteral("45:10"),
                           QStringLiteral("30:30")}
            << "C3A1B2D4" << "B2C3A1D4";
        QTest::newRow("nothing played") << QStringList{QStringLiteral("0:0"), QStringLiteral("0:0")}
                                        << "A1B2" << "A1B2";
        // An empty table gives empty orders.
        QTest::newRow("no rows") << QStringList{} << "" << "";
    }
    void orders()
    {
        QFETCH(QStringList, goals);
        const Table table = tableOf(goals);
        QTEST(names(rowsByAttack(table)), "attack");
        QTEST(names(rowsByDefence(table)), "defence");
        for (size_t i = 0; i < table.rows.size(); ++i) // the table itself stays in rank order
            QCOMPARE(table.rows[i].rank, int(i) + 1);
    }
};

QTEST_GUILESS_MAIN(TestTableOrders)
#include "tst_tableorders.moc"
