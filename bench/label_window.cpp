// The least a Qt Widgets program does to show a window: one label. The
// main window's start is timed against it (window_start.py).
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Torvio"));
    label.show();
    return app.exec();
}
