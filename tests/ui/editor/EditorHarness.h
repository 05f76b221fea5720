#pragma once

#include "season/SeasonFileReader.h"
#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "support/ScriptedDialogs.h"
#include "ui/editor/SeasonEditor.h"

#include "common/UiContext.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A data folder with the shipped 2009/10 season, its carry-over file and the
// register, the season loaded, and the editor opened on it.
struct EditorHarness : UiContext
{
    std::unique_ptr<torvio::SeasonEditor> editor;

    explicit EditorHarness(torvio::SeasonEditor::Tab tab = torvio::SeasonEditor::Teams)
    {
        QDir().mkpath(dir.filePath(QStringLiteral("Daten")));
        for (const char* f : {"Liga2009.10", "alleteams.dat"})
            QFile::copy(QStringLiteral(TORVIO_DATA "/Daten/") + QLatin1String(f), data(QLatin1String(f)));
        QFile carry(data(QStringLiteral("Bestteams2009.10")));
        if (carry.open(QIODevice::WriteOnly)) {
            carry.write(" 16 \r\n");
            const char* clubs[] = {"FC Bayern M\xfcnchen,FCB", "FC Schalke 04,S04", "SV Werder Bremen,SVW",
                                   "Bayer 04 Leverkusen,B04", "Borussia Dortmund,BVB", "VfB Stuttgart,VFB",
                                   "Hamburger SV,HSV", "VfL Wolfsburg,WOB", "1. FSV Mainz 05,M05",
                                   "Eintracht Frankfurt,SGE", "TSG 1899 Hoffenheim,TSG", "Borussia M\xf6nchengladbach,BMG",
                                   "1. FC K\xf6ln,KOELN", "SC Freiburg,SCF", "Hannover 96,H96", "1. FC N\xfcrnberg,FCN"};
            for (const char* c : clubs)
                carry.write(QByteArray(c) + "\r\n");
        }
        carry.close();
        state.dataFolder = torvio::DataFolder(dir.filePath(QStringLiteral("Daten")));
        torvio::loadSharedSeason(state, QStringLiteral("Liga2009.10"));
        open(tab);
    }
    void open(torvio::SeasonEditor::Tab tab)
    {
        editor = std::make_unique<torvio::SeasonEditor>(state, *settings, dialogs, tab);
        editor->show();
    }
    QString data(const QString& name) const { return dir.filePath(QStringLiteral("Daten/") + name); }
    void enter(QLineEdit* field, const QString& text) const
    {
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};
