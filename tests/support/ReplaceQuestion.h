#pragma once

#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <functional>

namespace torvio {

// Saves twice over an existing file, typing `typed` into the save dialog:
// the file that will be written (`target`, the typed name with the
// extension the dialog adds) is asked about by its own name, with No
// preselected; No keeps it and shows the dialog again, Yes replaces it.
// `yesBefore` questions are answered Yes before that one (a window that
// first asks whether to write a PDF file for want of a printer).
inline void checkAsksBeforeReplacing(ScriptedDialogs& dialogs, const QString& typed, const QString& target,
                                     const std::function<void()>& save, int yesBefore = 0)
{
    const QByteArray old("was there before");
    for (const bool replace : {false, true}) {
        QFile existing(target);
        QVERIFY(existing.open(QIODevice::WriteOnly | QIODevice::Truncate));
        existing.write(old);
        existing.close();
        dialogs.shown.clear();
        dialogs.answers.clear();
        for (int i = 0; i < yesBefore; ++i)
            dialogs.answers.enqueue(true);
        dialogs.answers.enqueue(replace);
        dialogs.files.clear();
        dialogs.files.enqueue(typed); // a second dialog is cancelled
        save();
        const QStringList asked = dialogs.questions().mid(yesBefore);
        QCOMPARE(asked, QStringList{Dialogs::replaceQuestion(target)});
        const auto question = std::find_if(dialogs.shown.begin(), dialogs.shown.end(), [&](const auto& s) {
            return s.text == Dialogs::replaceQuestion(target);
        });
        QVERIFY(question != dialogs.shown.end() && !question->yesPreselected);
        const auto saveDialogs = std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                                               [](const auto& s) { return s.kind == QLatin1String("save"); });
        QCOMPARE(saveDialogs, replace ? 1 : 2);
        if (!replace)
            QCOMPARE(dialogs.lastFolder, target); // the dialog offers the name again
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll() == old, !replace);
        existing.close();
        QCOMPARE(dialogs.messages(), QStringList());
    }
}

} // namespace torvio
