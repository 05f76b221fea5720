#include "ui/misc/ProjectAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace torvio {

QString projectAddress(const QString& programFolder, const QString& applicationDir)
{
    const QString readme = QStringLiteral("README.md");
    QStringList candidates;
    // An empty folder adds no candidates, so with both folders empty only the build's source tree,
    // when it is defined, is tried.
    if (!applicationDir.isEmpty())
        candidates
            << QDir(applicationDir).filePath(QStringLiteral("../share/doc/torvio/") + readme);
    if (!programFolder.isEmpty()) {
        candidates << QDir(programFolder).filePath(readme)
                   << QDir(programFolder).filePath(QStringLiteral("../") + readme);
    }
#ifdef TORVIO_SOURCE_DIR
    candidates << QStringLiteral(TORVIO_SOURCE_DIR "/README.md");
#endif
    for (const QString& candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile())
            return QUrl::fromLocalFile(file.canonicalFilePath()).toString();
    }
    return {};
}

} // namespace torvio
