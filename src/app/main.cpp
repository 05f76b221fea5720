#include "season/DataFolder.h"
#include "season/ProgramFolder.h"
#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvio"));
    QApplication::setOrganizationName(QStringLiteral("Torvio"));
    // Qt's own dialogs (colours, fonts, files, printing) speak German too.
    QTranslator qtGerman;
    if (qtGerman.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtGerman);
    // Fonts of the window designs that Linux lacks.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("DejaVu Sans Mono"));
    QFont::insertSubstitution(QStringLiteral("lucida console"), QStringLiteral("DejaVu Sans Mono"));

    torvio::QtDialogs dialogs;
    torvio::Settings settings;
    torvio::AppState state;
    QString error;
    state.programFolder = torvio::resolveProgramFolder(
        QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        torvio::findShippedData(QApplication::applicationDirPath()), &error);
    if (state.programFolder.isEmpty())
        dialogs.message(nullptr, error, torvio::MessageIcon::Stop);
    else
        state.dataFolder = torvio::DataFolder::inProgramFolder(state.programFolder);

    torvio::MainWindow window(state, settings, dialogs);
    window.startUp();
    window.show();
    return app.exec();
}
