/*
 * Fetches one URL into memory within the limits of its DownloadRules: maximum bytes, redirects,
 * and an idle and an overall timeout. start resets the state and connects the reply's signals.
 * read collects bytes and reports progress, done checks the HTTP status and the reply's error, and
 * fail aborts the transfer and keeps a message. Each transfer ends through done or fail, which
 * stop both timers, clear m_reply, set m_done and emit finished; m_error stays empty only on
 * success.
 */
#include "netupdate/Download.h"

#include "appsupport/ProgramInfo.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace torvio {

namespace {

// Only these literal host names count; other names that lead to this machine are not recognised.
bool isLoopback(const QString& host)
{
    return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
           host == QLatin1String("::1");
}

// Why a transfer failed, in the words of the program.
QString reason(QNetworkReply::NetworkError error)
{
    // Errors without a case of their own are named by their number.
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Verbindung abgelehnt");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Verbindung vorzeitig beendet");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Rechner nicht gefunden");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("Zeitüberschreitung");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("keine sichere Verbindung; Zertifikat nicht anerkannt");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("Weiterleitung auf eine unsichere Adresse");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("Proxy nicht erreichbar");
    case QNetworkReply::ContentNotFoundError:
        return QStringLiteral("nicht gefunden");
    case QNetworkReply::ContentAccessDenied:
        return QStringLiteral("Zugriff verweigert");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("kein Netz");
    case QNetworkReply::ProtocolUnknownError:
        return QStringLiteral("Adresse weder https://, http:// noch file://");
    default:
        return QStringLiteral("Netzfehler %1").arg(int(error));
    }
}

} // namespace

Download::Download(DownloadRules rules, QObject* parent)
    : QObject(parent), m_rules(std::move(rules)), m_manager(new QNetworkAccessManager(this))
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // This policy refuses a redirect from https to http; Qt reports such a refusal as
    // InsecureRedirectError.
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // Restarted on each sign of activity, so it fires only after a silence of idleTimeoutMs. The
    // overall timer limits the whole transfer.
    m_idle.setSingleShot(true);
    m_idle.setInterval(m_rules.idleTimeoutMs);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("Keine Antwort von %1 (Zeitüberschreitung)").arg(host()));
    });
    m_overall.setSingleShot(true);
    m_overall.setInterval(m_rules.overallTimeoutMs);
    connect(&m_overall, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("%1 braucht zu lange (mehr als %2 Sekunden); die Übertragung ist "
                            "beendet")
                 .arg(host())
                 .arg(m_rules.overallTimeoutMs / 1000));
    });
}

Download::~Download()
{
    if (m_reply) {
        // Disconnecting before abort keeps the reply's finished signal from reaching done on an
        // object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QString Download::userAgent()
{
    return QStringLiteral("Torvio/") + programVersion();
}

QString Download::host() const
{
    return m_url.host().isEmpty() ? m_url.toDisplayString(QUrl::PreferLocalFile) : m_url.host();
}

void Download::start(const QUrl& url)
{
    m_url = url;
    m_bytes.clear();
    m_error.clear();
    m_done = false;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setMaximumRedirectsAllowed(m_rules.maxRedirects);
    // Never send a request for this machine through a proxy.
    if (isLoopback(url.host()))
        m_manager->setProxy(QNetworkProxy::NoProxy);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &Download::read);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        m_idle.start();
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // Checked as soon as the headers arrive, so an answer that announces too large a size is
        // refused before its body is read.
        if (length.isValid() && length.toLongLong() > m_rules.maxBytes)
            fail(answerTooLargeFrom(host()));
    });
    connect(m_reply, &QNetworkReply::redirected, this, [this] { m_idle.start(); });
    connect(m_reply, &QNetworkReply::finished, this, &Download::done);
    m_idle.start();
    m_overall.start();
}

void Download::cancel()
{
    if (m_reply)
        fail(QStringLiteral("Übertragung von %1 abgebrochen").arg(host()));
}

void Download::read()
{
    if (!m_reply)
        return;
    m_idle.start();
    m_bytes += m_reply->readAll();
    // Checked after appending, so the limit also holds when no Content-Length was sent.
    if (m_bytes.size() > m_rules.maxBytes) {
        fail(answerTooLargeFrom(host()));
        return;
    }
    emit progress(m_bytes.size());
}

void Download::done()
{
    if (!m_reply)
        return;
    // Takes any bytes still waiting; read can fail and clear m_reply, which the next check
    // catches.
    read();
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Checked before the reply's error, so an HTTP failure is reported with its status; 404 uses
    // the rules' own wording.
    if (status >= 400) {
        const QString why = status == 404 ? m_rules.notFound
                            : status >= 500 ? QStringLiteral("Fehler des Servers")
                                            : QStringLiteral("Anfrage abgelehnt");
        fail(QStringLiteral("%1 antwortet %2: %3").arg(host()).arg(status).arg(why));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        if (reply->error() == QNetworkReply::ContentNotFoundError)
            fail(QStringLiteral("%1: %2").arg(host(), m_rules.notFound));
        else if (reply->error() == QNetworkReply::TooManyRedirectsError)
            fail(QStringLiteral("%1 leitet zu oft weiter (mehr als %2 Weiterleitungen)")
                     .arg(host())
                     .arg(m_rules.maxRedirects));
        else
            fail(QStringLiteral("Keine Antwort von %1 (%2)").arg(host(), reason(reply->error())));
        return;
    }
    // A 3xx status left over after redirects means no target was given.
    if (status >= 300) {
        fail(QStringLiteral("%1 antwortet %2: Weiterleitung ohne Ziel").arg(host()).arg(status));
        return;
    }
    m_reply = nullptr;
    reply->deleteLater();
    m_idle.stop();
    m_overall.stop();
    m_done = true;
    emit finished();
}

void Download::fail(const QString& message)
{
    // m_reply is cleared and disconnected before abort, so the finished signal from abort does not
    // run done again.
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_idle.stop();
    m_overall.stop();
    // A failed transfer leaves no partial bytes behind.
    m_bytes.clear();
    m_error = message;
    m_done = true;
    emit finished();
}

} // namespace torvio
