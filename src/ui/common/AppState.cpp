/*
 * Keeps the shared season and the list of open season windows in step. loadSharedSeason replaces
 * the season only when the read succeeds. SeasonWindowRegistration adds a window's callbacks to
 * the list for as long as the registration lives. settleOpenEdits belongs before a season file is
 * written and seasonFileWritten after it. The colour helpers turn the numbers kept in the settings
 * into colours and back.
 */
#include "ui/common/AppState.h"

#include "season/SeasonStore.h"

#include <QGuiApplication>
#include <QPalette>

namespace torvio {

ReadResult<Season> loadSharedSeason(AppState& state, const QString& fileName)
{
    // On failure state.season is left untouched; the result is returned either way so that the
    // caller can show the error.
    ReadResult<Season> loaded = loadSeason(state.dataFolder, fileName);
    if (loaded)
        state.season = *loaded;
    return loaded;
}

SeasonWindowRegistration::SeasonWindowRegistration(AppState& state, SeasonWindow window)
    : m_state(state), m_window(std::move(window))
{
    // The list holds the address of this member, so the entry is valid exactly as long as the
    // registration lives.
    m_state.seasonWindows.append(&m_window);
}

SeasonWindowRegistration::~SeasonWindowRegistration()
{
    m_state.seasonWindows.removeAll(&m_window);
}

bool settleOpenEdits(AppState& state)
{
    // A copy of the list, so that a callback that opens or closes a window, and so registers or
    // unregisters one, cannot change the list being walked.
    const QList<SeasonWindow*> windows = state.seasonWindows;
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        // A window without settle counts as settled; the first refusal stops the walk, and the
        // older windows are not asked.
        if ((*it)->settle && !(*it)->settle())
            return false;
    }
    return true;
}

void seasonFileWritten(AppState& state, const QString& fileName)
{
    // The names are compared without letter case. If the read fails, the shared season stays as it
    // was and the windows still reload.
    if (state.season.seasonFileName.compare(fileName, Qt::CaseInsensitive) == 0)
        loadSharedSeason(state, state.season.seasonFileName);
    const QList<SeasonWindow*> windows = state.seasonWindows;
    for (SeasonWindow* window : windows) {
        if (window->reload)
            window->reload();
    }
}

QColor colourFromNumber(int number)
{
    // The settings window stores the system's window background and button
    // face as references, so that they follow the desktop's colours.
    if (number == kSystemWindowColour)
        return QGuiApplication::palette().color(QPalette::Window);
    if (number == kSystemButtonColour)
        return QGuiApplication::palette().color(QPalette::Button);
    // The low three bytes are red, green and blue: 197121 = 1 + 256 × 2 + 65536 × 3 gives red 1,
    // green 2, blue 3.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

int numberFromColour(const QColor& colour)
{
    // The inverse for any colour, (1, 2, 3) giving 197121; it never yields the two system numbers,
    // so a desktop colour read back is stored as a fixed colour.
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

} // namespace torvio
