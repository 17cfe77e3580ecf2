/*
 * Google Test PrintTo overloads for Qt's string, byte array, list, date and variant types, so a
 * failed comparison of them prints readable values on both sides; the variant printer also writes
 * out the database layer's exact time types in full.
 */
#pragma once
// Printers so that failing comparisons of Qt values show both sides.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

#include "platform/db/ValorExato.h"

// The overloads sit in Qt's namespace, where Google Test finds them by argument-dependent lookup.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray &b, std::ostream *os) { *os << '"' << b.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) {
  *os << '[';
  for (int i = 0; i < l.size(); ++i) *os << (i ? ", " : "") << '"' << l[i].toStdString() << '"';
  *os << ']';
}
inline void PrintTo(const QDate &d, std::ostream *os) { *os << d.toString(Qt::ISODate).toStdString(); }
inline void PrintTo(const QVariant &v, std::ostream *os) {
  QString texto = v.toString();
  // The exact times show their ten-thousandths of a second.
  if (v.typeId() == qMetaTypeId<vorda::db::HoraExata>() || v.typeId() == qMetaTypeId<vorda::db::DataHoraExata>()) {
    const bool soHora = v.typeId() == qMetaTypeId<vorda::db::HoraExata>();
    const quint32 f =
        soHora ? v.value<vorda::db::HoraExata>().fracoes : v.value<vorda::db::DataHoraExata>().hora.fracoes;
    // The fractions count ten-thousandths of a second since midnight: 452960789 gives 12, then 754
    // % 60 = 34, then 45296 % 60 = 56, then 0789, so 12:34:56.0789.
    texto = QStringLiteral("%1:%2:%3.%4")
                .arg(f / 36000000, 2, 10, QLatin1Char('0'))
                .arg(f / 600000 % 60, 2, 10, QLatin1Char('0'))
                .arg(f / 10000 % 60, 2, 10, QLatin1Char('0'))
                .arg(f % 10000, 4, 10, QLatin1Char('0'));
    if (!soHora) texto.prepend(v.value<vorda::db::DataHoraExata>().data.toString(Qt::ISODate) + QLatin1Char(' '));
  }
  *os << "QVariant(" << v.typeName() << ", " << texto.toStdString() << ')';
}
QT_END_NAMESPACE
