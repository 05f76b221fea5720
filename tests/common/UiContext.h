#pragma once

#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "support/ScriptedDialogs.h"
#include "ui/common/Fonts.h"

#include <QTemporaryDir>

#include <memory>

// What every window test needs: a folder of its own, settings in a file
// there, the scripted dialog service and the shared state.
struct UiContext
{
    QTemporaryDir dir;
    std::unique_ptr<torvio::Settings> settings =
        std::make_unique<torvio::Settings>(dir.filePath(QStringLiteral("torvio.ini")));
    torvio::ScriptedDialogs dialogs;
    torvio::AppState state;

    // the fonts the program sets at start
    UiContext() { torvio::installProgramFonts(); }
};
