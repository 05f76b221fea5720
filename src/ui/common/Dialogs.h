#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

namespace torvio {

enum class MessageIcon { Information, Exclamation, Stop, Question };

// Every modal message, question, input box and file, colour, font and print
// dialog of the program goes through this interface. The program uses
// QtDialogs; tests use ScriptedDialogs, which records what was shown and
// answers from a queue, so no test ever waits on a real dialog.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    static QString title() { return QStringLiteral("Torvio"); }

    virtual void message(QWidget* parent, const QString& text, MessageIcon icon) = 0;
    // Yes (true) or No. A question about losing data can preselect No, so
    // that Enter keeps what is there.
    virtual bool question(QWidget* parent, const QString& text,
                          MessageIcon icon = MessageIcon::Question, bool yesPreselected = true) = 0;
    enum class Answer { Yes, No, Cancel };
    // "Ja", "Nein" or "Abbrechen", Yes preselected: the question before edits
    // would be kept or dropped. Escape and the close box answer Cancel, after
    // which the window stays as it was.
    virtual Answer questionWithCancel(QWidget* parent, const QString& text) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> input(QWidget* parent, const QString& prompt,
                                         const QString& initial) = 0;
    // One of items, chosen from a list (the first preselected); nullopt when
    // cancelled.
    virtual std::optional<int> choose(QWidget* parent, const QString& prompt,
                                      const QStringList& items) = 0;
    // The chosen path, or an empty text when cancelled.
    virtual QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) = 0;
    // The file to save to, or an empty text when cancelled. proposed is the
    // path offered, its name ending in the extension of one of the filters;
    // the dialog opens in the folder the last save went to, where there was
    // one. A name without an extension of the filters gets the chosen
    // filter's before anything else happens, and where a file of the name
    // that will be written exists, the user is asked whether to replace it
    // (No, preselected, shows the dialog again).
    QString saveFile(QWidget* parent, const QString& caption, const QString& proposed,
                     const QString& filters);
    // The question before a save replaces a file.
    static QString replaceQuestion(const QString& path);
    // caption names what is chosen; without one the dialog bears the program's name.
    virtual std::optional<QColor> colour(QWidget* parent, const QColor& initial,
                                         const QString& caption = QString()) = 0;
    virtual std::optional<QFont> font(QWidget* parent, const QFont& initial,
                                      const QString& caption = QString()) = 0;
    // Shows the print dialog for the printer. selectionAvailable offers
    // printing the selection, preset; printSelection says whether the user
    // kept it. False when cancelled.
    virtual bool print(QWidget* parent, QPrinter& printer, bool selectionAvailable,
                       bool* printSelection) = 0;

protected:
    // The bare save dialog, which asks nothing about existing files: the
    // name the user accepted (empty when cancelled) and the filter chosen.
    virtual QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& proposed,
                                   const QString& filters, QString* chosenFilter) = 0;

private:
    QString m_lastSaveFolder;
};

// The window a dialog stands centred over: the window of parent when it is
// shown, else the active window (a window still being set up, for example an
// editor that reports a missing file while it loads, would put the dialog at
// the screen's corner), else none, which centres it on the screen.
QWidget* dialogAnchor(QWidget* parent);

// The file a path names, found in its folder in any letter case; empty when
// there is none.
QString existingInAnyCase(const QString& path);

// A name chosen in a save dialog with the extension of the chosen filter
// ("Rich-Text-Datei (*.rtf)" gives ".rtf"; without a chosen filter the first
// one) when it ends in none of the filters' extensions.
QString withFilterExtension(const QString& path, const QString& filters, const QString& selected);

// The filter of filters whose extension the name ends in; else the first.
QString filterOfName(const QString& name, const QString& filters);

class QtDialogs : public Dialogs
{
public:
    void message(QWidget* parent, const QString& text, MessageIcon icon) override;
    bool question(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::Question,
                  bool yesPreselected = true) override;
    Answer questionWithCancel(QWidget* parent, const QString& text) override;
    std::optional<QString> input(QWidget* parent, const QString& prompt,
                                 const QString& initial) override;
    std::optional<int> choose(QWidget* parent, const QString& prompt,
                              const QStringList& items) override;
    QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override;
    std::optional<QColor> colour(QWidget* parent, const QColor& initial,
                                 const QString& caption = QString()) override;
    std::optional<QFont> font(QWidget* parent, const QFont& initial,
                              const QString& caption = QString()) override;
    bool print(QWidget* parent, QPrinter& printer, bool selectionAvailable,
               bool* printSelection) override;

protected:
    QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& proposed,
                           const QString& filters, QString* chosenFilter) override;
};

} // namespace torvio
