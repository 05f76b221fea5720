/*
 * Implements the test double's dialog methods. Each call appends a Shown record to shown, tagged
 * with its kind, and then takes its answer from the matching queue; an empty queue gives the No,
 * cancelling or empty result. messages() and questions() filter that record by kind, so a test can
 * check what was said, and in what order, after the code under test has run. Both question methods
 * share nextAnswer(), which first runs whileAsking if one is set.
 */
#include "support/ScriptedDialogs.h"

#include <QPrinter>

namespace torvio {

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    for (const Shown& s : shown) {
        if (s.kind == QLatin1String("message"))
            texts << s.text;
    }
    return texts;
}

void ScriptedDialogs::message(QWidget* parent, const QString& text, MessageIcon icon)
{
    shown.append({QStringLiteral("message"), text, icon, title()});
    // The aggregate initialiser above stops at title, so over is set afterwards on the entry just
    // appended, from dialogAnchor's result for parent.
    shown.last().over = dialogAnchor(parent);
}

QStringList ScriptedDialogs::questions() const
{
    QStringList texts;
    for (const Shown& s : shown) {
        if (s.kind == QLatin1String("question"))
            texts << s.text;
    }
    return texts;
}

Dialogs::Answer ScriptedDialogs::nextAnswer()
{
    // whileAsking runs before the answer is taken, so a hook that queues or clears answers changes
    // the answer to this very question.
    if (whileAsking)
        whileAsking();
    // With nothing queued the answer is No, for questionWithCancel as well, not Cancel.
    return answers.isEmpty() ? Answer::No : answers.dequeue().answer;
}

bool ScriptedDialogs::question(QWidget*, const QString& text, MessageIcon icon, bool yesPreselected)
{
    // Questions do not record parent; only messages keep an anchor window.
    shown.append({QStringLiteral("question"), text, icon, title(), yesPreselected});
    return nextAnswer() == Answer::Yes;
}

Dialogs::Answer ScriptedDialogs::questionWithCancel(QWidget*, const QString& text)
{
    // Enter is on Yes and cancelOffered is set, so tests can tell this from a plain question. A
    // queued escape returns Cancel here, while question() turns every answer but Yes into false.
    shown.append({QStringLiteral("question"), text, MessageIcon::Question, title(), true, true});
    return nextAnswer();
}

std::optional<QString> ScriptedDialogs::input(QWidget*, const QString& prompt,
                                              const QString& initial)
{
    shown.append({QStringLiteral("input"), prompt, MessageIcon::Question, title()});
    // inputsOffered grows even when the box is cancelled, so it stays index for index with the
    // input entries in shown.
    inputsOffered.append(initial);
    if (inputs.isEmpty())
        return std::nullopt;
    const QString answer = inputs.dequeue();
    // The check is isNull, not isEmpty, so a queued QString("") is returned as an answer instead
    // of cancelling.
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

std::optional<int> ScriptedDialogs::choose(QWidget*, const QString& prompt,
                                           const QStringList& items)
{
    shown.append({QStringLiteral("choose"), prompt, MessageIcon::Question, title()});
    itemsOffered.append(items);
    // An index outside items cancels just as -1 does (for example 3 for a list of 3), so the
    // caller never gets an index it cannot use.
    const int answer = choices.isEmpty() ? -1 : choices.dequeue();
    if (answer < 0 || answer >= items.size())
        return std::nullopt;
    return answer;
}

QString ScriptedDialogs::openFile(QWidget*, const QString& caption, const QString& folder,
                                  const QString& filter)
{
    // The caption serves as both text and title here, unlike message records, which take title().
    shown.append({QStringLiteral("open"), caption, MessageIcon::Information, caption});
    lastFilter = filter;
    lastFolder = folder;
    return files.isEmpty() ? QString() : files.dequeue();
}

// chosenFilter must point to a string, because it is always written: filterOfName gives the filter
// that fits the proposed name, as if the user had left the filter alone.
QString ScriptedDialogs::chooseSaveFile(QWidget*, const QString& caption, const QString& proposed,
                                        const QString& filters, QString* chosenFilter)
{
    shown.append({QStringLiteral("save"), caption, MessageIcon::Information, caption});
    lastFilter = filters;
    // Here lastFolder holds the whole proposed path, which checkAsksBeforeReplacing compares with
    // the target file.
    lastFolder = proposed;
    *chosenFilter = filterOfName(proposed, filters);
    return files.isEmpty() ? QString() : files.dequeue();
}

std::optional<QColor> ScriptedDialogs::colour(QWidget*, const QColor& initial,
                                              const QString& caption)
{
    shown.append({QStringLiteral("colour"), caption, MessageIcon::Information, title()});
    // The initial colour is recorded before the queue is checked, so it can be read even after a
    // cancel.
    lastInitialColour = initial;
    if (colours.isEmpty())
        return std::nullopt;
    return colours.dequeue();
}

std::optional<QFont> ScriptedDialogs::font(QWidget*, const QFont& initial, const QString& caption)
{
    shown.append({QStringLiteral("font"), caption, MessageIcon::Information, title()});
    lastInitialFont = initial;
    if (fonts.isEmpty())
        return std::nullopt;
    return fonts.dequeue();
}

bool ScriptedDialogs::print(QWidget*, QPrinter& printer, bool selectionAvailable,
                            bool* printSelection)
{
    shown.append({QStringLiteral("print"), {}, MessageIcon::Information, title()});
    lastSelectionOffered = selectionAvailable;
    // An empty queued path cancels, just as an empty queue does.
    const QString pdf = pdfFiles.isEmpty() ? QString() : pdfFiles.dequeue();
    if (pdf.isEmpty())
        return false;
    // The printer is switched to PDF output at the queued path, so no job goes to a real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    if (printSelection)
        *printSelection = selectionAvailable && keepSelection;
    return true;
}

} // namespace torvio
