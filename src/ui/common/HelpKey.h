#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace torvio {

// The topics of the help file: each names the section that begins with the
// topic followed by "_". Whole shows the entire file.
namespace HelpTopic {
inline const QString general = QStringLiteral("01 Allgemeines");
inline const QString loadSeason = QStringLiteral("02 Saisondatei laden");
inline const QString editSeason = QStringLiteral("03 Saisondatei bearbeiten");
inline const QString resultsEntry = QStringLiteral("04 Ergebnisse erfassen");
inline const QString resultsOutput = QStringLiteral("05 Ergebnisse ausgeben");
inline const QString seasonStatistics = QStringLiteral("06a Saisonstatistiken");
inline const QString allTimeStatistics = QStringLiteral("06b Gesamtstatistiken");
inline const QString settings = QStringLiteral("07 Konfigurieren");
inline const QString update = QStringLiteral("08 Ergebnisse holen und importieren");
inline const QString tipRound = QStringLiteral("09 Tipprunde");
inline const QString whole = QStringLiteral("HILFE");
} // namespace HelpTopic

// Shows the help on a topic modally over a window. The main window owns the
// one the program uses (the help viewer); tests put in one that records.
class HelpHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void showHelp(QWidget* over, const QString& topic) = 0;
};

// F1 anywhere in the window opens the help at the topic, through the help
// host of the window or of its nearest owner.
void installHelpKey(QWidget& window, const QString& topic);

// Opens the help at the topic over the window; false when neither the
// window nor any owner has a help host.
bool requestHelp(QWidget& window, const QString& topic);

// While it lives, F1 in any window of the program, such as a file dialog the
// window opens, shows the help at the topic.
class HelpKeyScope
{
public:
    HelpKeyScope(QWidget& window, const QString& topic);
    ~HelpKeyScope();
    HelpKeyScope(const HelpKeyScope&) = delete;
    HelpKeyScope& operator=(const HelpKeyScope&) = delete;

private:
    QObject* m_key;
};

} // namespace torvio
