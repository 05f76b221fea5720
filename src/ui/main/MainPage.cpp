#include "ui/main/MainPage.h"

namespace torvio {

void MainPage::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    build();
    if (!isVisible())
        return;
    // Built while shown: the widgets show at once (the layout alone would
    // show them one event later, after the page was drawn without them),
    // and focus that the tab switch put on the bare page goes on to its
    // first widget.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    if (window()->focusWidget() != this)
        return;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace torvio
