#include "appsupport/ProgramInfo.h"
#include "season/DataFolder.h"
#include "season/ProgramFolder.h"
#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Fonts.h"
#include "ui/common/GermanLanguage.h"
#include "ui/common/WindowStyle.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    // --help and --version answer on the terminal, without a window.
    if (const int status = torvio::answerProgramInfo(argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvio"));
    QApplication::setOrganizationName(QStringLiteral("Torvio"));
    // German throughout: Qt's own texts (standard buttons, file and print
    // dialogs) and the locale.
    torvio::installGermanLanguage();
    // Fonts of the window designs that Linux lacks.
    torvio::installProgramFonts();
    torvio::installFocusFrames();

    torvio::QtDialogs dialogs;
    torvio::Settings settings;
    torvio::AppState state;
    QString error;
    // "--folder DIR" names the program folder; without it the current
    // folder is used when it holds Daten, else the per-user folder.
    const QString givenFolder = torvio::folderOption(QApplication::arguments().mid(1));
    const QString shippedData = torvio::findShippedData(QApplication::applicationDirPath());
    if (!givenFolder.isEmpty())
        state.programFolder =
            torvio::resolveProgramFolder(givenFolder, givenFolder, shippedData, &error);
    else
        state.programFolder = torvio::resolveProgramFolder(
            QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            shippedData, &error);
    if (state.programFolder.isEmpty())
        dialogs.message(nullptr, error, torvio::MessageIcon::Stop);
    else
        state.dataFolder = torvio::DataFolder::inProgramFolder(state.programFolder);

    torvio::MainWindow window(state, settings, dialogs);
    window.startUp();
    window.show();
    return app.exec();
}
