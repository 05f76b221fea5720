#pragma once

#include "ui/common/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace torvio {

// The test double of Dialogs: records every message and question and
// answers from queues that a test fills beforehand. An empty queue answers
// No, Cancel or nothing, so a forgotten answer never blocks a test.
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        QString kind; // "message", "question", "input", "open", "save", "colour", "font", "print"
        QString text; // message text, prompt or caption
        MessageIcon icon = MessageIcon::Information;
        QString title;
        bool yesPreselected = true; // questions: the answer Enter gives
    };

    QList<Shown> shown;
    QQueue<bool> answers;           // questions
    QQueue<QString> inputs;         // input boxes; a null QString cancels
    QQueue<QString> files;          // open and save dialogs; empty cancels
    QQueue<QColor> colours;
    QQueue<QFont> fonts;
    // Print dialogs: a PDF path to print to (empty cancels), and whether the
    // user keeps the offered selection.
    QQueue<QString> pdfFiles;
    bool keepSelection = true;
    QString lastFilter;
    QString lastFolder;
    bool lastSelectionOffered = false;
    QColor lastInitialColour; // what the last colour dialog opened with
    QFont lastInitialFont;    // what the last font dialog opened with

    QStringList messages() const; // texts of the messages shown, in order

    void message(QWidget* parent, const QString& text, MessageIcon icon) override;
    bool question(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::Question,
                  bool yesPreselected = true) override;
    std::optional<QString> input(QWidget* parent, const QString& prompt,
                                 const QString& initial) override;
    QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override;
    std::optional<QColor> colour(QWidget* parent, const QColor& initial,
                                 const QString& caption = QString()) override;
    std::optional<QFont> font(QWidget* parent, const QFont& initial,
                              const QString& caption = QString()) override;
    bool print(QWidget* parent, QPrinter& printer, bool selectionAvailable,
               bool* printSelection) override;
};

} // namespace torvio
