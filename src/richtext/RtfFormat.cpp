/*
 * Helpers for the default tab distance and for hidden runs, which the document holds as one object
 * character whose format carries the run's text.
 */
#include "richtext/RtfFormat.h"

#include <QTextDocument>

namespace torvio {

double tabStopDistance(const QTextDocument& document)
{
    const double distance = document.defaultTextOption().tabStopDistance();
    // The reader sets -1 for a file without \deftab, so any distance not above zero gives 80.
    return distance > 0 ? distance : 80.0;
}

QTextCharFormat hiddenTextFormat(QTextCharFormat format, const QString& text)
{
    format.setObjectType(kHiddenTextObject);
    format.setProperty(kHiddenTextProperty, text);
    return format;
}

bool isHiddenText(const QTextCharFormat& format)
{
    return format.objectType() == kHiddenTextObject;
}

QString hiddenText(const QTextCharFormat& format)
{
    return format.stringProperty(kHiddenTextProperty);
}

QString shownText(const QTextDocument& document)
{
    QString text = document.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

} // namespace torvio
