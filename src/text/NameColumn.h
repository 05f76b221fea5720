#pragma once

#include <QString>

namespace torvio {

// Reports and lists give a club's long name a column of at least this many
// characters and cut a longer name there ("Borussia Mönchenglad").
inline constexpr int kNameColumn = 20;

// The long name as the narrowest name column shows it. Every line that names
// the club, with its name whole or cut, contains this text.
inline QString shownName(const QString& longName)
{
    return longName.left(kNameColumn);
}

} // namespace torvio
