#pragma once

#include <QFont>
#include <QString>

namespace torvio {

// The fonts of the program, chosen by the program and not by whatever the
// machine's settings make of a generic name.
//
// The window designs name families that Linux lacks (Tahoma, MS Sans
// Serif, Courier, Courier New, lucida console). The windows keep naming
// them, so that what a document or an export declares stays the same on
// every machine; one table maps each to the family this machine shows.

// The family of every fixed-width view: "DejaVu Sans Mono" (a dependency of
// the package) when installed, else the first installed family marked as
// fixed pitch.
QString fixedPitchFamily();

// The font of a fixed-width view (plan, form curves, statistics, import
// report): that family, fixed pitch and with the type-writer hint.
// pointSize 0: the size the desktop gives fixed-pitch text.
QFont fixedPitchFont(double pointSize = 0);

// The font for text that is fixed-width by design and goes out as RTF with
// its columns (fixture list, notes): "Courier New", declared fixed pitch,
// so that a word processor keeps the columns; it shows in the fixed-pitch
// family through the table.
QFont columnsFont(double pointSize);

// A family a window design names, with its kind (sans or fixed) declared;
// it shows through the table.
QFont designFont(const QString& family, double pointSize = 0);

// Puts the table into effect for the whole program and gives its windows
// the sans family of the table ("DejaVu Sans", a dependency of the package)
// at the desktop's size, whatever sans font the desktop prefers. Called once
// at start and by every function above, so that a window opened alone
// shows the same.
void installProgramFonts();

} // namespace torvio
