#pragma once

#include <QWidget>

#include <array>
#include <vector>

class QCalendarWidget;
class QDate;
class QHBoxLayout;
class QLineEdit;
class QSlider;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace torvio {

struct AppState;
class Dialogs;

// The tab "Spielplan": the pairing of the shown matchday, set by clicking
// clubs, and its date from a calendar.
class PairingTab : public QWidget
{
    Q_OBJECT
public:
    PairingTab(AppState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // The clubs of the season into the club list, then matchday 1.
    void setClubs();
    void showPairings(int matchday);
    int shownMatchday() const { return m_matchday; }
    // The apply button's readiness: a complete pairing, a valid matchday and a
    // date of 10 characters.
    bool isReady() const;
    // Why the shown matchday cannot be applied, for the user; empty when it can.
    QString whyNotReady() const;
    // Writes the shown matchday's date and (first half) pairing into the season.
    void applyToSeason();

    // Places the club at the cursor; false when it is already placed.
    bool placeClub(int team);
    void chooseSlot(int row, int column);
    void clearMarks();
    void pickDate(const QDate& date);
    void step(int delta);
    void clearDate();

    QTreeWidget* clubList() const { return m_clubs; }
    QTableWidget* grid() const { return m_grid; }
    QLineEdit* dateBox() const { return m_date; }
    QSlider* slider() const { return m_slider; }
    QCalendarWidget* calendar() const { return m_calendar; }
    int cursorRow() const { return m_cursorRow; }
    int cursorColumn() const { return m_cursorColumn; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void readinessChanged(bool ready);
    void edited(); // a club placed or a date picked

private:
    void buildClubList();
    QHBoxLayout* buildMatchdayRow();
    void buildSliderAndGrid();
    void setCell(int row, int column, const QString& text);
    void markCursor();
    // The grid's current cell follows the cursor, so that the grid taking
    // the focus (after the calendar closes, say) does not move the cursor.
    void syncCurrentCell();
    void runReadinessTest();
    QDate calendarStart() const;

    AppState& m_state;
    Dialogs& m_dialogs;
    QTreeWidget* m_clubs = nullptr;
    QTableWidget* m_grid = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_date = nullptr;
    QSlider* m_slider = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    std::vector<std::array<int, 2>> m_pairing; // the working pairing of the shown matchday
    int m_matchday = 1;
    int m_cursorRow = 1;
    int m_cursorColumn = 0;
    bool m_filling = false;
};

} // namespace torvio
