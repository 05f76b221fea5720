/*
 * Shows the season's fixture list, or one half of it, as styled text, and lets the user resize the
 * type and save the text. The constructor builds the text view, the period and format boxes and
 * the buttons, then renders once with the default choices. "Neue Ausgabe" reads the radio buttons
 * and the long-names box, records them in m_shownPeriod and m_shownLongNames, and re-renders. The
 * size buttons act at once on the shown document. "Speichern" writes that same document, resized
 * or not, while the export actions rebuild a table from the recorded choices.
 */
#include "ui/results/FixtureListWindow.h"

#include "export/SeasonExports.h"
#include "richtext/FixtureListExport.h"
#include "richtext/StyledDocument.h"
#include "season/Settings.h"
#include "standings/FixtureList.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/ExportActions.h"
#include "ui/common/Fonts.h"
#include "ui/common/HelpKey.h"
#include "ui/common/SeasonCaption.h"
#include "ui/common/WindowStyle.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace torvio {

namespace {

// The indent is given in twips and turned into document pixels where it is applied.
constexpr double kIndentTwips = 200;
const QString kNeedsExtension =
    QStringLiteral(" Der Dateiname muss auf .rtf (Rich-Text) oder .txt (Nur Text) enden ! ");

// Point sizes of the characters in [from, to).
std::set<double> sizesIn(const QTextDocument& doc, int from, int to)
{
    // A set, so each size counts once however many fragments carry it; changeSize only asks
    // whether one size or several occur.
    std::set<double> sizes;
    for (QTextBlock block = doc.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        // A fragment can stick out of the range on either side, so fragments are tested for
        // overlap rather than for containment.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // This skips fragments that end at or before from, or start at or after to. For from =
            // 10 and to = 20, a fragment at 5 of length 5 ends at 10 and is skipped, while one at
            // 5 of length 6 reaches 10 and counts.
            if (f.position() + f.length() <= from || f.position() >= to)
                continue;
            sizes.insert(f.charFormat().font().pointSizeF());
        }
    }
    return sizes;
}

void setSize(QTextCursor& cursor, double size)
{
    QTextCharFormat fmt;
    // Never below one point, so repeated shrinking stops at 1 instead of reaching zero or going
    // negative.
    fmt.setFontPointSize(std::max(size, 1.0));
    // Merging changes only the size and keeps bold, colour and family in the selection.
    cursor.mergeCharFormat(fmt);
}

} // namespace

FixtureListWindow::FixtureListWindow(AppState& state, Settings& settings, Dialogs& dialogs,
                                     QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmSpielplan"));
    installHelpKey(*this, HelpTopic::resultsOutput);
    setWindowTitle(QStringLiteral(" Torvio"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* caption = new SeasonCaption(QStringLiteral(" Saison"));
    caption->showSeason(state.season.seasonFileName);
    buildText();
    // The radio buttons and the check box take the tab caption colour from the settings, converted
    // from its stored number.
    const QString optionStyle = QStringLiteral("color: %1;")
                                    .arg(colourFromNumber(settings.colour(SettingKey::TabFontColor)).name());
    QGroupBox* period = buildPeriodBox(optionStyle);
    QGroupBox* format = buildFormatBox(optionStyle);

    auto* side = new QVBoxLayout;
    side->addWidget(period);
    side->addWidget(format);
    addCommandButtons(*side);
    auto* frame = new QGroupBox(QStringLiteral(" Spielplan "));
    frame->setObjectName(QStringLiteral("fraSpielplan"));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(m_text, 1);
    frameLayout->addLayout(side);

    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame, 1);

    // HGColor fills the dialog, and HGWinColor fills the frame and both option boxes.
    fillBackground(*this, colourFromNumber(settings.colour(SettingKey::HGColor)));
    for (QWidget* w : std::initializer_list<QWidget*>{frame, period, format})
        fillReadable(*w, colourFromNumber(settings.colour(SettingKey::HGWinColor)));
    // This must come after the period and format boxes and the text view are built, because it
    // reads m_options, m_longNames and m_text.
    buildFixtureList();
    // Exporting and copying the games shown, as a table: the choices apply
    // with "Neue Ausgabe", not before.
    new ExportActions(*this, dialogs, [this] {
        return fixtureListExport(m_state.season, m_shownPeriod, m_shownLongNames);
    });
}

void FixtureListWindow::buildText()
{
    // The text is left editable, so changeSize and save work on whatever the user has changed
    // since the last rebuild.
    m_text = new QTextEdit;
    m_text->setObjectName(QStringLiteral("rtfSpielplan"));
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    // fixed pitch, so that hyphens and results stand in one column, here and
    // in a word processor that opens the export
    m_text->document()->setDefaultFont(columnsFont(12));
    // The minimum size keeps the view from shrinking below 640 × 480 pixels.
    m_text->setMinimumSize(640, 480);
}

QGroupBox* FixtureListWindow::buildPeriodBox(const QString& optionStyle)
{
    auto* period = new QGroupBox(QStringLiteral(" Zeitraum "));
    period->setObjectName(QStringLiteral("fraSptAuswahl"));
    auto* periodLayout = new QVBoxLayout(period);
    // The order fixes the indices: 0 is the whole season, 1 the first half and 2 the second half,
    // as buildFixtureList reads them.
    const QString optionTexts[] = {QStringLiteral("&Komplette Saison"), QStringLiteral("&Hinrunde"),
                                   QStringLiteral("&Rückrunde")};
    for (int i = 0; i < 3; ++i) {
        m_options[i] = new QRadioButton(optionTexts[i]);
        m_options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        m_options[i]->setStyleSheet(optionStyle);
        periodLayout->addWidget(m_options[i]);
    }
    // Checked at the start to match m_shownPeriod's default of Season.
    m_options[0]->setChecked(true);
    return period;
}

QGroupBox* FixtureListWindow::buildFormatBox(const QString& optionStyle)
{
    auto* format = new QGroupBox(QStringLiteral(" Format "));
    format->setObjectName(QStringLiteral("fraFormat"));
    m_longNames = new QCheckBox(QStringLiteral("&Lange Mannschaftsnamen"));
    m_longNames->setObjectName(QStringLiteral("chkMLang"));
    m_longNames->setToolTip(QStringLiteral(" Beispiel: Lang = Hamburger SV, kurz = H S V "));
    m_longNames->setStyleSheet(optionStyle);
    // Checked at the start to match m_shownLongNames' default of true.
    m_longNames->setChecked(true);
    auto* smaller = new QToolButton;
    smaller->setObjectName(QStringLiteral("cmdKleinerFont"));
    smaller->setText(QStringLiteral("A–"));
    smaller->setToolTip(QStringLiteral(" Schrift verkleinern "));
    auto* larger = new QToolButton;
    larger->setObjectName(QStringLiteral("cmdGrosserFont"));
    larger->setText(QStringLiteral("A+"));
    larger->setToolTip(QStringLiteral(" Schrift vergrößern "));
    // Unlike the period and name choices, the size buttons change the shown text at once and need
    // no "Neue Ausgabe".
    connect(smaller, &QToolButton::clicked, this, [this] { changeSize(-1); });
    connect(larger, &QToolButton::clicked, this, [this] { changeSize(1); });
    auto* formatLayout = new QVBoxLayout(format);
    formatLayout->addWidget(m_longNames);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(smaller);
    sizeRow->addWidget(larger);
    sizeRow->addStretch();
    formatLayout->addLayout(sizeRow);
    return format;
}

void FixtureListWindow::addCommandButtons(QVBoxLayout& side)
{
    auto* savePlan = new QPushButton(QStringLiteral("Speichern"));
    savePlan->setObjectName(QStringLiteral("cmdSavePlan"));
    auto* rebuild = new QPushButton(QStringLiteral("&Neue Ausgabe"));
    rebuild->setObjectName(QStringLiteral("cmdNeueAusgabe"));
    auto* close = new QPushButton(QStringLiteral("   &Beenden"));
    close->setObjectName(QStringLiteral("cmdBeenden"));
    connect(savePlan, &QPushButton::clicked, this, &FixtureListWindow::save);
    connect(rebuild, &QPushButton::clicked, this, &FixtureListWindow::buildFixtureList);
    // Closing accepts the dialog with no question, so unsaved resizing or edits are simply
    // dropped.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    side.addWidget(rebuild);
    side.addWidget(savePlan);
    side.addStretch();
    side.addWidget(close);
}

void FixtureListWindow::buildFixtureList()
{
    // The first half wins over the second if both read as checked; with neither, the whole season
    // is shown.
    m_shownPeriod = m_options[1]->isChecked()   ? FixturePeriod::FirstHalf
                    : m_options[2]->isChecked() ? FixturePeriod::SecondHalf
                                                : FixturePeriod::Season;
    // These recorded choices, not the live widgets, feed the export actions, so a change that has
    // not been rebuilt yet is not exported.
    m_shownLongNames = m_longNames->isChecked();
    QTextDocument* doc = m_text->document();
    renderStyledText(torvio::buildFixtureList(m_state.season, m_shownPeriod, m_shownLongNames), *doc);
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    QTextBlockFormat indent;
    // At 1440 twips per inch and 96 pixels per inch, one pixel is 15 twips, so 200 twips gives a
    // margin of about 13.3 pixels.
    indent.setLeftMargin(kIndentTwips / 15.0);
    // Merging the block format adds the margin without touching alignment or other block settings
    // that the rendering set.
    all.mergeBlockFormat(indent);
    m_text->moveCursor(QTextCursor::Start);
}

void FixtureListWindow::changeSize(int step)
{
    QTextCursor cursor = m_text->textCursor();
    // With no selection the whole document is resized, and the caret's selection is restored
    // afterwards.
    const bool whole = !cursor.hasSelection();
    if (whole)
        cursor.select(QTextCursor::Document);
    const std::set<double> sizes = sizesIn(*m_text->document(), cursor.selectionStart(), cursor.selectionEnd());
    // An empty document has no fragments, so there is nothing to size.
    if (sizes.empty())
        return;
    if (whole) {
        // If every character has one size, that size is the base: 12 pt with step −1 gives 11.
        // With mixed sizes the base is 10, so the step gives 9 or 11.
        const double start = sizes.size() == 1 ? *sizes.begin() : 10.0;
        setSize(cursor, start + step);
        // After selecting the document the cursor sits at its end, so the caret is left there with
        // nothing selected.
        cursor.clearSelection();
        m_text->setTextCursor(cursor);
    } else if (sizes.size() == 1) {
        setSize(cursor, *sizes.begin() + step);
    } else {
        // A selection with mixed sizes is made uniform: 10 pt when shrinking, 14 pt when growing.
        setSize(cursor, step < 0 ? 10.0 : 14.0);
    }
}

void FixtureListWindow::save()
{
    // The proposed name is "Spielplan" followed by the season label with each dot turned into a
    // hyphen.
    const QString proposed = QStringLiteral("Spielplan") +
                             m_state.season.seasonLabel().replace(QLatin1Char('.'), QLatin1Char('-'));
    // The dialog opens in the parent of the data folder, or in the home folder when no data folder
    // path is set.
    const QString folder = m_state.dataFolder.path().isEmpty() ? QDir::homePath() : QDir(m_state.dataFolder.path()).filePath(QStringLiteral(".."));
    const QString path = m_dialogs.saveFile(this, QStringLiteral(" Spielplan speichern "),
                                            QDir(folder).filePath(proposed),
                                            QStringLiteral("Rich-Text-Datei (*.rtf);;Nur Text (*.txt)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The check ignores case, so "plan.RTF" and "plan.Txt" both pass, while a name without either
    // ending is refused before anything is written.
    if (!path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        m_dialogs.message(this, kNeedsExtension, MessageIcon::Exclamation);
        return;
    }
    const WriteResult written = exportFixtureList(path, *m_text->document());
    if (!written)
        m_dialogs.message(this, QLatin1Char(' ') + written.error().message + QLatin1Char(' '), MessageIcon::Stop);
}

} // namespace torvio
