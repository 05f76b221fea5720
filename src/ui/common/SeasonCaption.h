#pragma once

#include <QList>
#include <QWidget>

class QLabel;

namespace torvio {

// The season caption at the top of a window: a prefix (" Saison") and the
// season label lblSaison beside it, bold, on the window's
// background, black or white by its brightness.
class SeasonCaption : public QWidget
{
    Q_OBJECT
public:
    explicit SeasonCaption(const QString& prefix, QWidget* parent = nullptr);

    // Shows the label of a season file name ("Liga2009.10" → "2009.10").
    void showSeason(const QString& seasonFileName);
    // A text in place of the season, without the prefix ("keine Saison").
    void showAlone(const QString& text);
    QLabel* label() const { return m_label; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void followBackground();

    QLabel* m_label = nullptr;
    QList<QLabel*> m_labels;
};

} // namespace torvio
