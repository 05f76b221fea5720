#include "appsupport/ProjectAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace torvio {

QString projectAddress(const QString& programFolder, const QString& applicationDir)
{
    const QString readme = QStringLiteral("README.de.md");
    QStringList candidates;
    if (!applicationDir.isEmpty())
        candidates
            << QDir(applicationDir).filePath(QStringLiteral("../share/doc/torvio/") + readme);
    if (!programFolder.isEmpty()) {
        candidates << QDir(programFolder).filePath(readme)
                   << QDir(programFolder).filePath(QStringLiteral("../") + readme);
    }
    // Not cleaned: the system follows the link before it goes up.
    if (!applicationDir.isEmpty())
        candidates << applicationDir + QStringLiteral("/data/../") + readme;
    // The first candidate that exists wins; when both arguments are empty the list is empty and
    // the result is an empty string.
    for (const QString& candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile())
            return QUrl::fromLocalFile(file.canonicalFilePath()).toString();
    }
    return {};
}

} // namespace torvio
