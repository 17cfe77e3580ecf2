#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252, the code page of the accounting database's text, the court
// files, the INI files and the fixed-column code lists. Characters that the
// code page cannot hold become "?".
namespace vorda::text {
QString deCp1252(const QByteArray &bytes);
QString deCp1252(const char *bytes, qsizetype n);
// Decodes `n` bytes into `destino`, which has room for `n` characters.
void deCp1252(const char *bytes, qsizetype n, char16_t *destino);
QByteArray paraCp1252(const QString &text);
// The first character of `text` the code page cannot hold (a whole
// character, both halves of a surrogate pair), or an empty text when every
// character fits.
QString foraDoCp1252(QStringView text);
}  // namespace vorda::text
