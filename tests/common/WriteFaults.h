#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <memory>
#include <sys/resource.h>

// The real faults a write meets, for the windows' tests.

// Makes every write beyond a few bytes fail with "file too large" while it
// lives: a full disk, without needing one.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
};

// A folder where the file belongs (the file moved aside), so that nothing
// can be written under its name; the file comes back when it ends.
class FolderInTheWay
{
public:
    explicit FolderInTheWay(const QString& path) : m_path(path)
    {
        QFile::rename(m_path, m_path + QStringLiteral(".aside"));
        QDir().mkpath(m_path + QStringLiteral("/blocked"));
    }
    ~FolderInTheWay()
    {
        QDir(m_path).removeRecursively();
        QFile::rename(m_path + QStringLiteral(".aside"), m_path);
    }
    FolderInTheWay(const FolderInTheWay&) = delete;
    FolderInTheWay& operator=(const FolderInTheWay&) = delete;

private:
    QString m_path;
};

enum class WriteFault
{
    SizeLimit,
    FolderInTheWay
};

// The fault of that kind on the file at path, for as long as the holder lives.
struct WriteFaultHolder
{
    WriteFaultHolder(WriteFault fault, const QString& path)
    {
        if (fault == WriteFault::SizeLimit)
            limit = std::make_unique<FileSizeLimit>(16);
        else
            folder = std::make_unique<FolderInTheWay>(path);
    }
    std::unique_ptr<FileSizeLimit> limit;
    std::unique_ptr<FolderInTheWay> folder;
};
