#pragma once

namespace torvio {

// The program speaks German throughout: sets the German locale for dates and
// numbers and loads Qt's German translations (qtbase_de.qm from Qt's
// translations folder) for the standard dialogs, buttons and system
// messages. Returns false when the translations are not installed; the
// program then works with Qt's English texts. Call once, after the
// application object exists.
bool installGermanLanguage();

} // namespace torvio
