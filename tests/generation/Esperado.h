#pragma once
// Small helpers for writing what a group's run is expected to give.
#include <QString>
#include <QStringList>
#include <string>

namespace vorda::test {

// An empty text field of width n as a court file holds it: n blanks between
// double quotes.
inline std::string Brancos(int n) { return '"' + std::string(n, ' ') + '"'; }

// The two letters of each listed file ("GE202201.BAS 1" gives "GE"), in the
// order of the list.
inline QStringList Siglas(const QStringList &lista) {
  QStringList siglas;
  for (const QString &l : lista) siglas << l.left(2);
  return siglas;
}

}  // namespace vorda::test
