/*
 * Sets up a Tipprunde window for tests. A season file is copied from TORVIO_DATA into a "Daten"
 * folder under dir, loaded into the shared state, and the window is built on that state with the
 * round read back from disk. The helpers then act as the user would: they type into the grid,
 * press keys, pick a matchday and click buttons, with dialog replies queued beforehand. Other
 * helpers read results back from the Tipps file, from the reloaded round or from a table flattened
 * to text lines.
 */
#pragma once

#include "common/Shots.h"
#include "common/UiContext.h"
#include "tipp/TipsFile.h"
#include "ui/tipp/TipRoundWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTest>

#include <memory>

// The Tipprunde window on a copy of the shipped 2024/25 in a data folder of
// its own, and the steps its tests take.
struct TipHarness : UiContext
{
    std::unique_ptr<torvio::TipRoundWindow> window;

    explicit TipHarness(const QString& season = QStringLiteral("Liga2024.25"))
    {
        QDir().mkpath(dir.filePath(QStringLiteral("Daten")));
        // The result of the copy is not checked, so a missing source file only shows up as the
        // load failure below.
        QFile::copy(QStringLiteral(TORVIO_DATA "/Daten/") + season, dataPath(season));
        // This must come after the copy and before loadSharedSeason, which reads the season from
        // this folder.
        state.dataFolder = torvio::DataFolder(dir.filePath(QStringLiteral("Daten")));
        if (!torvio::loadSharedSeason(state, season))
            qFatal("season");
        // onDisk() needs the season label, so the window can only be built once the season has
        // loaded.
        window = std::make_unique<torvio::TipRoundWindow>(state, *settings, dialogs, onDisk());
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    QString dataPath(const QString& name) const { return dir.filePath(QStringLiteral("Daten/") + name); }
    QString label() const { return state.season.seasonLabel(); }
    QByteArray tipsFile() const
    {
        // The file is named "Tipps" plus the season label, e.g. "Tipps2024.25". A file that cannot
        // be opened gives an empty QByteArray.
        QFile f(dataPath(QStringLiteral("Tipps") + label()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The result of loadTipRound is dereferenced directly, so callers expect the round file to
    // load.
    torvio::TipRound onDisk() const { return *torvio::loadTipRound(state.dataFolder, label()); }

    QTableWidget* grid() const { return window->grid(); }
    QString cell(int row, int column) const { return grid()->item(row, column)->text(); }
    void type(const QString& keys) const { QTest::keyClicks(grid(), keys); }
    void key(Qt::Key k) const { QTest::keyClick(grid(), k); }
    // Types each tip and Enter ("-": Enter on an empty cell), from the current cell on.
    void enter(const QStringList& tips) const
    {
        for (const QString& tip : tips) {
            if (tip != QLatin1String("-"))
                type(tip);
            key(Qt::Key_Return);
        }
    }
    // Matchdays count from 1 and the combo from 0, so matchday 3 emits activated(2), as a user's
    // choice would.
    void chooseMatchday(int matchday) const { emit window->matchdayChoice()->activated(matchday - 1); }
    void addPlayers(const QStringList& names)
    {
        for (const QString& name : names) {
            // The name is queued before the click so the input dialog that "cmdSpielerNeu" opens
            // takes it.
            dialogs.inputs.enqueue(name);
            QTest::mouseClick(button("cmdSpielerNeu"), Qt::LeftButton);
        }
    }
    QAbstractButton* button(const char* name) const
    {
        // Found by object name; if no button has that name, the result is nullptr.
        return window->findChild<QAbstractButton*>(QLatin1String(name));
    }
    // The texts of a table, header first, the cells of a row joined by tabs.
    static QStringList rows(const QTableWidget* table)
    {
        QStringList lines, header;
        for (int c = 0; c < table->columnCount(); ++c)
            header << table->horizontalHeaderItem(c)->text();
        lines << header.join(QLatin1Char('\t'));
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << table->item(r, c)->text();
            lines << cells.join(QLatin1Char('\t'));
        }
        return lines;
    }
};
