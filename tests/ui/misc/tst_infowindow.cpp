/*
 * Checks the window that shows the program's name, version, notice and an address: its texts and
 * colours, that any key or click closes it without opening anything, and that the address label
 * lights up under the mouse and hands its address to the opener on a click. Each test builds its
 * own Harness, whose open() sets the back colour and program folder before the window is
 * constructed, so the window reads them at creation. The round program icon is checked on its own,
 * without a window.
 */
#include "common/Shots.h"
#include "common/UiContext.h"
#include "ui/misc/InfoWindow.h"
#include "ui/misc/MiscTexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace torvio;

namespace {

// Fixture on top of UiContext that owns the window under test and keeps every address the window
// asks to open, instead of launching anything.
struct Harness : UiContext
{
    std::unique_ptr<InfoWindow> window;
    // Addresses handed to the opener, in order; an empty list proves a close opened nothing.
    QList<QUrl> opened;

    InfoWindow& open()
    {
        // Set before make_unique so the constructor sees this colour; every background check in
        // these tests compares against it.
        state.windowBackColour = QColor(0, 128, 0);
        state.programFolder = QStringLiteral(TORVIO_DATA); // beside it the German README
        window = std::make_unique<InfoWindow>(state, *settings);
        // Replaces the real opener, so a click on the address only appends to opened.
        window->setAddressOpener([this](const QUrl& url) { opened << url; });
        window->show();
        return *window;
    }
    // Finds a label by object name among all descendants of the window; a wrong name gives null
    // and the dereference in the test fails.
    QLabel* label(const char* name) const
    {
        return window->findChild<QLabel*>(QLatin1String(name));
    }
};

} // namespace

class TestInfoWindow : public QObject
{
    Q_OBJECT
private slots:
    void showsNameVersionNoticeAndAddress()
    {
        Harness h;
        InfoWindow& w = h.open();
        saveShot(w, QStringLiteral("info-window"));
        QCOMPARE(h.label("lblProductName")->text(), QStringLiteral("Torvio"));
        QCOMPARE(h.label("lblVersion")->text(), QStringLiteral("Version " TORVIO_VERSION));
        // Any no-break spaces in the shown notice are turned into plain spaces, so the text must
        // match MiscTexts::notice apart from them.
        QCOMPARE(h.label("lblNotice")->text().replace(QChar(0xA0), QLatin1Char(' ')),
                 MiscTexts::notice);
        QCOMPARE(w.frame()->title(), MiscTexts::infoFrame);
        QCOMPARE(w.okButton()->text(), MiscTexts::ok);
        // a real address: the German README that comes with the program
        QVERIFY(w.address().startsWith(QStringLiteral("file:///")));
        QVERIFY(w.address().endsWith(QStringLiteral("/README.de.md")));
        // The address must name a file that exists, so it points into the program folder set in
        // open().
        QVERIFY(QFileInfo::exists(QUrl(w.address()).toLocalFile()));
        // Zero-width spaces are removed first, so the label may insert them anywhere but must
        // otherwise show exactly the address.
        QCOMPARE(w.addressLabel()->text().remove(QChar(0x200B)), w.address());
        // every label yellow on the window back colour when TabFontColor is unset
        for (QLabel* label : w.frame()->findChildren<QLabel*>()) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
            QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 128, 0));
        }
        QCOMPARE(w.frame()->palette().color(QPalette::Window), QColor(0, 128, 0));
    }

    void labelsTakeTheStoredCaptionColour()
    {
        Harness h;
        // Colours pack as red + 256*green + 65536*blue (as the settings test spells out), so 255
        // gives pure red for the captions.
        h.settings->setNumber(SettingKey::TabFontColor, 255);
        h.open();
        QCOMPARE(h.label("lblVersion")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }

    // Rows marked onButton send the key to the OK button rather than the window, so both targets
    // must close it.
    void anyKeyCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onButton");
        QTest::newRow("letter") << int(Qt::Key_A) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("F5") << int(Qt::Key_F5) << true;
        QTest::newRow("Tab on the button") << int(Qt::Key_Tab) << true;
        QTest::newRow("Space on the button") << int(Qt::Key_Space) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    }
    void anyKeyCloses()
    {
        QFETCH(int, key);
        QFETCH(bool, onButton);
        Harness h;
        InfoWindow& w = h.open();
        QTest::keyClick(onButton ? static_cast<QWidget*>(w.okButton()) : &w, Qt::Key(key));
        QVERIFY(!w.isVisible());
        // A key that closes the window must never open the address.
        QVERIFY(h.opened.isEmpty());
    }

    void clicksClose_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("window") << QStringLiteral("window");
        QTest::newRow("frame") << QStringLiteral("frame");
        QTest::newRow("a label") << QStringLiteral("label");
        QTest::newRow("OK") << QStringLiteral("ok");
    }
    void clicksClose()
    {
        QFETCH(QString, where);
        Harness h;
        InfoWindow& w = h.open();
        // Targets are a window corner, a point 4 px inside the frame's bottom-right, the version
        // label and OK; each click must close without opening.
        if (where == QLatin1String("window"))
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(3, 3));
        else if (where == QLatin1String("frame"))
            QTest::mouseClick(w.frame(), Qt::LeftButton, {},
                              QPoint(w.frame()->width() - 4, w.frame()->height() - 4));
        else if (where == QLatin1String("label"))
            QTest::mouseClick(h.label("lblVersion"), Qt::LeftButton);
        else
            QTest::mouseClick(w.okButton(), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(h.opened.isEmpty());
    }

    void theAddressLightsUpAndOpens()
    {
        Harness h;
        InfoWindow& w = h.open();
        QTest::mouseMove(w.addressLabel(), QPoint(5, 5));
        QCOMPARE(w.addressLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(w.addressLabel()->cursor().shape(), Qt::PointingHandCursor);
        saveShot(w, QStringLiteral("info-window-hover"));
        // Moving to the frame's right edge leaves the address label, so its hover colour must give
        // way to the resting one.
        QTest::mouseMove(w.frame(), QPoint(w.frame()->width() - 4, 20));
        QCOMPARE(w.addressLabel()->palette().color(QPalette::WindowText), QColor(255, 255, 192));
        QTest::mouseClick(w.addressLabel(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!w.isVisible());
        // Exactly one request, for the window's own address, and the window is closed by the same
        // click.
        QCOMPARE(h.opened, QList<QUrl>{QUrl(w.address())});
    }

    void iconIsDrawn()
    {
        // programIcon is static and needs no window; 32,32 is the middle of the 64 px image.
        const QImage icon = InfoWindow::programIcon(64).toImage();
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(icon.pixelColor(32, 32), QColor(Qt::black)); // the centre patch
        // A transparent corner shows the icon is round, not a filled square.
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);           // round
    }
};

QTEST_MAIN(TestInfoWindow)
#include "tst_infowindow.moc"
