// The main window's widgets as Qt makes and draws them, with fixed texts and
// nothing of the program: menus, the button row, the season row, five tabs,
// the table tab with its buttons, captions and an 18-club table, the status
// line. No season is read and nothing is computed. window_start.py times it
// beside the main window and the one-label window: what showing these
// widgets costs by itself.
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Eighteen club names, one for each table row index r.
const char* const kClubs[18] = {
    "FC Bayern München", "FC Schalke 04",  "SV Werder Bremen", "Bayer 04 Leverkusen",
    "Borussia Dortmund", "VfB Stuttgart",  "Hamburger SV",     "VfL Wolfsburg",
    "1. FSV Mainz 05",   "Eintracht Frankfurt", "TSG 1899 Hoffenheim", "Borussia Mönchengladbach",
    "1. FC Köln",        "SC Freiburg",    "Hannover 96",      "1. FC Nürnberg",
    "VfL Bochum",        "Hertha BSC"};

// Colours the widget's background; the palette's Window role is painted only when
// autoFillBackground is set.
void fill(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Builds a table of 18 rows and 26 columns: rank, previous rank, club and a marker, then points
// columns up to index 10, a "-" column at 11, and two blocks of seven columns at 12–18 and 19–25.
QTreeWidget* table()
{
    auto* view = new QTreeWidget;
    QStringList headers{"#", "-1", "Verein", "", "Sp", "gw", "ue", "vl", "Tore", "Diff", "Pkt", "-",
                        "Sp", "gw", "ue", "vl", "Tore", "Diff", "Pkt", "Sp", "gw", "ue", "vl", "Tore",
                        "Diff", "Pkt"};
    view->setHeaderLabels(headers);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    QFont bold = view->font();
    bold.setBold(true);
    for (int r = 0; r < 18; ++r) {
        auto* item = new QTreeWidgetItem(view);
        // Points fall by 3 per row from 70, so row 0 has 70 and row 17 has 19; the two later
        // blocks get half of that plus and minus 5, for row 0 40 and 30.
        const int points = 70 - 3 * r;
        // One made-up text for each of the 26 header columns, all derived from r.
        const QStringList cells{QString::number(r + 1), QStringLiteral("(%1)").arg(r + 1),
                                QString::fromUtf8(kClubs[r]), r % 5 == 2 ? "A" : "", "34",
                                QString::number(20 - r / 2), QString::number(8 + r % 4),
                                QString::number(4 + r / 2), QStringLiteral("%1:%2").arg(72 - r).arg(31 + r),
                                QString::number(41 - 4 * r), QString::number(points), "0",
                                "17", QString::number(12 - r / 3), QString::number(3 + r % 3),
                                QString::number(1 + r / 3), QStringLiteral("%1:%2").arg(39 - r).arg(13 + r),
                                QString::number(26 - 3 * r), QString::number(points / 2 + 5), "17",
                                QString::number(8 - r / 3), QString::number(6 - r % 3),
                                QString::number(3 + r / 3), QStringLiteral("%1:%2").arg(33 - r).arg(18 + r),
                                QString::number(15 - 2 * r), QString::number(points / 2 - 5)};
        for (int c = 0; c < cells.size(); ++c) {
            item->setText(c, cells[c]);
            // Columns 12 to 18 are drawn green, 19 to 25 red; columns before 12 keep the default
            // colour.
            if (c >= 12)
                item->setForeground(c, c < 19 ? QColor(0, 128, 0) : QColor(255, 0, 0));
            // Only column 10, the first points column, is bold.
            if (c == 10)
                item->setFont(c, bold);
            // Every column except the club name at index 2 is right-aligned.
            if (c != 2)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The columns are sized to their contents first, so the height set next is based on the filled
    // rows.
    for (int c = 0; c < view->columnCount(); ++c)
        view->resizeColumnToContents(c);
    // every row in sight, as in the main window
    view->setMinimumHeight(view->header()->sizeHint().height() + 18 * view->sizeHintForRow(0) +
                           2 * view->frameWidth() + 4);
    return view;
}

// The first tab's page, from top to bottom: a row of three arrow buttons and two bold buttons, a
// row of coloured captions, the table, and a stretch that takes the remaining height.
QWidget* tableTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    for (Qt::ArrowType arrow : {Qt::LeftArrow, Qt::DownArrow, Qt::RightArrow}) {
        auto* b = new QToolButton;
        b->setArrowType(arrow);
        buttons->addWidget(b);
    }
    for (const char* text : {"Bester Sturm", "Beste Abwehr"}) {
        auto* b = new QPushButton(QString::fromUtf8(text));
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    auto* captions = new QHBoxLayout;
    const std::pair<const char*, QColor> groups[] = {{"Aktuelle Tabelle", QColor(255, 255, 224)},
                                                     {"Heimspiele", QColor(192, 255, 192)},
                                                     {"Auswärtsspiele", QColor(255, 192, 192)}};
    // A fixed 240-pixel gap moves the captions to the right of the row's start.
    captions->addSpacing(240);
    // Each caption gets its own background colour through fill.
    for (const auto& [text, colour] : groups) {
        auto* label = new QLabel(QString::fromUtf8(text));
        fill(*label, colour);
        captions->addWidget(label);
    }
    captions->addStretch();
    layout->addLayout(captions);
    layout->addWidget(table());
    layout->addStretch();
    return page;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    // Six menus, each holding one placeholder action.
    for (const char* menu : {"&Datei", "&Ergebnisse", "&Statistiken", "Einstellu&ngen", "&Hilfe", "&Info"})
        window.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("Eintrag"));
    // A layout built with a parent widget installs itself on it; the button row, the season bar
    // and the tabs are stacked from top to bottom.
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* row = new QHBoxLayout;
    for (const char* text : {"Saisondatei laden", "Saisondatei bearbeiten", "Ergebnis- Eingabe", "Spieltage",
                             "Mannschaft", "Kreuztabelle", "Spielplan", "Saison- Statistiken",
                             "Gesamt- Statistiken", "Saison- Info", "Einstellen", "Beenden"})
        row->addWidget(new QPushButton(QString::fromUtf8(text)));
    layout->addLayout(row);
    auto* season = new QHBoxLayout;
    auto* previous = new QToolButton;
    previous->setArrowType(Qt::LeftArrow);
    auto* caption = new QLabel(QStringLiteral("Saison 2009.10"));
    QFont big = caption->font();
    big.setBold(true);
    // The season caption is bold and 1.4 times the default point size.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    caption->setFont(big);
    auto* next = new QToolButton;
    next->setArrowType(Qt::RightArrow);
    season->addWidget(previous);
    season->addWidget(caption);
    season->addWidget(next);
    season->addStretch();
    layout->addLayout(season);
    auto* tabs = new QTabWidget;
    tabs->addTab(tableTab(), QStringLiteral("Aktuelle Tabelle"));
    for (const char* title : {"Heim-Tabelle", "Auswärts-Tabelle", "Formkurven", "Spieltags-Plan"})
        tabs->addTab(new QWidget, QString::fromUtf8(title));
    layout->addWidget(tabs);
    // Green background behind the whole central area.
    fill(*central, QColor(0, 128, 0));
    window.setCentralWidget(central);
    // Stretch factor 1 lets the status label take the free width of the status bar.
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Stand")), 1);
    // A fixed size gives every run the same window geometry, so the start times compare.
    window.setFixedSize(1273, 616);
    window.show();
    // The event loop runs until the window is closed, and its exit code is returned.
    return app.exec();
}
