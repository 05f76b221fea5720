#pragma once

class QMainWindow;

namespace torvio {

// Gives the main window one size for good: room for the 30 columns of an
// 18-club table at the window's font and for the row of buttons (the child
// named buttonRow), whatever season is loaded, or none. Paging, other
// seasons, long club names (cut in the views) and the tab font then leave
// it as it is.
void keepOneSize(QMainWindow& window);

} // namespace torvio
