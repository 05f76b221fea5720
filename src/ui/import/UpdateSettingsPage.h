#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace torvio {

class Settings;

// The page "Aktualisierung" of the settings window: the base address of
// each source (empty: the source's own) and whether to look for new
// results at start. Shows the stored values; store() writes the choices.
class UpdateSettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateSettingsPage(const Settings& settings, QWidget* parent = nullptr);

    void store(Settings& settings) const;

    QCheckBox* atStartBox() const { return m_atStart; }
    QLineEdit* openLigaDbEdit() const { return m_openLigaDb; }
    QLineEdit* openFootballEdit() const { return m_openFootball; }

signals:
    void changed();

private:
    QCheckBox* m_atStart = nullptr;
    QLineEdit* m_openLigaDb = nullptr;
    QLineEdit* m_openFootball = nullptr;
};

} // namespace torvio
