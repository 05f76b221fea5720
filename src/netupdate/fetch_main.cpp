// torvio-fetch: fetches one address with the rules of every transfer
// (redirects, size limit, idle timeout) and writes the answer to standard
// output. torvio-cli update runs it, so that the tool itself never loads the
// network libraries. On failure the German reason goes to standard error
// and the exit status is 1; SIGINT or SIGTERM cancel the transfer.
//
// Usage: torvio-fetch [--not-found TEXT] URL
#include "netupdate/Download.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace torvio;

namespace {

int cancelPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(cancelPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    DownloadRules rules;
    if (arguments.size() == 3 && arguments.first() == QLatin1String("--not-found")) {
        rules.notFound = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1) {
        std::fputs("Aufruf: torvio-fetch [--not-found TEXT] URL\n", stderr);
        return 2;
    }
    Download download(rules);
    if (::pipe(cancelPipe) == 0) {
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        auto* notifier = new QSocketNotifier(cancelPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &download, &Download::cancel);
    }
    QObject::connect(&download, &Download::finished, &app, &QCoreApplication::quit);
    download.start(QUrl(arguments.first()));
    if (download.isRunning())
        app.exec();
    if (!download.ok()) {
        std::fputs(download.error().toUtf8().append('\n').constData(), stderr);
        return 1;
    }
    const QByteArray& bytes = download.bytes();
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    return 0;
}
