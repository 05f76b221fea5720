/*
 * A modal dialog that shows the help file's rich text under a title label, cut to one topic or
 * shown whole. The constructor loads and trims the document, then keeps its plain text so the
 * mouse filter can map viewport points to words. linkAt finds the project address there, and a
 * left click on it minimizes the dialog and hands the address to the opener. The window position
 * is read from the settings in twips at start and written back in done.
 */
#include "ui/misc/HelpViewer.h"

#include "appsupport/HelpText.h"
#include "appsupport/ProjectAddress.h"
#include "season/Settings.h"
#include "richtext/RtfReader.h"
#include "text/Twips.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/HelpKey.h"
#include "ui/common/ProportionalResize.h"
#include "ui/common/WindowStyle.h"
#include "ui/misc/HelpDocument.h"
#include "ui/misc/MiscTexts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>

namespace torvio {

namespace {
constexpr int kMargin = 8;
const QSize kDesignedSize(600, 450);
// 8000 twips square, converted to pixels, for the opening size of the whole file.
const QSize kWholeFileSize(8000 / kTwipsPerPixel, 8000 / kTwipsPerPixel);
} // namespace

HelpViewer::HelpViewer(AppState& state, Settings& settings, Dialogs& dialogs, const QString& topic,
                       QWidget* parent)
    : QDialog(parent), m_settings(settings), m_dialogs(dialogs),
      m_programFolder(state.programFolder),
      m_open([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(MiscTexts::helpCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    m_title = new QLabel(topic, this);
    m_title->setObjectName(QStringLiteral("lblHelpTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont(settings.text(SettingKey::TabFontname));
    titleFont.setPointSizeF(settings.fontSize());
    m_title->setFont(titleFont);
    fillBackground(*m_title, QColor(128, 0, 128), QColor(255, 255, 192));

    m_box = new QTextEdit(this);
    m_box->setObjectName(QStringLiteral("rtfBox"));
    m_box->setReadOnly(true);
    // Mouse tracking on the viewport delivers moves without a pressed button, which the filter
    // needs to switch the pointer over addresses.
    m_box->viewport()->setMouseTracking(true);
    m_box->viewport()->installEventFilter(this);

    fillBackground(*this, state.backColour);
    resize(kDesignedSize);
    // The stored position is in twips; dividing by kTwipsPerPixel gives screen pixels.
    move(settings.number(SettingKey::HelpWinLeft) / kTwipsPerPixel,
         settings.number(SettingKey::HelpWinTop) / kTwipsPerPixel);

    // The address must be known before loadHelpFile runs, because that method writes it into the
    // text.
    m_address = projectAddress(m_programFolder, QCoreApplication::applicationDirPath());
    loadHelpFile();
    // The whole-file topic keeps every section and only enlarges the window; any other topic is
    // cut, even when its marker is missing.
    if (topic.compare(HelpTopic::whole, Qt::CaseInsensitive) == 0)
        resize(kWholeFileSize);
    else
        cutToTopic(*m_box->document(), topic);
    removeMarkers(*m_box->document());
    m_box->moveCursor(QTextCursor::Start);
    // Taken after every cut and marker removal, so its character positions match the document
    // positions that cursorForPosition returns.
    m_plainText = m_box->document()->toPlainText();
    // Placed once for the opening size; from then on the title and the text
    // keep their proportions when the user resizes the window.
    placeControls();
    new ProportionalResize(this);
}

void HelpViewer::loadHelpFile()
{
    const QString path = helpFilePath(m_programFolder);
    QFile file(path);
    // An empty path and a failed open both end in the same stop message, shown over the window
    // that asked, with the box left empty.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_dialogs.message(parentWidget(), MiscTexts::helpMissing, MessageIcon::Stop);
        return;
    }
    if (!RtfReader::read(file.readAll(), *m_box->document(), path)) {
        // A failed read may leave part of a document behind, so the box is cleared before the
        // message.
        m_box->clear();
        m_dialogs.message(parentWidget(), MiscTexts::helpUnreadable, MessageIcon::Stop);
        return;
    }
    // The address is known only to the running program.
    replaceAll(*m_box->document(), kProjectAddressPlaceholder,
               m_address.isEmpty() ? QStringLiteral("README.md") : m_address);
}

void HelpViewer::placeControls()
{
    const int width = this->width() - 2 * kMargin;
    // Example: at 600 × 450 with a title hint of 20 pixels, the title is 26 high and 584 wide at
    // (8, 8), and the box starts at 40 and is 402 high.
    const int titleHeight = m_title->sizeHint().height() + 6;
    m_title->setGeometry(kMargin, kMargin, width, titleHeight);
    const int top = kMargin + titleHeight + 6;
    // The box height never drops below zero when the window is shorter than the title area.
    m_box->setGeometry(kMargin, top, width, std::max(0, height() - top - kMargin));
}

QString HelpViewer::linkAt(const QPoint& viewportPosition) const
{
    // Without an address, nothing counts as a link.
    if (m_address.isEmpty())
        return {};
    const int position = m_box->cursorForPosition(viewportPosition).position();
    // The caret position lies before or after the character under the pointer.
    for (int at : {position, position - 1}) {
        const QString word = wordAt(m_plainText, at);
        // The whole word is returned, so word characters joined to the address become part of the
        // link.
        if (word.contains(m_address))
            return word;
        // An address holding other characters than a word does (a hyphen
        // in a folder name) counts wherever the pointer is on it.
        for (qsizetype from = m_plainText.indexOf(m_address); from >= 0;
             from = m_plainText.indexOf(m_address, from + 1)) {
            if (at >= from && at < from + m_address.size())
                return m_address;
        }
    }
    return {};
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    // Only the viewport's moves and presses are handled; every other event goes on to QDialog.
    const bool byMouse = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress;
    if (byMouse && watched == m_box->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (linkAt(mouse->position().toPoint()).isEmpty())
                m_box->viewport()->setCursor(Qt::ArrowCursor);
            else
                m_box->viewport()->setCursor(Qt::PointingHandCursor);
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QString link =
                mouse->button() == Qt::LeftButton ? linkAt(mouse->position().toPoint()) : QString();
            if (!link.isEmpty()) {
                // The dialog is minimized before the address opens so it does not cover the
                // browser or viewer; returning true keeps the press from reaching the text box.
                showMinimized();
                m_open(QUrl(link));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HelpViewer::done(int result)
{
    // QDialog routes accept, reject and Escape through done, so every way of closing stores the
    // position, converted back to twips.
    m_settings.setNumber(SettingKey::HelpWinLeft, x() * kTwipsPerPixel);
    m_settings.setNumber(SettingKey::HelpWinTop, y() * kTwipsPerPixel);
    QDialog::done(result);
}

} // namespace torvio
