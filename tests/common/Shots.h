#pragma once

#include <QString>
#include <QWidget>

// Saves a picture of the widget to $TORVIO_SHOTS/<name>.png when that
// variable is set: the way to look at every window after a test run.
inline void saveShot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("TORVIO_SHOTS");
    if (!folder.isEmpty())
        widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
