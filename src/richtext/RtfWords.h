#pragma once

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>

#include <optional>

namespace torvio {

// The vocabulary of RTF that the reader looks words up in.

// Destinations whose text is no part of the document (style sheets,
// pictures, headers, document info …).
bool isDestinationToSkip(const QByteArray& word);

// A character that a word processor names by a control word of its own
// (\emdash, \bullet …); null for other words.
QChar namedCharacter(const QByteArray& word);

// A byte of a symbol font (list bullets above all) as the Unicode character
// that looks like it; other bytes as Windows-1252.
QString symbolCharacter(quint8 byte);

// The underline a control word switches on (\ul, \uldb, \ulwave …).
std::optional<QTextCharFormat::UnderlineStyle> underlineOf(const QByteArray& word);

// The alignment of a paragraph word (\ql, \qc, \qr, \qj).
std::optional<Qt::Alignment> alignmentOf(const QByteArray& word);

} // namespace torvio
