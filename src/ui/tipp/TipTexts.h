/*
 * Holds every text of the Tipprunde window that the user sees, as inline constants so that all
 * translation units share one instance of each. Small helpers splice names and error texts into
 * message templates with QString::arg. The leading and trailing spaces belong to the texts and
 * give the messages their padding. An ampersand marks the letter that Qt uses as the shortcut of a
 * button or menu entry.
 */
#pragma once

#include <QString>

// The texts of the Tipprunde window, exactly as the user sees them.
namespace torvio::TipTexts {

inline const QString title = QStringLiteral("Tipprunde");
inline const QString menuEntry = QStringLiteral("&Tipprunde");
inline const QString heading = QStringLiteral(" Tipprunde ");
inline const QString tabMatchday = QStringLiteral("Spieltag");
inline const QString tabStandings = QStringLiteral("Stand");
inline const QString standingsAfter = QStringLiteral("Stand nach dem Spieltag:");
inline const QString matchdayPoints = QStringLiteral("Punkte je Spieltag");
inline const QString rule = QStringLiteral("Wertung:");
// Describes both scorings in one line; these points are only text, and no scoring is derived from
// them.
inline const QString ruleTip = QStringLiteral(
    " 3-2-1: genaues Ergebnis 3, Tordifferenz 2, Tendenz 1 Punkt; 4-3-2: 4, 3 und 2 Punkte ");

inline const QString addPlayer = QStringLiteral("Spieler &hinzufügen");
inline const QString renamePlayer = QStringLiteral("Spieler &umbenennen");
inline const QString removePlayer = QStringLiteral("Spieler &entfernen");
inline const QString apply = QStringLiteral("&Übernehmen");
inline const QString printSheet = QStringLiteral("Tippzettel drucken");
inline const QString printStandings = QStringLiteral("Stand &drucken");
inline const QString close = QStringLiteral("&Beenden");

inline const QString askApply = QStringLiteral(" Soll/en die Tipp-Änderung/en übernommen werden ? ");
inline const QString newPlayerPrompt = QStringLiteral(" Name des neuen Spielers: ");
inline const QString chooseToRename = QStringLiteral(" Welcher Spieler soll umbenannt werden ? ");
inline const QString chooseToRemove = QStringLiteral(" Welcher Spieler soll entfernt werden ? ");
inline QString renamePrompt(const QString& name)
{
    return QStringLiteral(" Neuer Name für %1: ").arg(name);
}
inline QString askRename(const QString& from, const QString& to)
{
    // Both names go in through one arg call, so a player named %2 is inserted as written instead
    // of being replaced a second time.
    return QStringLiteral(" Soll %1 in %2 umbenannt werden ? Die Tipps bleiben erhalten. ").arg(from, to);
}
inline QString askRemove(const QString& name)
{
    return QStringLiteral(" Soll %1 mit allen Tipps aus der Tipprunde entfernt werden ? Die Tipps "
                          "der anderen bleiben erhalten. ")
        .arg(name);
}
inline QString nameRefused(const QString& problem)
{
    // Pads a refusal with the same single spaces that the fixed texts carry.
    return QLatin1Char(' ') + problem + QLatin1Char(' ');
}
inline QString notSaved(const QString& why)
{
    // The fixed sentence comes first and the reason follows on its own line.
    return QStringLiteral(" Die Tipps wurden nicht gespeichert.\n%1 ").arg(why);
}
inline QString unreadable(const QString& error)
{
    // The reading error stands on a second line, after the fixed sentence.
    return QStringLiteral(" Die Tipps-Datei kann nicht gelesen werden:\n%1 ").arg(error);
}
inline const QString noPlayers = QStringLiteral(" Die Tipprunde hat noch keine Spieler. ");
inline const QString seasonOver =
    QStringLiteral(" Die Saison ist zu Ende: es gibt keinen nächsten Spieltag. ");

} // namespace torvio::TipTexts
