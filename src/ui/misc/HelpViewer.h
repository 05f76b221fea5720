#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QTextEdit;
class QUrl;

namespace torvio {

struct AppState;
class Dialogs;
class Settings;

// frmHilfe: the help file, cut to the section of one topic, or whole for
// the topic "HILFE". Opens where it was last closed; Escape closes it. A word
// in the text that holds the project's address opens it in the desktop's
// browser or viewer.
class HelpViewer : public QDialog
{
    Q_OBJECT
public:
    HelpViewer(AppState& state, Settings& settings, Dialogs& dialogs, const QString& topic,
               QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QTextEdit* textBox() const { return m_box; }
    QString address() const { return m_address; }
    // The address under a point of the text box's viewport, or empty.
    QString linkAt(const QPoint& viewportPosition) const;
    // How an address is opened: by the desktop, unless a test puts in its own.
    void setAddressOpener(std::function<void(const QUrl&)> opener) { m_open = std::move(opener); }

    void done(int result) override; // writes the position back

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadHelpFile();
    void placeControls();

    Settings& m_settings;
    Dialogs& m_dialogs;
    QString m_programFolder;
    QString m_address;
    QString m_plainText; // the shown text, for finding the word under the mouse
    QLabel* m_title = nullptr;
    QTextEdit* m_box = nullptr;
    std::function<void(const QUrl&)> m_open;
};

} // namespace torvio
