#pragma once

#include <QIcon>

namespace torvio {

// The pictures of the program's step buttons. They are drawn at whatever
// size a button asks for, in its text colour (greyed when disabled), rather
// than looked up in the desktop's icon theme: that look-up took longer than
// everything else the main window does before it appears.
enum class StepPicture
{
    Left,        // one step back
    Right,       // one step on
    DoubleLeft,  // to the previous season
    DoubleRight, // to the next season
    Current,     // back to where things stand now (a circling arrow)
};
QIcon stepIcon(StepPicture picture);

} // namespace torvio
