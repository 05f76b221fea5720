/*
 * Holds the German texts of the settings, help and information windows as inline constants,
 * grouped by each window's object name.
 */
#pragma once

#include <QString>

// The texts of the settings, help and info windows, in one place.
namespace torvio::MiscTexts {

// frmKonfig
inline const QString konfigCaption = QStringLiteral(" Einstellungen ");
// Leading and trailing spaces in these strings are part of what is shown, padding tab captions,
// tooltips and titles.
inline const QString tabBackground = QStringLiteral(" Hintergrundfarbe");
inline const QString tabFont = QStringLiteral("Schrift");
inline const QString tabWindowColour = QStringLiteral("Fensterfarbe");
inline const QString tabTip =
    QStringLiteral(" Hier klicken zum Ändern der Farb- und Schrifteigenschaften ");
inline const QString smallWindows = QStringLiteral(" Kleine Fenster ");
inline const QString backgroundHint =
    QStringLiteral("Hier klicken zum Ändern der Hintergrundfarbe des Formulars");
inline const QString backgroundHintTip =
    QStringLiteral(" Hier klicken zum Ändern der Hintergrundfarbe des Formulars ");
inline const QString fontHint =
    QStringLiteral("Hier klicken zum Ändern von Schriftart, Größe und Farbe der Registerkarten");
inline const QString smallWindowsHint = QStringLiteral(
    "Hier klicken zum Ändern der Farbe von Rahmen und Beschriftungen in den kleinen Fenstern "
    "(wirkt beim nächsten Programmstart)");
// An ampersand marks the letter of the button's keyboard shortcut.
inline const QString reset = QStringLiteral(" &Zurücksetzen");
inline const QString apply = QStringLiteral("&Übernehmen");
inline const QString close = QStringLiteral("  &Beenden");
inline const QString backgroundDialog = QStringLiteral("Formular-Hintergrundfarbe");
inline const QString fontDialog = QStringLiteral("Schrift der Registerkarten");
inline const QString fontColourDialog = QStringLiteral("Schriftfarbe der Registerkarten");
inline const QString smallWindowsDialog = QStringLiteral("Farbe der kleinen Fenster");

// frmHilfe
inline const QString helpCaption = QStringLiteral(" Torvio HILFE");
// The help viewer shows this with a stop icon when the file is missing, and helpUnreadable when
// its rich text cannot be read.
inline const QString helpMissing = QStringLiteral("Hilfedatei 'Torvio.rtf' nicht gefunden !");
inline const QString helpUnreadable =
    QStringLiteral("Hilfedatei 'Torvio.rtf' kann nicht gelesen werden !");

// frmSplash
inline const QString infoFrame = QStringLiteral(" Info ");
// Used both as the information window's title and as its product label.
inline const QString productName = QStringLiteral("Torvio");
inline const QString versionPrefix = QStringLiteral("Version ");
// The run of spaces after "der" is the gap where the information window lets the line break; that
// window ties "1." to the next word and sizes the label to fit the rest.
inline const QString notice =
    QStringLiteral("Die Verwaltung der      1. Fußball-Bundesliga ab 1963");
inline const QString ok = QStringLiteral(" &OK");
inline const QString addressTip =
    QStringLiteral(" Hier klicken zum Öffnen der Programmbeschreibung ");

} // namespace torvio::MiscTexts
