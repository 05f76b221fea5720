// The least a program linking Qt Core does: print one line. cli_speed.py
// shows its time beside torvio-cli's, as the floor under every command.
#include <QString>

#include <cstdio>

int main()
{
    const QString line = QStringLiteral("Torvio");
    std::puts(qPrintable(line));
    return 0;
}
