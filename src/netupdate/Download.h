#pragma once

#include "netupdate/DownloadRules.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;


namespace torvio {

// One transfer of one address (https://, http:// or file://) with the
// system's proxy and certificates and the User-Agent "Torvio/VERSION".
// Emits progress while bytes arrive and finished once, after success,
// failure or cancel; then either bytes() holds the whole answer or error()
// says, in German and naming the host, why there is none.
class Download : public QObject
{
    Q_OBJECT
public:
    explicit Download(DownloadRules rules = {}, QObject* parent = nullptr);
    ~Download() override;

    void start(const QUrl& url);
    // Ends the transfer; finished follows with the error "abgebrochen".
    void cancel();

    bool isRunning() const { return m_reply != nullptr; }
    bool ok() const { return m_done && m_error.isEmpty(); }
    const QByteArray& bytes() const { return m_bytes; }
    const QString& error() const { return m_error; }

    static QString userAgent();

signals:
    void progress(qint64 received);
    void finished();

private:
    void read();
    void done();
    void fail(const QString& message);
    QString host() const;

    DownloadRules m_rules;
    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_idle;
    QTimer m_overall;
    QUrl m_url;
    QByteArray m_bytes;
    QString m_error;
    bool m_done = false;
};

} // namespace torvio
