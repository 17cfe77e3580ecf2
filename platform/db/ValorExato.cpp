#include "platform/db/ValorExato.h"

#include <QVariant>
#include <cmath>
#include <mutex>

namespace vorda::db {

namespace {
qint64 potencia(int n) {
  qint64 r = 1;
  while (n-- > 0) r *= 10;
  return r;
}

// The magnitude of a number read digit by digit, in 128 bits: once it passes
// 64 bits it is out of range whatever follows, and stops growing.
struct Magnitude {
  static constexpr unsigned __int128 kTeto = (unsigned __int128)1 << 64;
  unsigned __int128 m = 0;
  void acrescenta(QChar digito) {
    if (m < kTeto) m = m * 10 + unsigned(digito.unicode() - '0');
  }
  // The signed value, unless it does not fit 64 bits.
  Escalado::Leitura fecha(bool negativo, int escala, Escalado &saida) const {
    const unsigned __int128 limite = negativo ? (unsigned __int128)1 << 63 : ((unsigned __int128)1 << 63) - 1;
    if (m > limite) return Escalado::Leitura::ForaDaFaixa;
    saida.escala = escala;
    saida.valor = negativo ? qint64(-(__int128)m) : qint64(m);
    return Escalado::Leitura::Lido;
  }
};

bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
}  // namespace

double Escalado::toDouble() const {
  // The double nearest the decimal value. While the digits and the power of
  // ten are both exact as doubles, one division rounds once and gives it;
  // beyond that, through the text.
  constexpr qint64 kExato = qint64(1) << 53;
  if (escala >= 0 && escala <= 18 && valor > -kExato && valor < kExato) return double(valor) / double(potencia(escala));
  return texto().toDouble();
}

QString Escalado::texto() const {
  const bool negativo = valor < 0;
  // The magnitude as unsigned: the smallest integer has no positive twin.
  const quint64 m = negativo ? quint64(0) - quint64(valor) : quint64(valor);
  QString digitos = QString::number(m);
  if (escala > 0) {
    while (digitos.size() <= escala) digitos.prepend(QLatin1Char('0'));
    digitos.insert(digitos.size() - escala, QLatin1Char('.'));
  }
  return negativo ? QLatin1Char('-') + digitos : digitos;
}

bool Escalado::comEscala(int nova, Escalado &saida) const {
  if (nova < 0 || nova > 18) return false;
  saida.escala = nova;
  if (nova >= escala) {
    const qint64 f = potencia(nova - escala);
    qint64 r;
    if (__builtin_mul_overflow(valor, f, &r)) return false;
    saida.valor = r;
    return true;
  }
  const qint64 f = potencia(escala - nova);
  qint64 q = valor / f;
  const qint64 resto = valor % f;
  if (resto != 0 && (resto < 0 ? -resto : resto) * 2 >= f) q += valor < 0 ? -1 : 1;
  saida.valor = q;
  return true;
}

Escalado::Leitura Escalado::deTexto(QStringView texto, int escala, Escalado &saida) {
  texto = texto.trimmed();
  if (escala < 0 || escala > 18) return Leitura::Invalido;
  bool negativo = false;
  if (!texto.isEmpty() && (texto[0] == QLatin1Char('-') || texto[0] == QLatin1Char('+'))) {
    negativo = texto[0] == QLatin1Char('-');
    texto = texto.mid(1);
  }
  // The Brazilian form: a decimal comma, thousands (if any) in groups of
  // three after dots; otherwise the C form with a decimal point.
  QString inteiros, decimais;
  const qsizetype virgula = texto.indexOf(QLatin1Char(','));
  const auto soDigitos = [](QStringView t) {
    for (QChar c : t)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
  };
  if (virgula >= 0 || texto.count(QLatin1Char('.')) > 1) {
    const QStringView parteInteira = virgula >= 0 ? texto.left(virgula) : texto;
    const QStringView parteDecimal = virgula >= 0 ? texto.mid(virgula + 1) : QStringView();
    const auto grupos = parteInteira.split(QLatin1Char('.'));
    for (qsizetype g = 0; g < grupos.size(); ++g) {
      const QStringView x = grupos[g];
      if (!soDigitos(x) || (x.isEmpty() && grupos.size() > 1)) return Leitura::Invalido;
      if (grupos.size() > 1 && (g == 0 ? x.size() > 3 : x.size() != 3)) return Leitura::Invalido;
      inteiros += x;
    }
    if (!soDigitos(parteDecimal)) return Leitura::Invalido;
    decimais = parteDecimal.toString();
  } else {
    const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
    const QStringView parteInteira = ponto >= 0 ? texto.left(ponto) : texto;
    const QStringView parteDecimal = ponto >= 0 ? texto.mid(ponto + 1) : QStringView();
    // "1.234" is a thousand and more in the Brazilian form.
    if (ponto >= 0 && parteDecimal.size() == 3 && !parteInteira.isEmpty() && parteInteira.size() <= 3 &&
        parteInteira[0] != QLatin1Char('0') && soDigitos(parteInteira) && soDigitos(parteDecimal)) {
      inteiros = parteInteira.toString() + parteDecimal.toString();
    } else {
      if (!soDigitos(parteInteira) || !soDigitos(parteDecimal)) return Leitura::Invalido;
      inteiros = parteInteira.toString();
      decimais = parteDecimal.toString();
    }
  }
  if (inteiros.isEmpty() && decimais.isEmpty()) return Leitura::Invalido;
  Magnitude m;
  for (QChar c : inteiros) m.acrescenta(c);
  for (int i = 0; i < escala; ++i) m.acrescenta(i < decimais.size() ? decimais[i] : QLatin1Char('0'));
  if (decimais.size() > escala && decimais[escala] >= QLatin1Char('5')) m.m += 1;
  return m.fecha(negativo, escala, saida);
}

Escalado::Leitura Escalado::deTextoC(QStringView texto, int escala, Escalado &saida) {
  if (escala < 0 || escala > 18) return Leitura::Invalido;
  qsizetype i = 0;
  const qsizetype n = texto.size();
  bool negativo = false;
  if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+')))
    negativo = texto[i++] == QLatin1Char('-');
  // The digits written, with the point taken out, and how many followed it.
  QString digitos;
  qsizetype decimais = 0;
  while (i < n && ehDigito(texto[i])) digitos += texto[i++];
  if (i < n && texto[i] == QLatin1Char('.')) {
    ++i;
    while (i < n && ehDigito(texto[i])) {
      digitos += texto[i++];
      ++decimais;
    }
  }
  if (digitos.isEmpty()) return Leitura::Invalido;
  // The exponent stops growing far beyond any number of 64 bits.
  qint64 expoente = 0;
  if (i < n && (texto[i] == QLatin1Char('e') || texto[i] == QLatin1Char('E'))) {
    ++i;
    bool expoenteNegativo = false;
    if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+')))
      expoenteNegativo = texto[i++] == QLatin1Char('-');
    const qsizetype inicio = i;
    for (; i < n && ehDigito(texto[i]); ++i)
      if (expoente < 1000000) expoente = expoente * 10 + (texto[i].unicode() - '0');
    if (i == inicio) return Leitura::Invalido;
    if (expoenteNegativo) expoente = -expoente;
  }
  if (i != n) return Leitura::Invalido;
  // The number is digitos * 10^(expoente - decimais); wanted, it times
  // 10^escala: the digits followed by `zeros` zeros, or without their last
  // -zeros, the first of those rounding.
  const qint64 zeros = expoente - decimais + escala;
  const qint64 mantidos = zeros >= 0 ? digitos.size() : digitos.size() + zeros;
  Magnitude m;
  for (qint64 j = 0; j < mantidos; ++j) m.acrescenta(digitos[j]);
  for (qint64 z = 0; z < zeros && m.m != 0 && m.m < Magnitude::kTeto; ++z) m.m *= 10;
  if (mantidos >= 0 && mantidos < digitos.size() && digitos[mantidos] >= QLatin1Char('5')) m.m += 1;
  return m.fecha(negativo, escala, saida);
}

int Escalado::compara(const Escalado &a, const Escalado &b) {
  const auto sinal = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  if (a.escala == b.escala) return sinal(a.valor, b.valor);
  // Both at the finer scale, in 128 bits: 2^63 * 10^19 still fits.
  const int e = qMax(a.escala, b.escala);
  const int da = e - a.escala, db = e - b.escala;
  if (da <= 19 && db <= 19) {
    const auto escala = [](qint64 v, int d) {
      __int128 r = v;
      while (d-- > 0) r *= 10;
      return r;
    };
    return sinal(escala(a.valor, da), escala(b.valor, db));
  }
  // Scales further apart than any column's.
  return sinal(static_cast<long double>(a.valor) / std::pow(10.0L, a.escala),
               static_cast<long double>(b.valor) / std::pow(10.0L, b.escala));
}

QTime HoraExata::toQTime() const { return QTime::fromMSecsSinceStartOfDay(int(fracoes / 10)); }

HoraExata HoraExata::de(const QTime &t) { return HoraExata{quint32(t.msecsSinceStartOfDay()) * 10}; }

QDateTime DataHoraExata::toQDateTime() const { return QDateTime(data, hora.toQTime()); }

DataHoraExata DataHoraExata::de(const QDateTime &dt) { return DataHoraExata{dt.date(), HoraExata::de(dt.time())}; }

void registraValoresExatos() {
  static std::once_flag feito;
  std::call_once(feito, [] {
    QMetaType::registerConverter<Escalado, double>(&Escalado::toDouble);
    QMetaType::registerConverter<Escalado, QString>(&Escalado::texto);
    QMetaType::registerConverter<HoraExata, QTime>(&HoraExata::toQTime);
    QMetaType::registerConverter<DataHoraExata, QDateTime>(&DataHoraExata::toQDateTime);
    QMetaType::registerConverter<DataHoraExata, QDate>([](const DataHoraExata &d) { return d.data; });
  });
}

QVariant valorPublico(const QVariant &v) {
  const int t = v.typeId();
  if (t == qMetaTypeId<Escalado>()) return v.value<Escalado>().toDouble();
  if (t == qMetaTypeId<HoraExata>()) return v.value<HoraExata>().toQTime();
  if (t == qMetaTypeId<DataHoraExata>()) return v.value<DataHoraExata>().toQDateTime();
  return v;
}

}  // namespace vorda::db
