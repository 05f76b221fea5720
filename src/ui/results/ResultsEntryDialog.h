#pragma once

#include "ui/common/AppState.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace torvio {

class Dialogs;
class Season;

// frmErgInput: the results of one matchday at a time, typed in the result
// column or picked from the input help, checked whenever the cursor leaves a
// cell, written to the season file on "Übernehmen".
class ResultsEntryDialog : public QDialog
{
    Q_OBJECT
public:
    ResultsEntryDialog(AppState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    int shownMatchday() const;
    bool hasChanges() const;
    // Writes the results of the shown matchday that the user changed into
    // the season file as it is now (another window or torvio-cli may have
    // written it meanwhile); once the season is complete, also the
    // carry-over file. On a failed write the user is told, and the window
    // stays changed.
    bool apply();
    void showMatchday(int matchday);

    QTableWidget* grid() const { return m_grid; }
    QListWidget* inputHelp() const { return m_help; }
    QSpinBox* upDown() const { return m_upDown; }
    QPushButton* applyButton() const { return m_apply; }
    QLabel* heading() const { return m_heading; }

    // Closing: asks about unapplied changes once; stays open when the user
    // cancels or the season file could not be written.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override; // the grid takes the focus on activation

private:
    void buildGrid(const Season& season);
    QGroupBox* buildInputHelp();
    void buildMatchdayStepper(const Season& season);
    void setChanged(bool changed);
    void moveToRow(int row);
    void currentCellChanged(int row, int column, int previousRow, int previousColumn);
    // Tests the text of a result cell; a failing text is reported and emptied.
    bool checkCell(int row);
    // The step of the matchday arrows: one question about unapplied changes,
    // then the matchday asked for, or none on "Abbrechen" or a failed write.
    void stepTo(int matchday);
    // Asks "Ja", "Nein", "Abbrechen" about unapplied changes. False when the
    // window is to stay as it is (cancelled, or the write failed).
    bool settleChanges();

    AppState& m_state;
    Dialogs& m_dialogs;
    QTableWidget* m_grid = nullptr;
    QListWidget* m_help = nullptr;
    QSpinBox* m_upDown = nullptr;
    QPushButton* m_apply = nullptr;
    QLabel* m_heading = nullptr;
    int m_matchday = 1;
    QStringList m_shownResults; // the results of the shown matchday as the file had them
    std::unique_ptr<SeasonWindowRegistration> m_registration;
    bool m_filling = false;
    bool m_asking = false; // the question about unapplied changes is open
};

} // namespace torvio
