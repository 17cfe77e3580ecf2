#pragma once
// Values kept exactly as the engine keeps them, so that a value read and
// sent back in a where clause finds its row: a NUMERIC or DECIMAL as its
// scaled integer, a TIME or TIMESTAMP with the engine's ten-thousandths of
// a second. A QVariant holding one converts to double, QTime or QDateTime
// (registered converters), so code that only reads the value needs nothing
// special.
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QTime>

namespace vorda::db {

struct Escalado {
  qint64 valor = 0;  // the number times 10^escala
  int escala = 0;
  double toDouble() const;
  // "-1234.5600": exact, with `escala` decimals.
  QString texto() const;
  // The same number with `escala` decimals (rounded half away from zero
  // when it has fewer); false when it does not fit 64 bits.
  bool comEscala(int escala, Escalado &saida) const;
  // A number written in digits ("-12.345.678,5678" in the Brazilian form,
  // or "12345678.5678"), read straight into `escala` decimals, rounded half
  // away from zero on the digits written. Answers Invalido when the text is
  // not such a number (an exponent, letters) and ForaDaFaixa when it does
  // not fit 64 bits at that scale.
  enum class Leitura { Lido, Invalido, ForaDaFaixa };
  static Leitura deTexto(QStringView texto, int escala, Escalado &saida);
  // A number as files and the C locale write it: a sign, digits with an
  // optional decimal point, an optional exponent ("-1234.5678", "1.5E+3"),
  // nothing else (no blanks, no thousands). Read straight into `escala`
  // decimals, rounded half away from zero on the digits written, with the
  // answers of deTexto.
  static Leitura deTextoC(QStringView texto, int escala, Escalado &saida);
  // -1, 0 or 1: the numbers compared exactly, whatever their scales.
  static int compara(const Escalado &a, const Escalado &b);
  friend bool operator==(const Escalado &a, const Escalado &b) { return compara(a, b) == 0; }
  friend bool operator!=(const Escalado &a, const Escalado &b) { return !(a == b); }
};

struct HoraExata {
  quint32 fracoes = 0;  // ten-thousandths of a second since midnight
  QTime toQTime() const;
  static HoraExata de(const QTime &t);
  friend bool operator==(const HoraExata &a, const HoraExata &b) { return a.fracoes == b.fracoes; }
  friend bool operator!=(const HoraExata &a, const HoraExata &b) { return !(a == b); }
};

struct DataHoraExata {
  QDate data;
  HoraExata hora;
  QDateTime toQDateTime() const;
  static DataHoraExata de(const QDateTime &dt);
  friend bool operator==(const DataHoraExata &a, const DataHoraExata &b) {
    return a.data == b.data && a.hora == b.hora;
  }
  friend bool operator!=(const DataHoraExata &a, const DataHoraExata &b) { return !(a == b); }
};

// Registers the three types and their converters (safe to call often).
void registraValoresExatos();

// The value as the rest of the program reads it: double, QTime, QDateTime
// for the exact types, anything else unchanged.
QVariant valorPublico(const QVariant &v);

}  // namespace vorda::db

Q_DECLARE_METATYPE(vorda::db::Escalado)
Q_DECLARE_METATYPE(vorda::db::HoraExata)
Q_DECLARE_METATYPE(vorda::db::DataHoraExata)
