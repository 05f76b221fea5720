/*
 * Maps each SettingKey to its stored name and default through one table, and reads and writes the
 * values in an INI-format QSettings store under the group Konfig. Every lookup goes through
 * storedKey(), which finds a key in whatever letter case the store already uses, so a key spelt
 * differently by hand is reused and not duplicated. Reads go through text(), with number() and
 * fontSize() built on it, and each falls back to the table's default when the key is absent or
 * unreadable. Writing Saison resets SaisonAutomatisch, which setAutomaticSeason() then overrides,
 * and startSeason() combines both keys with the data folder to pick the season that opens.
 */
#include "season/Settings.h"

#include "season/DataFolder.h"
#include "text/FixedWidth.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <array>
#include <cmath>

namespace torvio {

namespace {

struct KeyInfo
{
    SettingKey key;
    const char* name;
    const char* defaultValue;
};

// Rows must stay in the order of the SettingKey enumerators: info() takes a key's value as its row
// index, so a row out of place would hand one key another key's name and default.
constexpr std::array kKeys = std::to_array<KeyInfo>({
    {SettingKey::Saison, "Saison", ""},
    {SettingKey::SaisonAutomatisch, "SaisonAutomatisch", "0"},
    {SettingKey::VGColor, "VGColor", "3589394"},
    {SettingKey::HGColor, "HGColor", "32768"},
    {SettingKey::HGWinColor, "HGWinColor", "32768"},
    {SettingKey::TabFontname, "TabFontname", "Tahoma"},
    {SettingKey::TabFontSize, "TabFontSize", "10"},
    {SettingKey::TabFontColor, "TabFontColor", "65535"},
    {SettingKey::HelpWinLeft, "HelpWinLeft", "100"},
    {SettingKey::HelpWinTop, "HelpWinTop", "100"},
    {SettingKey::UpdateOpenLigaDb, "UpdateOpenLigaDB", ""},
    {SettingKey::UpdateOpenFootball, "UpdateOpenfootball", ""},
    {SettingKey::UpdateAtStart, "UpdateBeimStart", "0"},
    {SettingKey::UpdateStand, "UpdateStand", ""},
    {SettingKey::UpdateSource, "UpdateQuelle", "openligadb"},
});

const KeyInfo& info(SettingKey key)
{
    return kKeys[static_cast<size_t>(key)];
}

const QString kGroup = QStringLiteral("Konfig");

} // namespace

double clampFontSize(double points)
{
    // Out-of-range sizes go to the nearest bound: 4 gives 6, 50 gives 36, and 9.75 stays 9.75.
    return std::clamp(points, kMinFontSize, kMaxFontSize);
}

Settings::Settings()
    : m_store(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                          QStringLiteral("Torvio"), QStringLiteral("Torvio")))
{
}

Settings::Settings(const QString& iniFile)
    : m_store(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

Settings::~Settings() = default;

QString Settings::keyName(SettingKey key)
{
    return QLatin1String(info(key).name);
}

QString Settings::defaultText(SettingKey key)
{
    return QLatin1String(info(key).defaultValue);
}

QString Settings::storedKey(const QString& name) const
{
    const QStringList all = m_store->allKeys();
    // allKeys() returns keys with their group prefix in the stored spelling, so
    // "Konfig/TabFontSize" also finds a stored "konfig/tabfontsize", and that spelling is returned
    // for reading and writing.
    const QString wanted = kGroup + QLatin1Char('/') + name;
    for (const QString& key : all) {
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return key;
    }
    return {};
}

QString Settings::text(SettingKey key) const
{
    return text(key, defaultText(key));
}

QString Settings::text(SettingKey key, const QString& fallback) const
{
    // An empty answer means no stored key in any letter case, so the fallback applies unread.
    const QString stored = storedKey(keyName(key));
    if (stored.isEmpty())
        return fallback;
    // An unquoted value with commas ("TabFontSize=9,75", as a store written
    // by hand has it) reads as a list of texts: it is one text with commas.
    const QVariant stored_value = m_store->value(stored);
    const QString value = stored_value.typeId() == QMetaType::QStringList
                              ? stored_value.toStringList().join(QLatin1Char(','))
                              : stored_value.toString();
    // An empty season name names no file: it counts as absent.
    if (key == SettingKey::Saison && value.trimmed().isEmpty())
        return fallback;
    return value;
}

int Settings::number(SettingKey key) const
{
    return number(key, defaultText(key).toInt());
}

int Settings::number(SettingKey key, int fallback) const
{
    bool ok = false;
    // The fallback goes in as text so that an absent key parses back to it. A stored " 12 " reads
    // as 12 after trimming, while "abc" fails toInt() and gives the fallback as well.
    const int value = text(key, QString::number(fallback)).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

double Settings::fontSize() const
{
    bool ok = false;
    const double size = parseGermanDecimal(text(SettingKey::TabFontSize), &ok);
    // Only an unreadable or non-positive size takes the default, and that default is not clamped.
    // A readable positive size is clamped, so a stored "50" reads as 36.
    return ok && size > 0 ? clampFontSize(size) : defaultText(SettingKey::TabFontSize).toDouble();
}

void Settings::setText(SettingKey key, const QString& value)
{
    QString stored = storedKey(keyName(key));
    // A key stored under no spelling yet is written with the table's spelling inside Konfig.
    if (stored.isEmpty())
        stored = kGroup + QLatin1Char('/') + keyName(key);
    m_store->setValue(stored, value);
    // A written season counts as the user's choice. setAutomaticSeason() depends on this order: it
    // writes Saison first and sets the flag to "1" afterwards, because the other order would leave
    // the flag at "0".
    if (key == SettingKey::Saison)
        setText(SettingKey::SaisonAutomatisch, QStringLiteral("0"));
}

void Settings::setAutomaticSeason(const QString& seasonFileName)
{
    setText(SettingKey::Saison, seasonFileName);
    setText(SettingKey::SaisonAutomatisch, QStringLiteral("1"));
}

void Settings::setFontSize(double points)
{
    // With at most six significant digits and a decimal comma, 9.75 is written as "9,75", and 40
    // is clamped first and written as "36".
    QString text = QString::number(clampFontSize(points), 'g', 6);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    setText(SettingKey::TabFontSize, text);
}

WriteResult Settings::sync()
{
    const WriteError failed{QFileInfo(m_store->fileName()).fileName(),
                            QStringLiteral("Die Einstellungen können nicht gespeichert werden: %1")
                                .arg(QDir::toNativeSeparators(m_store->fileName()))};
    m_store->sync();
    if (m_store->status() != QSettings::NoError)
        return failed;
    // QSettings may report success although a full disk cut the file short:
    // read the file back and compare.
    const QSettings check(m_store->fileName(), QSettings::IniFormat);
    const QStringList keys = m_store->allKeys();
    for (const QString& key : keys) {
        // A second reader compares every key it reads from the file with the value held in memory.
        // Any key that differs or is missing from the file counts as a failed write.
        if (check.value(key) != m_store->value(key))
            return failed;
    }
    return {};
}

StartSeason startSeason(const Settings& settings, const DataFolder& folder)
{
    const QString stored = settings.text(SettingKey::Saison);
    const bool exists = folder.contains(stored);
    // A season counts as fixed only when it is non-empty and the automatic flag is not "1".
    const bool fixed = !stored.isEmpty() && !settings.seasonIsAutomatic();
    if (exists && fixed)
        return {stored, false};
    const QString newest = folder.newestSeasonFile();
    // Without any season file, automatic is false, so the caller stores nothing and the window can
    // name the file it misses.
    if (newest.isEmpty())
        return {stored, false};
    // A season the user fixed stays fixed while its file is missing: the
    // newest is shown for now, and the fixed one again once it is back.
    if (fixed)
        return {newest, false};
    // The program's own earlier choice is kept only while its start year, as given by
    // DataFolder::seasonStartYear, is at least that of the newest file. If 2023 was chosen and a
    // 2024 file has appeared, the 2024 file opens instead.
    if (exists && DataFolder::seasonStartYear(stored) >= DataFolder::seasonStartYear(newest))
        return {stored, true};
    return {newest, true};
}

} // namespace torvio
