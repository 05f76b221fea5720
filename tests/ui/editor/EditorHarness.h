#pragma once

#include "season/SeasonFileReader.h"
#include "season/SeasonStore.h"
#include "season/Settings.h"
#include "support/ScriptedDialogs.h"
#include "ui/common/AppState.h"
#include "ui/editor/PairingTab.h"
#include "ui/editor/SeasonEditor.h"
#include "ui/editor/TeamsTab.h"

#include "common/UiContext.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

// The season editor on a data folder of its own, and the steps the editor
// tests take in it.
struct EditorHarness : UiContext
{
    std::unique_ptr<torvio::SeasonEditor> editor;

    // The shipped 2009/10 season, its carry-over file and the register, the
    // season loaded, and the editor opened on it.
    explicit EditorHarness(torvio::SeasonEditor::Tab tab = torvio::SeasonEditor::Teams)
        : EditorHarness({QStringLiteral("Liga2009.10"), QStringLiteral("alleteams.dat")},
                        QStringLiteral("Liga2009.10"), tab)
    {
        QFile carry(data(QStringLiteral("Bestteams2009.10")));
        if (carry.open(QIODevice::WriteOnly)) {
            carry.write(" 16 \r\n");
            const char* clubs[] = {"FC Bayern M\xfcnchen,FCB", "FC Schalke 04,S04",
                                   "SV Werder Bremen,SVW",     "Bayer 04 Leverkusen,B04",
                                   "Borussia Dortmund,BVB",    "VfB Stuttgart,VFB",
                                   "Hamburger SV,HSV",         "VfL Wolfsburg,WOB",
                                   "1. FSV Mainz 05,M05",      "Eintracht Frankfurt,SGE",
                                   "TSG 1899 Hoffenheim,TSG",  "Borussia M\xf6nchengladbach,BMG",
                                   "1. FC K\xf6ln,KOELN",      "SC Freiburg,SCF",
                                   "Hannover 96,H96",          "1. FC N\xfcrnberg,FCN"};
            for (const char* c : clubs)
                carry.write(QByteArray(c) + "\r\n");
        }
    }
    // These shipped files in the data folder, nothing else; the season
    // loaded and the editor opened on it.
    EditorHarness(const QStringList& shipped, const QString& season, torvio::SeasonEditor::Tab tab)
    {
        QDir().mkpath(dir.filePath(QStringLiteral("Daten")));
        for (const QString& f : shipped)
            QFile::copy(QStringLiteral(TORVIO_DATA "/Daten/") + f, data(f));
        state.dataFolder = torvio::DataFolder(dir.filePath(QStringLiteral("Daten")));
        torvio::loadSharedSeason(state, season);
        open(tab);
    }
    void open(torvio::SeasonEditor::Tab tab)
    {
        editor = std::make_unique<torvio::SeasonEditor>(state, *settings, dialogs, tab);
        editor->show();
        QCoreApplication::processEvents(); // what the editor says on opening
    }
    QString data(const QString& name) const
    {
        return dir.filePath(QStringLiteral("Daten/") + name);
    }
    QByteArray bytes(const QString& name) const
    {
        QFile f(data(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    torvio::Season onDisk(const QString& name = QStringLiteral("Liga2009.10")) const
    {
        const auto season = torvio::SeasonFileReader().readFile(state.dataFolder.find(name));
        if (!season)
            qFatal("%s", qPrintable(season.error().toString()));
        return *season;
    }
    QList<torvio::ScriptedDialogs::Shown> questions() const
    {
        QList<torvio::ScriptedDialogs::Shown> out;
        for (const auto& s : dialogs.shown)
            if (s.kind == QLatin1String("question"))
                out << s;
        return out;
    }

    template <typename W = QPushButton> W* child(const char* name) const
    {
        return editor->findChild<W*>(QLatin1String(name));
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void enter(QLineEdit* field, const QString& text) const
    {
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // "Neue Saison" and the header, field by field, as far as the fields
    // open; answers to existing-file questions come from the queue.
    void newSeason(const QString& year, const QString& teams = QStringLiteral("18"),
                   const QString& points = QStringLiteral("3"),
                   const QString& relegated = QStringLiteral("2"))
    {
        click(child("cmdNeueSaison"));
        if (editor->mode() != torvio::SeasonEditor::Mode::New)
            return; // "Abbrechen" on a question before
        enter(editor->startYearField(), year);
        if (editor->mode() != torvio::SeasonEditor::Mode::New)
            return;
        for (auto [field, text] : {std::pair{editor->teamCountField(), teams},
                                   {editor->pointsField(), points},
                                   {editor->relegatedField(), relegated}}) {
            if (!field->isVisible())
                return;
            enter(field, text);
        }
    }
    // Marks club i of the season list as champion with the button.
    void markChampion(int club)
    {
        QTreeWidget* list = editor->teamsTab()->seasonList();
        list->setCurrentItem(list->topLevelItem(club - 1));
        click(child("cmdMeisterMark"));
    }
    void selectRegister(const QString& shortName)
    {
        QTreeWidget* reg = editor->teamsTab()->registerList();
        for (int i = 0; i < reg->topLevelItemCount(); ++i)
            if (reg->topLevelItem(i)->text(1) == shortName)
                reg->setCurrentItem(reg->topLevelItem(i));
    }
    // Takes the clubs from the register into the season with the arrow.
    void addClubs(const QStringList& shortNames)
    {
        for (const QString& s : shortNames) {
            selectRegister(s);
            click(child<QToolButton>("cmdAll2Akt"));
        }
    }
    // The short names of the season list, top to bottom.
    QStringList seasonClubs() const
    {
        QStringList out;
        QTreeWidget* list = editor->teamsTab()->seasonList();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(2);
        return out;
    }
    static void clickClubs(torvio::PairingTab* tab, const QList<int>& clubs)
    {
        QTreeWidget* list = tab->clubList();
        for (int t : clubs) {
            QTreeWidgetItem* item = list->topLevelItem(t - 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(item).center());
        }
    }
    static QList<int> range(int from, int to)
    {
        QList<int> out;
        for (int i = from; i <= to; ++i)
            out << i;
        return out;
    }
};
