/*
 * Locates the helper programs of lib/torvio beside the running executable and runs them. Their
 * output is collected while a local event loop waits for them to end, so this thread's events keep
 * being handled during the wait.
 */
#include "cli/LibProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace torvio::cli {

QString libProgram(const QString& name)
{
    // cleanPath folds the "/.." away, so a program under /usr/bin resolves to
    // /usr/lib/torvio/NAME.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../lib/torvio/") + name);
}

LibProgramRun runLibProgram(const QString& name, const QStringList& arguments,
                            const QProcessEnvironment& environment, qint64 maxOut)
{
    LibProgramRun run;
    run.program = libProgram(name);
    if (!QFileInfo(run.program).isExecutable()) {
        run.outcome = LibProgramRun::Missing;
        return run;
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    bool tooMuch = false;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        run.out += process.readAllStandardOutput();
        // tooMuch makes the process be killed only once, even when more output arrives before it
        // ends.
        if (maxOut >= 0 && run.out.size() > maxOut && !tooMuch) {
            tooMuch = true;
            process.kill();
        }
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.start(run.program, arguments);
    // When start has already failed, the process is not running. The loop is skipped then, because
    // a quit sent before exec would not end it.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.error() == QProcess::FailedToStart) {
        run.error = process.errorString();
        return run;
    }
    run.out += process.readAllStandardOutput();
    // Output read after the last signal counts against the limit as well. Too much output is
    // discarded, so no partial output is returned.
    if (tooMuch || (maxOut >= 0 && run.out.size() > maxOut)) {
        run.outcome = LibProgramRun::TooMuch;
        run.out.clear();
        return run;
    }
    run.err = process.readAllStandardError();
    // A process that was killed or crashed keeps the outcome Failed, with its standard error
    // already read.
    if (process.exitStatus() != QProcess::NormalExit) {
        run.error = QStringLiteral("abgebrochen");
        return run;
    }
    run.outcome = LibProgramRun::Finished;
    run.exitCode = process.exitCode();
    return run;
}

} // namespace torvio::cli
