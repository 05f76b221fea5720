/*
 * Builds a caption of two bold labels, a prefix and the season label. Their text colour is chosen
 * from the caption's own Window colour at construction and again on every palette change.
 */
#include "ui/common/SeasonCaption.h"

#include "season/Season.h"
#include "ui/common/Contrast.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace torvio {

SeasonCaption::SeasonCaption(const QString& prefix, QWidget* parent) : QWidget(parent)
{
    auto* text = new QLabel(prefix);
    m_label = new QLabel;
    m_label->setObjectName(QStringLiteral("lblSaison"));
    QFont big = m_label->font();
    big.setBold(true);
    // The font grows 1.3 times the label font's size; for example, 10 pt becomes 13 pt.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    for (QLabel* l : {text, m_label}) {
        l->setFont(big);
        // The prefix label is pushed first, so m_labels.first() in showSeason and showAlone is the
        // prefix.
        m_labels.push_back(l);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    layout->addWidget(m_label);
    followBackground();
}

// Black or white text, whichever reads better on the background the caption
// stands on.
void SeasonCaption::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followBackground();
}

void SeasonCaption::followBackground()
{
    const QColor text = textColourOn(palette().color(QPalette::Window));
    for (QLabel* l : m_labels) {
        QPalette p = l->palette();
        // Only the WindowText role of each label changes; the rest of its palette stays as it was.
        p.setColor(QPalette::WindowText, text);
        l->setPalette(p);
    }
}

void SeasonCaption::showSeason(const QString& seasonFileName)
{
    // The prefix is shown again after an earlier showAlone hid it.
    m_labels.first()->show();
    m_label->setText(shortLabel(seasonFileName));
}

void SeasonCaption::showAlone(const QString& text)
{
    m_labels.first()->hide();
    m_label->setText(text);
}

} // namespace torvio
