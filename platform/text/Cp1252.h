#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252, the code page of the accounting database's text, the court
// files, the INI files and the fixed-column code lists. Characters that the
// code page cannot hold become "?".
namespace vorda::text {
QString deCp1252(const QByteArray &bytes);
QByteArray paraCp1252(const QString &text);
}
