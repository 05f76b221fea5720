// Exporting an all-time list: the CSV file holds the fields of the lines
// the window shows, a cell each under a named header, in the order shown;
// the lists about one club name it in the caption and the proposed name.
#include "AllTimeWindowTest.h"
#include "common/ShownExport.h"

#include "export/ExportTable.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace torvio;

class TestAllTimeExport : public AllTimeWindowTest
{
    Q_OBJECT

    // Computes the kind with the clubs given (short names), as the user
    // chooses them in the team chooser.
    void compute(int kind, const QStringList& clubs)
    {
        m_window->chooseKind(kind);
        QTreeWidget* teams = list("lvAlleTeams");
        for (const QString& club : clubs)
            clickItem(teams, rowOf(teams, 0, club));
        if (!clubs.isEmpty())
            QTest::mouseClick(child<QPushButton>("cmdStart"), Qt::LeftButton);
    }
    QByteArray exported(const QString& name)
    {
        const QString path = m_context->dir.filePath(name);
        m_context->dialogs.files.enqueue(path);
        m_window->activateWindow();
        list("lvAuswertung")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void fieldsOfTheShownLines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("clubs");
        for (int kind = 1; kind <= 49; ++kind) {
            QStringList clubs;
            if (kind == 21)
                clubs = QStringList{QStringLiteral("FCB"), QStringLiteral("BVB")};
            else if (kind == 38 || kind == 39 || (kind >= 41 && kind <= 44))
                clubs = QStringList{QStringLiteral("FCB")};
            if (kind != 48) // the grid, checked against the command line
                QTest::addRow("kind %d", kind) << kind << clubs;
        }
    }
    void fieldsOfTheShownLines()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, clubs);
        compute(kind, clubs);
        QTreeWidget* shownList = list("lvAuswertung");
        QStringList shown;
        for (int i = 0; i < shownList->topLevelItemCount(); ++i)
            shown << shownList->topLevelItem(i)->text(1);
        const std::vector<QStringList> rows = csvRows(exported(QStringLiteral("liste.csv")));
        QVERIFY(rows.size() > 1);
        for (const QString& header : rows.front()) {
            bool number = false;
            header.toDouble(&number);
            QVERIFY2(!header.trimmed().isEmpty() && !number, qPrintable(rows.front().join(u';')));
        }
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), rows.front().size());
        const QString missing = rowsNotShown(shown, rows);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // The placements of one club: the club in every row, in the caption of
    // the web page and in the name the save dialog proposes.
    void placementsNameTheirClub()
    {
        compute(38, {QStringLiteral("MSV")});
        const QByteArray html = exported(QStringLiteral("platz.html"));
        QVERIFY(m_context->dialogs.lastFolder.contains(QStringLiteral("MSV Duisburg")));
        QVERIFY(html.contains("<caption>5588 Platzierungen einer Mannschaft – MSV Duisburg</caption>"));
        const std::vector<QStringList> rows = csvRows(exported(QStringLiteral("platz.csv")));
        QCOMPARE(rows.at(1).mid(0, 3),
                 (QStringList{QStringLiteral("1963/64"), QStringLiteral("MSV Duisburg"),
                              QStringLiteral("2")}));
    }
};

QTEST_MAIN(TestAllTimeExport)
#include "tst_alltimeexport.moc"
