#pragma once

#include "text/ReadError.h"

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace torvio {

// Why a file could not be written: the file and the reason.
struct WriteError
{
    QString file;
    QString message;

    // "file: message", the form the command-line tool prints.
    QString toString() const
    {
        return file.isEmpty() ? message : QStringLiteral("%1: %2").arg(file, message);
    }
};

// What every reader returns: the value read, or why it could not be read.
//
//   const ReadResult<Season> season = loadSeason(folder, name);
//   if (!season)
//       show(season.error().toString());
//   use(*season);
template <class T>
class ReadResult
{
public:
    ReadResult(T value) : m_data(std::in_place_index<0>, std::move(value)) {}
    ReadResult(ReadError error) : m_data(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(m_data); }
    T& value() & { return std::get<0>(m_data); }
    T&& value() && { return std::get<0>(std::move(m_data)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // The value read, or the fallback when reading failed.
    T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }

    // The error; an empty one (isNull()) after success, so that a test's
    // failure message may name it unconditionally.
    const ReadError& error() const
    {
        static const ReadError none;
        return ok() ? none : std::get<1>(m_data);
    }

private:
    std::variant<T, ReadError> m_data;
};

// What every writer returns: success, or why the file could not be written.
class WriteResult
{
public:
    WriteResult() = default; // success
    WriteResult(WriteError error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    // The error; an empty one after success.
    const WriteError& error() const
    {
        static const WriteError none;
        return m_error ? *m_error : none;
    }

private:
    std::optional<WriteError> m_error;
};

} // namespace torvio
