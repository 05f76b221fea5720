#pragma once

#include <QString>

namespace torvio {

// The largest answer from the net that the program takes, in the transfer
// and again in every reader of an answer.
inline constexpr qint64 kMaxAnswerBytes = 10 * 1024 * 1024;
inline QString answerLimitText()
{
    return QStringLiteral("%1 MB").arg(kMaxAnswerBytes / (1024 * 1024));
}
// "api.openligadb.de schickt mehr als 10 MB; die Antwort wird nicht angenommen"
inline QString answerTooLargeFrom(const QString& host)
{
    return QStringLiteral("%1 schickt mehr als %2; die Antwort wird nicht angenommen")
        .arg(host, answerLimitText());
}
inline QString answerTooLarge()
{
    return QStringLiteral("die Antwort ist größer als %1").arg(answerLimitText());
}

// The rules of every transfer from the net: what arrives is untrusted.
// Qt Core only, so that the command-line tool, which lets torvio-fetch do
// the transfer, holds the same limits when it reads the answer.
struct DownloadRules
{
    int idleTimeoutMs = 20000;          // this long without a byte ends the transfer
    int overallTimeoutMs = 120000;      // and this long in all, however slowly bytes come
    qint64 maxBytes = kMaxAnswerBytes; // a larger answer is refused
    int maxRedirects = 5;
    // Says what a 404 means for this address ("keine Daten für 2031").
    QString notFound = QStringLiteral("nicht gefunden");
};

} // namespace torvio
