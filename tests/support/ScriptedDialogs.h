#pragma once

#include "ui/common/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace torvio {

// The test double of Dialogs: records every message and question and
// answers from queues that a test fills beforehand. An empty queue answers
// No, Cancel or nothing, so a forgotten answer never blocks a test.
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        QString kind; // "message", "question", "input", "choose", "open", "save", "colour", "font", "print"
        QString text; // message text, prompt or caption
        MessageIcon icon = MessageIcon::Information;
        QString title;
        bool yesPreselected = true; // questions: the answer Enter gives
        bool cancelOffered = false; // questions: "Abbrechen" besides Yes and No
        QWidget* over = nullptr;    // messages: the window the real box opens centred over
    };

    // A queued answer to a question: true is Yes, false No, and escape (or
    // Answer::Cancel) what Escape gives. A question without "Abbrechen"
    // takes Escape as No, as the real message box does.
    struct Reply
    {
        Reply(bool yes) : answer(yes ? Answer::Yes : Answer::No) {}
        Reply(Answer a) : answer(a) {}
        Answer answer;
    };
    static constexpr Answer escape = Answer::Cancel;

    QList<Shown> shown;
    QQueue<Reply> answers;          // questions
    QQueue<QString> inputs;         // input boxes; a null QString cancels
    QStringList inputsOffered;      // the text each input box opened with
    QQueue<int> choices;            // lists to choose from; -1 (or none queued) cancels
    QList<QStringList> itemsOffered; // the items each list offered
    QQueue<QString> files;          // open and save dialogs; empty cancels
    QQueue<QColor> colours;
    QQueue<QFont> fonts;
    // Print dialogs: a PDF path to print to (empty cancels), and whether the
    // user keeps the offered selection.
    QQueue<QString> pdfFiles;
    bool keepSelection = true;
    QString lastFilter;
    QString lastFolder; // open dialogs: the folder; save dialogs: the proposed path
    bool lastSelectionOffered = false;
    QColor lastInitialColour; // what the last colour dialog opened with
    QFont lastInitialFont;    // what the last font dialog opened with
    // Runs while a question is open, before it is answered: what the user (or
    // a still pressed mouse button) does to the window behind the box.
    std::function<void()> whileAsking;

    QStringList messages() const;  // texts of the messages shown, in order
    QStringList questions() const; // texts of the questions asked, in order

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
    // Save dialogs answer from files too, the filter left at the one the
    // dialog opened with (that of the proposed name); what the service does
    // with the name (the extension, the question before replacing a file)
    // is the program's own.
    QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& proposed,
                           const QString& filters, QString* chosenFilter) override;

private:
    Answer nextAnswer();
};

} // namespace torvio
