#pragma once

#include "season/Outcome.h"

#include <QString>

#include <memory>

class QSettings;

namespace torvio {

class DataFolder;

enum class SettingKey {
    Saison,
    SaisonAutomatisch, // "1" while Saison is the program's own choice, not the user's
    VGColor,
    HGColor,
    HGWinColor,
    TabFontname,
    TabFontSize,
    TabFontColor,
    HelpWinLeft,
    HelpWinTop,
    UpdateOpenLigaDb,    // base address of OpenLigaDB; empty: the source's own
    UpdateOpenFootball,  // base address of openfootball; empty: the source's own
    UpdateAtStart,       // "1": look for new results in the background after start
    UpdateStand,         // when and from where the data was last updated
    UpdateSource,        // the source chosen last: "openligadb" or "openfootball"
};

// Font sizes a window stays usable with, in points.
inline constexpr double kMinFontSize = 6;
inline constexpr double kMaxFontSize = 36;
double clampFontSize(double points);

// The per-user settings: application Torvio, group Konfig, the keys with
// their defaults in one table. Group and key names are matched without
// regard to letter case. A stored number that cannot be read counts as
// absent, so its default applies.
class Settings
{
public:
    Settings(); // the user's store
    explicit Settings(const QString& iniFile); // a store in a file of its own, for tests
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    static QString keyName(SettingKey key);
    static QString defaultText(SettingKey key);

    QString text(SettingKey key) const;
    QString text(SettingKey key, const QString& fallback) const;
    int number(SettingKey key) const;
    int number(SettingKey key, int fallback) const;
    // Colours are numbers red + 256 × green + 65536 × blue.
    int colour(SettingKey key) const { return number(key); }
    int colour(SettingKey key, int fallback) const { return number(key, fallback); }
    // TabFontSize, read from "9,75" or "9.75"; a value outside 6 ... 36
    // points reads as the nearest bound.
    double fontSize() const;

    // Setting Saison fixes that season: it stays the season of every start
    // until the user fixes another.
    void setText(SettingKey key, const QString& value);
    void setNumber(SettingKey key, int value) { setText(key, QString::number(value)); }
    void setFontSize(double points); // clamped, written with a decimal comma

    // The season the program chose at start-up for a user who fixed none; a
    // newer season file replaces it at a later start.
    void setAutomaticSeason(const QString& seasonFileName);
    bool seasonIsAutomatic() const { return text(SettingKey::SaisonAutomatisch) == QLatin1String("1"); }

    // Writes the store; an error e.g. for a read-only file.
    WriteResult sync();

private:
    QString storedKey(const QString& name) const; // the stored spelling, or empty
    std::unique_ptr<QSettings> m_store;
};

// The season a start opens. A season the user fixed ("Saison", set by
// setText) opens while its file exists; while it is missing the newest season
// file opens and the fixed one stays stored. Otherwise (no "Saison", an empty
// one, or the program's own earlier choice) the newest season file of the
// data folder opens, and automatic says to store it as the program's choice.
// Without any season file the stored name comes back, so that the window can
// say which file it misses.
struct StartSeason
{
    QString fileName;
    bool automatic = false;
};
StartSeason startSeason(const Settings& settings, const DataFolder& folder);

} // namespace torvio
