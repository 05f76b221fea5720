#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace torvio {

struct AppState;
class Dialogs;
class Settings;
class UpdateSettingsPage;

// frmKonfig: the program's colours and the font of the tab strips. Every
// choice shows first in this window; "Übernehmen" writes them to the
// settings and the shared colours. Closing asks nothing.
class SettingsWindow : public QDialog
{
    Q_OBJECT
public:
    // The choices as the window shows them. Colours are numbers red + 256 ×
    // green + 65536 × blue, or one of the two references to desktop colours.
    struct Preview
    {
        int background = 0;   // HGColor: this window's background
        int windowBack = 0;   // HGWinColor: the frame " Kleine Fenster "
        int fore = 0;         // VGColor: changed only by the reset
        QString fontName;     // TabFontname
        double fontSize = 10; // TabFontSize
        bool bold = false;    // shown, never stored
        int fontColour = 0;   // TabFontColor
    };

    SettingsWindow(AppState& state, Settings& settings, Dialogs& dialogs,
                   QWidget* parent = nullptr);

    const Preview& preview() const { return m_preview; }
    bool hasChanges() const;

    void chooseBackground();
    // The font dialog, then the colour of the tab captions.
    void chooseFont();
    void chooseSmallWindowColour();
    void resetToSystemColours();
    void apply();

    QTabWidget* tabs() const { return m_tabs; }
    QGroupBox* smallWindowsFrame() const { return m_frame; }
    QLabel* backgroundHint() const { return m_backgroundHint; }
    QPushButton* resetButton() const { return m_reset; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* closeButton() const { return m_close; }

signals:
    // The shared fore and back colours have been replaced.
    void applied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runTab(int index);
    void showPreview();

    AppState& m_state;
    Settings& m_settings;
    Dialogs& m_dialogs;
    Preview m_preview;
    QTabWidget* m_tabs = nullptr;
    QGroupBox* m_frame = nullptr;
    QLabel* m_backgroundHint = nullptr;
    QLabel* m_fontHint = nullptr;
    QLabel* m_frameHint = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
    UpdateSettingsPage* m_updatePage = nullptr;
    int m_clickedTab = -1; // the tab a click is switching to
};

} // namespace torvio
