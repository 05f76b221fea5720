#pragma once

#include "ui/main/MainPage.h"

class QTreeWidget;

namespace torvio {

// The form curves of all clubs (lvFormkurven) beside the overall figures.
class FormCurvePage : public MainPage
{
    Q_OBJECT
public:
    explicit FormCurvePage(QWidget* parent = nullptr);
    MainTab tab() const override { return MainTab::Form; }
    QString title() const override;
    void refresh(const AppState& state, const ShownTables& tables) override;
    QTreeWidget* view() const { return m_view; }

protected:
    void build() override;

private:
    QTreeWidget* m_view = nullptr;
};

} // namespace torvio
