#include "ui/common/SeasonCaption.h"

#include "season/Season.h"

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
    big.setPointSizeF(big.pointSizeF() * 1.3);
    for (QLabel* l : {text, m_label}) {
        l->setFont(big);
        l->setStyleSheet(QStringLiteral("color: white;"));
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    layout->addWidget(m_label);
}

void SeasonCaption::showSeason(const QString& seasonFileName)
{
    m_label->setText(shortLabel(seasonFileName));
}

} // namespace torvio
