#pragma once

#include <QColor>

namespace torvio {

// Black or white, whichever reads better on the background: black on light
// colours, white on dark ones (by the perceived brightness of the colour).
QColor textColourOn(const QColor& background);

} // namespace torvio
