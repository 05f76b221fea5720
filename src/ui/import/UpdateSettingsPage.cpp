/*
 * Lets the user edit each source's base address and switch the check at start on or off. The
 * constructor fills the fields from the settings and emits changed on user edits; store writes the
 * texts trimmed and the switch as "1" or "0", the forms that sourceBase and lookForNewResults
 * read.
 */
#include "ui/import/UpdateSettingsPage.h"

#include "import/NetSource.h"
#include "season/Settings.h"
#include "ui/import/UpdateTexts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace torvio {

UpdateSettingsPage::UpdateSettingsPage(const Settings& settings, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pagAktualisierung"));
    auto* form = new QFormLayout(this);
    // An empty field shows the source's default base as a placeholder. textEdited fires only on
    // user edits, not on the text set here.
    const auto edit = [&](SettingKey key, NetSource source, const char* name) {
        auto* line = new QLineEdit(settings.text(key), this);
        line->setObjectName(QLatin1String(name));
        line->setPlaceholderText(QLatin1String(netSourceInfo(source).defaultBase));
        connect(line, &QLineEdit::textEdited, this, &UpdateSettingsPage::changed);
        form->addRow(QLatin1String(netSourceInfo(source).name) + QLatin1Char(':'), line);
        return line;
    };
    m_openLigaDb = edit(SettingKey::UpdateOpenLigaDb, NetSource::OpenLigaDb, "txtOpenLigaDB");
    m_openFootball =
        edit(SettingKey::UpdateOpenFootball, NetSource::OpenFootball, "txtOpenfootball");
    m_atStart = new QCheckBox(UpdateTexts::atStart, this);
    m_atStart->setObjectName(QStringLiteral("chkBeimStart"));
    // Any stored text other than "1" leaves the box unchecked.
    m_atStart->setChecked(settings.text(SettingKey::UpdateAtStart) == QLatin1String("1"));
    connect(m_atStart, &QCheckBox::toggled, this, &UpdateSettingsPage::changed);
    form->addRow(m_atStart);
}

void UpdateSettingsPage::store(Settings& settings) const
{
    // Trimming here matches sourceBase, so an address of only blanks is stored empty and the
    // default base applies.
    settings.setText(SettingKey::UpdateOpenLigaDb, m_openLigaDb->text().trimmed());
    settings.setText(SettingKey::UpdateOpenFootball, m_openFootball->text().trimmed());
    settings.setText(SettingKey::UpdateAtStart,
                     m_atStart->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace torvio
