#pragma once

#include "season/Outcome.h"

#include <QString>

#include <memory>

class QSettings;

namespace torvio {

enum class SettingKey {
    Saison,
    VGColor,
    HGColor,
    HGWinColor,
    TabFontname,
    TabFontSize,
    TabFontColor,
    HelpWinLeft,
    HelpWinTop,
};

// Font sizes a window stays usable with, in points.
inline constexpr double kMinFontSize = 6;
inline constexpr double kMaxFontSize = 36;
double clampFontSize(double points);

// The per-user settings: application Torvio, group Konfig, nine keys with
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

    void setText(SettingKey key, const QString& value);
    void setNumber(SettingKey key, int value) { setText(key, QString::number(value)); }
    void setFontSize(double points); // clamped, written with a decimal comma

    // Writes the store; an error e.g. for a read-only file.
    WriteResult sync();

private:
    QString storedKey(const QString& name) const; // the stored spelling, or empty
    std::unique_ptr<QSettings> m_store;
};

} // namespace torvio
