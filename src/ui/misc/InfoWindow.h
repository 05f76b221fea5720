#pragma once

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QUrl;

namespace torvio {

struct AppState;
class Settings;

// frmSplash: the program's name, version and notice and the project's
// address. Any key or click closes it; a click on the address opens it.
class InfoWindow : public QDialog
{
    Q_OBJECT
public:
    InfoWindow(const AppState& state, const Settings& settings, QWidget* parent = nullptr);

    QString address() const { return m_address; }
    QGroupBox* frame() const { return m_frame; }
    QLabel* addressLabel() const { return m_homepage; }
    QLabel* versionLabel() const { return m_version; }
    QPushButton* okButton() const { return m_ok; }
    // How the address is opened: by the desktop, unless a test puts in its own.
    void setAddressOpener(std::function<void(const QUrl&)> opener) { m_open = std::move(opener); }

    // The program's icon, drawn: a football.
    static QPixmap programIcon(int size);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setAddressColour(const QColor& colour);

    QString m_address;
    QGroupBox* m_frame = nullptr;
    QLabel* m_homepage = nullptr;
    QLabel* m_version = nullptr;
    QPushButton* m_ok = nullptr;
    std::function<void(const QUrl&)> m_open;
};

} // namespace torvio
