#pragma once

#include "richtext/RtfFormat.h"

#include <QWidget>

class QPushButton;
class QTextEdit;
class QTextCharFormat;

namespace torvio {

struct AppState;
class Dialogs;

// The tab "Saison-Info": formatted notes about the season, kept in the
// file "Info" + season label in the data folder as rich text.
class NotesTab : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kSmallestSize = 6;
    static constexpr double kLargestSize = 96;

    NotesTab(AppState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows the notes of the season named by the season file name, saved;
    // an empty box when there are none, as for most seasons. Only a notes
    // file that is there and cannot be read is said.
    void load();
    // An empty box, saved: no season is loaded while a new one is set up.
    void clear();
    bool save();
    bool hasChanges() const;
    // Asks whether to save unsaved notes ("Ja", "Nein", "Abbrechen"): Yes
    // saves, No lets them go. False when the user cancels or the notes were
    // to be saved and could not be: the notes stay as they are.
    bool askToSave();

    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    void toggleStrikeOut();
    void chooseColour();
    void chooseFont();
    void changeSize(int step);
    void standardFormat();
    void cut();
    void copyAll();
    void insertDate();
    void print();

    QTextEdit* text() const { return m_text; }
    QPushButton* saveButton() const { return m_save; }
    // The paper and margins of the notes file, kept when it is saved.
    const RtfPage& page() const { return m_page; }

private:
    void mergeFormat(const QTextCharFormat& format);
    void reportOverWindow(const QString& text);
    // An attribute on or off: off when the whole selection has it, else on.
    void toggle(bool (*has)(const QTextCharFormat&), void (*set)(QTextCharFormat&, bool));

    AppState& m_state;
    Dialogs& m_dialogs;
    QTextEdit* m_text = nullptr;
    QPushButton* m_save = nullptr;
    RtfPage m_page;
};

} // namespace torvio
