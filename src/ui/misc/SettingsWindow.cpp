/*
 * A settings dialog that edits a working copy of the colours and the tab font, m_preview, and
 * writes it only on apply. Tab changes, clicks on the hint labels and the frame, and Enter or
 * Space open colour or font dialogs. Each accepted choice updates the preview, enables the apply
 * button and repaints through showPreview. The enabled apply button is the change flag that
 * hasChanges reports. apply copies the preview to the application state and the settings, lets the
 * update page store its own values, syncs and emits applied.
 */
#include "ui/misc/SettingsWindow.h"

#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/HelpKey.h"
#include "ui/common/WindowStyle.h"
#include "ui/import/UpdateSettingsPage.h"
#include "ui/import/UpdateTexts.h"
#include "ui/misc/MiscTexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace torvio {

namespace {

// The colour of this window's frame for small windows when none is stored.
constexpr int kSmallWindowsDefault = 49152; // green 192

// Text that stays readable on the chosen background.
QColor readableOn(const QColor& background)
{
    // Lightness runs from 0 to 255; below 140 the background counts as dark and gets white text,
    // otherwise black.
    return background.lightness() < 140 ? QColor(Qt::white) : QColor(Qt::black);
}

// Builds a wrapping, centred label with a pointing hand whose events go to filter, which turns its
// clicks into dialogs.
QLabel* clickableHint(const QString& text, const char* name, QObject* filter)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(filter);
    return label;
}

} // namespace

SettingsWindow::SettingsWindow(AppState& state, Settings& settings, Dialogs& dialogs,
                               QWidget* parent)
    : QDialog(parent), m_state(state), m_settings(settings), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmKonfig"));
    setWindowTitle(MiscTexts::konfigCaption);
    // Removes the context help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The shared colours; a stored reference to a desktop colour stays one.
    auto shared = [&settings](SettingKey key, const QColor& colour) {
        const int stored = settings.colour(key);
        // Keeps the stored number when it maps to the state's current colour; otherwise the
        // state's colour, turned into a number, wins.
        return colourFromNumber(stored) == colour ? stored : numberFromColour(colour);
    };
    m_preview.background = shared(SettingKey::HGColor, state.backColour);
    // With no stored value, the green default applies.
    m_preview.windowBack = settings.colour(SettingKey::HGWinColor, kSmallWindowsDefault);
    m_preview.fore = shared(SettingKey::VGColor, state.foreColour);
    m_preview.fontName = settings.text(SettingKey::TabFontname);
    m_preview.fontSize = settings.fontSize();
    m_preview.fontColour = settings.colour(SettingKey::TabFontColor);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setToolTip(MiscTexts::tabTip);
    // The filter on the tab strip catches Enter and Space there.
    m_tabs->tabBar()->installEventFilter(this);

    auto* backgroundPage = new QWidget;
    m_backgroundHint = clickableHint(MiscTexts::backgroundHint, "lblHGFormCol", this);
    m_backgroundHint->setToolTip(MiscTexts::backgroundHintTip);
    (new QVBoxLayout(backgroundPage))->addWidget(m_backgroundHint);

    auto* fontPage = new QWidget;
    m_fontHint = clickableHint(MiscTexts::fontHint, "lblSchrift", this);
    (new QVBoxLayout(fontPage))->addWidget(m_fontHint);

    auto* windowPage = new QWidget;
    m_frame = new QGroupBox(MiscTexts::smallWindows);
    m_frame->setObjectName(QStringLiteral("fraPopupWin"));
    // StrongFocus lets the frame take the keyboard focus, so Enter or Space on it can open its
    // colour dialog.
    m_frame->setFocusPolicy(Qt::StrongFocus);
    m_frame->setCursor(Qt::PointingHandCursor);
    m_frame->installEventFilter(this);
    m_frameHint = clickableHint(MiscTexts::smallWindowsHint, "lblKleineFenster", this);
    (new QVBoxLayout(m_frame))->addWidget(m_frameHint);
    (new QVBoxLayout(windowPage))->addWidget(m_frame);

    m_tabs->addTab(backgroundPage, MiscTexts::tabBackground);
    m_tabs->addTab(fontPage, MiscTexts::tabFont);
    m_tabs->addTab(windowPage, MiscTexts::tabWindowColour);
    m_updatePage = new UpdateSettingsPage(settings);
    m_tabs->addTab(m_updatePage, UpdateTexts::settingsTab);

    m_reset = new QPushButton(MiscTexts::reset);
    m_reset->setObjectName(QStringLiteral("cmdColor2Win"));
    m_apply = new QPushButton(MiscTexts::apply);
    m_apply->setObjectName(QStringLiteral("cmdUebernehmen"));
    // Starts disabled, because applying only makes sense after a change.
    m_apply->setEnabled(false);
    m_close = new QPushButton(MiscTexts::close);
    m_close->setObjectName(QStringLiteral("cmdBeenden"));
    // No button is auto-default, so Enter presses none of them and stays free for the tab strip
    // and the frame.
    for (QPushButton* b : {m_reset, m_apply, m_close})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    resize(480, 300);

    // Changing the tab opens its dialog; a click on the tab already shown,
    // or Enter or Space on the tab strip, opens it again.
    connect(m_tabs, &QTabWidget::currentChanged, this, &SettingsWindow::runTab);
    connect(m_tabs->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        // tabBarClicked arrives before the current tab changes, so only a click on the tab already
        // shown matches here; a click on another tab runs through currentChanged, once.
        if (index == m_tabs->currentIndex())
            runTab(index);
    });
    connect(m_reset, &QPushButton::clicked, this, &SettingsWindow::resetToSystemColours);
    connect(m_apply, &QPushButton::clicked, this, &SettingsWindow::apply);
    // The update page reports its own edits, which count as changes as well.
    connect(m_updatePage, &UpdateSettingsPage::changed, m_apply, [this] { m_apply->setEnabled(true); });
    // Closing rejects the dialog and leaves the preview unapplied.
    connect(m_close, &QPushButton::clicked, this, &SettingsWindow::reject);
    installHelpKey(*this, HelpTopic::settings);
    // Paints the starting preview from the stored values.
    showPreview();
}

bool SettingsWindow::hasChanges() const
{
    return m_apply->isEnabled();
}

void SettingsWindow::runTab(int index)
{
    // The update page, index 3, opens nothing here either.
    if (index == 0)
        chooseBackground();
    else if (index == 1)
        chooseFont();
    // The tab "Fensterfarbe" has no dialog of its own: its frame is clicked.
}

void SettingsWindow::chooseBackground()
{
    const auto chosen =
        m_dialogs.colour(this, colourFromNumber(m_preview.background), MiscTexts::backgroundDialog);
    // A cancelled dialog changes nothing and leaves the apply button as it was.
    if (!chosen)
        return;
    m_preview.background = numberFromColour(*chosen);
    m_apply->setEnabled(true);
    showPreview();
}

void SettingsWindow::chooseFont()
{
    // The dialog starts from the stored font and size, not from an earlier choice still in the
    // preview.
    QFont stored(m_settings.text(SettingKey::TabFontname));
    stored.setPointSizeF(m_settings.fontSize());
    const auto font = m_dialogs.font(this, stored, MiscTexts::fontDialog);
    if (!font)
        return;
    m_preview.fontName = font->family();
    // A font without a point size, for which pointSizeF reports zero or less, keeps the previous
    // size; any other size is clamped.
    if (font->pointSizeF() > 0)
        m_preview.fontSize = clampFontSize(font->pointSizeF());
    m_preview.bold = font->bold();
    // Qt's font dialog has no colour: the colour of the captions follows.
    const auto colour =
        m_dialogs.colour(this, colourFromNumber(m_settings.colour(SettingKey::TabFontColor)),
                         MiscTexts::fontColourDialog);
    // A cancelled colour dialog keeps the old caption colour, yet the chosen font still counts as
    // a change.
    if (colour)
        m_preview.fontColour = numberFromColour(*colour);
    m_apply->setEnabled(true);
    showPreview();
}

void SettingsWindow::chooseSmallWindowColour()
{
    const auto chosen = m_dialogs.colour(this, colourFromNumber(m_preview.windowBack),
                                         MiscTexts::smallWindowsDialog);
    if (!chosen)
        return;
    m_preview.windowBack = numberFromColour(*chosen);
    m_apply->setEnabled(true);
    showPreview();
}

void SettingsWindow::resetToSystemColours()
{
    // Only the colours go back; the font name, size and weight stay as they are in the preview.
    m_preview.background = kSystemWindowColour;
    m_preview.fore = kSystemButtonColour;
    m_preview.windowBack = kSystemButtonColour;
    m_preview.fontColour = 0;
    m_apply->setEnabled(true);
    showPreview();
}

void SettingsWindow::apply()
{
    // The state gets the colours at once, so windows that read it after applied see them.
    m_state.foreColour = colourFromNumber(m_preview.fore);
    m_state.backColour = colourFromNumber(m_preview.background);
    m_settings.setNumber(SettingKey::VGColor, m_preview.fore);
    m_settings.setNumber(SettingKey::HGColor, m_preview.background);
    m_settings.setNumber(SettingKey::HGWinColor, m_preview.windowBack);
    m_settings.setText(SettingKey::TabFontname, m_preview.fontName);
    // The size is rounded to four decimals, so 9.7500004 becomes 9.75.
    m_settings.setFontSize(std::round(m_preview.fontSize * 10000) / 10000);
    m_settings.setNumber(SettingKey::TabFontColor, m_preview.fontColour);
    // The update page writes its values before the sync, so one sync stores everything.
    m_updatePage->store(m_settings);
    // The window shows the new settings either way; the user hears when
    // the next start will not have them.
    if (const WriteResult written = m_settings.sync(); !written)
        m_dialogs.message(this, QStringLiteral(" %1 ").arg(written.error().message),
                          MessageIcon::Stop);
    // Applying clears the change flag even when writing failed.
    m_apply->setEnabled(false);
    emit applied();
}

void SettingsWindow::showPreview()
{
    const QColor background = colourFromNumber(m_preview.background);
    fillBackground(*this, background);
    QTabBar* bar = m_tabs->tabBar();
    QFont font(m_preview.fontName);
    font.setPointSizeF(m_preview.fontSize);
    font.setBold(m_preview.bold);
    bar->setFont(font);
    const QColor caption = colourFromNumber(m_preview.fontColour);
    // Every tab, the update page included, gets the caption colour and the background.
    for (int i = 0; i < m_tabs->count(); ++i) {
        bar->setTabTextColor(i, caption);
        fillBackground(*m_tabs->widget(i), background);
    }
    QPalette strip = bar->palette();
    strip.setColor(QPalette::Window, background);
    // The tab strip's buttons are drawn a shade darker than the background: darker(130) divides
    // the brightness by 1.3.
    strip.setColor(QPalette::Button, background.darker(130));
    bar->setPalette(strip);
    for (QLabel* hint : {m_backgroundHint, m_fontHint})
        fillBackground(*hint, background, readableOn(background));
    const QColor small = colourFromNumber(m_preview.windowBack);
    // The frame shows the small-window colour rather than the background, with text readable on
    // it.
    fillBackground(*m_frame, small, readableOn(small));
    fillBackground(*m_frameHint, small, readableOn(small));
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A click counts when the left button is released.
    const bool leftClick = event->type() == QEvent::MouseButtonRelease &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool keyPress = event->type() == QEvent::KeyPress;
    const int key = keyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    const bool confirm = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Enter, Return or Space on the tab strip reopens the dialog of the tab shown.
    if (watched == m_tabs->tabBar() && confirm) {
        runTab(m_tabs->currentIndex());
        return true;
    }
    // The frame also opens on Enter, Return or Space while it has the focus; the hint labels open
    // only on a click.
    if (leftClick || (watched == m_frame && confirm)) {
        if (watched == m_backgroundHint) {
            chooseBackground();
            return true;
        }
        if (watched == m_fontHint) {
            chooseFont();
            return true;
        }
        // A click on the hint inside the frame opens the same dialog as the frame.
        if (watched == m_frame || watched == m_frameHint) {
            chooseSmallWindowColour();
            return true;
        }
    }
    // Anything not handled above, including clicks on the tab strip, goes on to QDialog.
    return QDialog::eventFilter(watched, event);
}

} // namespace torvio
