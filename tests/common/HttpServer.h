#pragma once

#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP server on 127.0.0.1 for the tests of the net update: it
// answers each path it knows with a fixed answer, in the thread of the test
// (the transfers under test run the same event loop). Nothing leaves the
// machine.
class HttpServer : public QObject
{
public:
    struct Answer
    {
        Answer(int status = 200, QByteArray body = {}, QByteArray location = {},
               bool withLength = true, qsizetype stallAfter = -1)
            : status(status), body(std::move(body)), location(std::move(location)),
              withLength(withLength), stallAfter(stallAfter)
        {
        }
        int status = 200;
        QByteArray body;
        QByteArray location;        // a redirect's target
        bool withLength = true;     // false: no Content-Length, the end is the closed connection
        qsizetype stallAfter = -1;  // send this many bytes of the body, then nothing more
    };

    HttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::accept);
        if (!m_server.listen(QHostAddress::LocalHost))
            qFatal("no port on 127.0.0.1");
    }

    void serve(const QByteArray& path, Answer answer) { m_answers.insert(path, std::move(answer)); }
    QString base(const QString& under = {}) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(under);
    }
    // The headers of the last request, for checking what the program sends.
    const QByteArray& lastRequest() const { return m_lastRequest; }
    // How many bytes went out in stalled answers so far (a test waits for them).
    qsizetype stalledBytesSent() const { return m_stalledSent; }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void answer(QTcpSocket* socket)
    {
        QByteArray& request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        m_lastRequest = request;
        const QByteArray path = request.split(' ').value(1);
        m_pending.remove(socket);
        const Answer found =
            m_answers.value(path, Answer{404, "not here", {}, true, -1});
        QByteArray head = "HTTP/1.1 " + QByteArray::number(found.status) + " X\r\n";
        if (!found.location.isEmpty())
            head += "Location: " + found.location + "\r\n";
        if (found.withLength)
            head += "Content-Length: " + QByteArray::number(found.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (found.stallAfter >= 0) {
            socket->write(found.body.left(found.stallAfter));
            m_stalledSent += found.stallAfter;
            return; // the connection stays open and silent
        }
        socket->write(found.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QByteArray m_lastRequest;
    qsizetype m_stalledSent = 0;
};

Q_DECLARE_METATYPE(HttpServer::Answer)
