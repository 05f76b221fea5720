#pragma once

#include "common/Shots.h"
#include "common/UiContext.h"
#include "season/Settings.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OverallTablePage.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

// The main window as the program starts it: a program folder in a temporary
// directory whose data folder a test fills first, the settings in a file
// there, the scripted dialog service. start() builds the window, runs its
// start-up and shows it.
struct MainWindowHarness : UiContext
{
    std::unique_ptr<torvio::MainWindow> window;

    MainWindowHarness() { QDir().mkpath(dataPath()); }

    // Started on the files (see copyIn) with "Saison" naming season; prepare
    // may change the folder or the settings before the start.
    MainWindowHarness(const QString& season, const QStringList& files,
                      const std::function<void(MainWindowHarness&)>& prepare = {})
        : MainWindowHarness()
    {
        copyIn(files);
        settings->setText(torvio::SettingKey::Saison, season);
        if (prepare)
            prepare(*this);
        start();
    }

    QString dataPath(const QString& name = QString()) const
    {
        return dir.filePath(QStringLiteral("Daten/") + name);
    }

    // Copies files into the data folder: from the small test seasons where
    // one has that name, else from the shipped data.
    void copyIn(const QStringList& files) const
    {
        for (const QString& f : files) {
            const QString fixture = QStringLiteral(TORVIO_FIXTURES "/Daten/") + f;
            QFile::copy(QFile::exists(fixture) ? fixture : QStringLiteral(TORVIO_DATA "/Daten/") + f,
                        dataPath(f));
        }
    }

    void start()
    {
        state.programFolder = dir.path();
        state.dataFolder = torvio::DataFolder::inProgramFolder(dir.path());
        window = std::make_unique<torvio::MainWindow>(state, *settings, dialogs);
        window->startUp();
        window->show();
    }

    QTreeWidget* table() const { return window->overallPage()->view(); }
    // A cell of the overall table, the column counted from 1.
    QString cell(int row, int column) const { return table()->topLevelItem(row)->text(column - 1); }
    QString caption() const { return window->overallPage()->caption()->text(); }
    void click(QAbstractButton* b) const { QTest::mouseClick(b, Qt::LeftButton); }
    void shot(const QString& name) const { saveShot(*window, name); }
};
