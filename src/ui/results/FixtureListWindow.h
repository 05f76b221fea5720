#pragma once

#include "standings/FixtureList.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QTextEdit;
class QVBoxLayout;

namespace torvio {

struct AppState;
class Dialogs;
class Settings;

// frmSpielplan: the fixture list of the season or one half, with long or
// short names, resized and saved as rich text or plain text.
class FixtureListWindow : public QDialog
{
    Q_OBJECT
public:
    FixtureListWindow(AppState& state, Settings& settings, Dialogs& dialogs,
                      QWidget* parent = nullptr);

    // Rebuilds the text from the choices as they stand now.
    void buildFixtureList();
    // One point smaller or larger: the selection, or the whole text.
    void changeSize(int step);
    void save();

    QTextEdit* text() const { return m_text; }
    QRadioButton* option(int index) const { return m_options[index]; }
    QCheckBox* longNames() const { return m_longNames; }

private:
    // The regions of the window, built once by the constructor.
    void buildText();
    QGroupBox* buildPeriodBox(const QString& optionStyle);
    QGroupBox* buildFormatBox(const QString& optionStyle);
    void addCommandButtons(QVBoxLayout& side);

    AppState& m_state;
    Dialogs& m_dialogs;
    QTextEdit* m_text = nullptr;
    QRadioButton* m_options[3] = {};
    QCheckBox* m_longNames = nullptr;
    // The choices the shown text was built with.
    FixturePeriod m_shownPeriod = FixturePeriod::Season;
    bool m_shownLongNames = true;
};

} // namespace torvio
