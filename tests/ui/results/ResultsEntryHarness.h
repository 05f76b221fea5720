#pragma once

#include "season/SeasonFileReader.h"
#include "season/SeasonStore.h"
#include "support/ScriptedDialogs.h"
#include "ui/common/AppState.h"
#include "ui/results/ResultsEntryDialog.h"

#include "common/UiContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTableWidget>
#include <QTest>

#include <memory>

// Results entry on a fixture of its own, and the steps its tests take.

inline const QString kFixture = QStringLiteral(TORVIO_FIXTURES "/Daten/Liga1968.69");

// The 4-club fixture in a data folder of its own: matchdays 1 to 3 complete,
// on matchday 4 (the mirror of matchday 1) 2-1 played 1:1 and 4-3 open.
struct Harness : UiContext
{
    std::unique_ptr<torvio::ResultsEntryDialog> window;

    Harness()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("Daten")));
        QFile::copy(kFixture, dataFile());
        state.dataFolder = torvio::DataFolder(dir.filePath(QStringLiteral("Daten")));
        if (!torvio::loadSharedSeason(state, QStringLiteral("Liga1968.69")))
            qFatal("fixture");
        window = std::make_unique<torvio::ResultsEntryDialog>(state, dialogs);
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    QString dataFile() const { return dir.filePath(QStringLiteral("Daten/Liga1968.69")); }
    QByteArray fileBytes() const
    {
        QFile f(dataFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTableWidget* grid() const { return window->grid(); }
    QString cell(int row) const { return grid()->item(row, 2)->text(); }
    void type(const QString& keys) const { QTest::keyClicks(grid(), keys); }
    void key(Qt::Key k) const { QTest::keyClick(grid(), k); }
    // Types each result and Enter, from the current row on.
    void enter(const QStringList& results) const
    {
        for (const QString& r : results) {
            type(r);
            key(Qt::Key_Return);
        }
    }
    torvio::Season onDisk() const
    {
        torvio::SeasonFileReader reader;
        return *reader.readFile(dataFile());
    }
};

inline const QString kAsk =
    QStringLiteral(" Soll/en die Ergebnis-Änderung/en übernommen werden ? ");

// Where an arrow of the matchday box lies.
inline QPoint arrow(QSpinBox* spin, QStyle::SubControl which)
{
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxEditField;
    option.frame = true;
    option.buttonSymbols = spin->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, which, spin).center();
}
