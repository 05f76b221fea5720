// Writes what is made from the command table at build time: the manual
// pages torvio.1 and torvio-cli.1 and the bash completion torvio-cli, into
// the folder given.
#include "appsupport/ProgramInfo.h"
#include "cli/Help.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace {

bool write(const QDir& folder, const QString& name, const QString& text)
{
    QSaveFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("Aufruf: torvio-docs ORDNER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool ok = write(folder, QStringLiteral("torvio.1"), torvio::programManualPage()) &&
                    write(folder, QStringLiteral("torvio-cli.1"), torvio::cli::cliManualPage()) &&
                    write(folder, QStringLiteral("torvio-cli"), torvio::cli::bashCompletion());
    return ok ? 0 : 1;
}
