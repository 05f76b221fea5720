#pragma once

#include <QString>

namespace torvio {

// The rules of every transfer from the net: what arrives is untrusted.
// Qt Core only, so that the command-line tool, which lets torvio-fetch do
// the transfer, holds the same limits when it reads the answer.
struct DownloadRules
{
    int idleTimeoutMs = 20000;          // this long without a byte ends the transfer
    int overallTimeoutMs = 120000;      // and this long in all, however slowly bytes come
    qint64 maxBytes = 10 * 1024 * 1024; // a larger answer is refused
    int maxRedirects = 5;
    // Says what a 404 means for this address ("keine Daten für 2031").
    QString notFound = QStringLiteral("nicht gefunden");
};

} // namespace torvio
