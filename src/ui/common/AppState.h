#pragma once

#include "season/DataFolder.h"
#include "season/Outcome.h"
#include "season/Season.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

namespace torvio {

// A window open on the shared season that may hold edits not yet written.
// Before the program writes a season file from elsewhere (an update, an
// import, an undo), settle asks the user to apply or discard them (false:
// cancelled, and nothing is written); after the write, reload shows the
// file as it now is.
struct SeasonWindow
{
    std::function<bool()> settle;
    std::function<void()> reload;
};

// What the windows share: the loaded season, the shown range of matchdays,
// the folders and the colours read at start-up. main() owns the one
// instance and hands it to each window by reference.
struct AppState
{
    QString programFolder;
    DataFolder dataFolder;
    Season season;
    int shownMatchday = 0;
    int firstMatchday = 0;
    // The defaults of VGColor, HGColor and HGWinColor until the settings are read.
    QColor foreColour{18, 197, 54};
    QColor backColour{0, 128, 0};
    QColor windowBackColour{0, 128, 0};
    // The windows open on the season, in the order they opened.
    QList<SeasonWindow*> seasonWindows;
};

// Registers a window in state.seasonWindows while it lives.
class SeasonWindowRegistration
{
public:
    SeasonWindowRegistration(AppState& state, SeasonWindow window);
    ~SeasonWindowRegistration();
    SeasonWindowRegistration(const SeasonWindowRegistration&) = delete;
    SeasonWindowRegistration& operator=(const SeasonWindowRegistration&) = delete;

private:
    AppState& m_state;
    SeasonWindow m_window;
};

// Asks every open season window to settle its edits, newest first; false as
// soon as one is cancelled.
bool settleOpenEdits(AppState& state);

// After fileName was written: the shared season, when it is that file, is
// read again, and every open season window shows it.
void seasonFileWritten(AppState& state, const QString& fileName);

// Reads the named season file from the state's data folder (loadSeason).
// On success the shared season is replaced; on failure it stays as it was
// and the error says which file, which line and why.
ReadResult<Season> loadSharedSeason(AppState& state, const QString& fileName);

// The message for a season file that cannot be read: names file, line and reason.
inline QString seasonUnreadableMessage(const ReadError& error)
{
    return QStringLiteral(" Die Saisondatei kann nicht gelesen werden:\n%1 ").arg(error.toString());
}

// Colours are numbers red + 256 × green + 65536 × blue. Two negative numbers
// refer to colours of the desktop: its window background and its button face.
inline constexpr int kSystemWindowColour = -2147483643; // &H80000005
inline constexpr int kSystemButtonColour = -2147483633; // &H8000000F
QColor colourFromNumber(int number);
int numberFromColour(const QColor& colour);

} // namespace torvio
