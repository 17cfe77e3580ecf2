#include "generation/funcoes_tce.h"

#include "platform/text/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int kMaxDecimais = 18;

// The plain letter of an accented one, or the character itself.
QChar SemAcento(QChar c) {
  switch (c.unicode()) {
    case u'á': case u'â': case u'ã': case u'à': case u'ä': case u'å': return u'a';
    case u'Á': case u'Â': case u'Ã': case u'À': case u'Ä': case u'Å': return u'A';
    case u'é': case u'ê': case u'è': case u'ë': return u'e';
    case u'É': case u'Ê': case u'È': case u'Ë': return u'E';
    case u'í': case u'î': case u'ì': case u'ï': return u'i';
    case u'Í': case u'Î': case u'Ì': case u'Ï': return u'I';
    case u'ó': case u'ô': case u'õ': case u'ò': case u'ö': return u'o';
    case u'Ó': case u'Ô': case u'Õ': case u'Ò': case u'Ö': return u'O';
    case u'ú': case u'û': case u'ù': case u'ü': return u'u';
    case u'Ú': case u'Û': case u'Ù': case u'Ü': return u'U';
    case u'ç': return u'c';
    case u'Ç': return u'C';
    case u'ñ': return u'n';
    case u'Ñ': return u'N';
    case u'ý': case u'ÿ': return u'y';
    case u'Ý': return u'Y';
    default: return c;
  }
}

bool Permitido(QChar c) {
  const char16_t u = c.unicode();
  if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')) return true;
  return std::u16string_view(u" $%&()-./@\\_").find(u) != std::u16string_view::npos;
}

// Upper-cases a to z only.
QString MaiusculasAscii(QString texto) {
  for (QChar &c : texto)
    if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return texto;
}

// The cleaning step shared by CampoTexto and LimpaTexto: the characters of
// `emBranco` become a blank and every "-" is removed.
QString Limpa(const QString &texto, std::u16string_view emBranco) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto) {
    if (c == u'-') continue;
    r += emBranco.find(c.unicode()) != std::u16string_view::npos ? QChar(u' ') : c;
  }
  return r;
}

// Trims blanks and control characters at both ends.
QString Apara(const QString &texto) {
  qsizetype inicio = 0, fim = texto.size();
  while (inicio < fim && texto[inicio].unicode() <= u' ') ++inicio;
  while (fim > inicio && texto[fim - 1].unicode() <= u' ') --fim;
  return texto.mid(inicio, fim - inicio);
}

QString Repete(QChar c, int n) { return QString(std::max(n, 0), c); }

// The first `largura` characters of `texto`, padded with `c` to `largura`
// on the left or on the right.
QString CortaCompleta(const QString &texto, int largura, QChar c, bool aEsquerda) {
  const QString cortado = texto.left(std::max(largura, 0));
  const QString enchimento = Repete(c, largura - int(cortado.size()));
  return aEsquerda ? enchimento + cortado : cortado + enchimento;
}


// --- dates ---

const QDate &DiaZero() {
  static const QDate dia(1899, 12, 30);
  return dia;
}

// Day 0 is the zero date, returned as a null date like an empty column.
QDate DeData(const QDate &data) { return data == DiaZero() ? QDate() : data; }

QDate DeDiaSerial(double dia) {
  // Beyond a million years the count is no date at all.
  if (!std::isfinite(dia) || dia == 0.0 || std::fabs(dia) > 4e8) return {};
  return DiaZero().addDays(qint64(std::trunc(dia)));
}

QDate DeVariant(const QVariant &valor) {
  if (!valor.isValid() || valor.isNull()) return {};
  switch (valor.typeId()) {
    case QMetaType::QDate: return DeData(valor.toDate());
    case QMetaType::QDateTime: return DeData(valor.toDateTime().date());
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return DeDiaSerial(valor.toDouble());
    default: return DeData(valor.toDate());
  }
}

QString Numero(qint64 n, int digitos) { return QStringLiteral("%1").arg(n, digitos, 10, QLatin1Char('0')); }

QString AAAAMMDD(const QDate &d) {
  if (!d.isValid()) return QStringLiteral("0");
  return Numero(d.year(), 4) + Numero(d.month(), 2) + Numero(d.day(), 2);
}

QString AAAAMM(const QDate &d) {
  if (!d.isValid()) return QStringLiteral("0");
  return Numero(d.year(), 4) + Numero(d.month(), 2);
}

QString AA(const QDate &d) {
  if (!d.isValid()) return QStringLiteral("0");
  return Numero(std::abs(d.year()) % 100, 2);
}

}  // namespace

QString RemoveAcentos(const QString &texto) {
  QString r = texto;
  for (QChar &c : r) c = SemAcento(c);
  return r;
}

QString CaracteresPermitidos(const QString &texto) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto)
    if (Permitido(c)) r += c;
  return r;
}

QString CampoTexto(const QString &texto, int largura) {
  QString t = Limpa(texto, u"'\"\\\r");
  t = RemoveAcentos(MaiusculasAscii(RemoveAcentos(t)));
  t = CaracteresPermitidos(t);
  const QChar aspas(u'"');
  if (std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c == u' '; }))
    return aspas + Repete(u' ', largura) + aspas;
  return aspas + t.left(std::max(largura, 0)) + aspas;
}

QString LimpaTexto(const QString &texto) {
  return Apara(MaiusculasAscii(RemoveAcentos(Limpa(texto, u"'\"\\/\r"))));
}

QString ZerosEsquerdaLimpo(int largura, const QString &texto) {
  return CortaCompleta(LimpaTexto(texto), largura, u'0', true);
}

QString ZerosEsquerdaCorta(int largura, const QString &texto) {
  return CortaCompleta(Apara(texto), largura, u'0', true);
}

QString ZerosDireita(int largura, const QString &texto) { return CortaCompleta(texto, largura, u'0', false); }

QString EspacosDireita(int largura, const QString &texto) { return CortaCompleta(texto, largura, u' ', false); }

QString CompletaZeros(const QString &texto, int largura) {
  return Repete(u'0', largura - int(texto.size())) + texto;
}

QString ZerosSemPontos(const QString &texto, int largura) {
  QString t = texto;
  t.remove(u'.').remove(u' ');
  return CompletaZeros(t, largura);
}

QString SomenteDigitos(const QString &texto) {
  QString r;
  for (QChar c : texto)
    if (c.unicode() >= u'0' && c.unicode() <= u'9') r += c;
  return r;
}

QString FormataValor(double valor, int decimais) {
  if (!std::isfinite(valor)) throw std::invalid_argument("FormataValor: value is not a finite number");
  decimais = std::clamp(decimais, 0, kMaxDecimais);
  std::string d = vorda::text::DigitosEscalados(valor, decimais);
  const bool negativo = valor < 0 && d != "0";
  if (d.size() < size_t(decimais) + 1) d.insert(0, size_t(decimais) + 1 - d.size(), '0');
  if (decimais > 0) d.insert(d.size() - size_t(decimais), 1, '.');
  if (negativo) d.insert(0, 1, '-');
  return QString::fromLatin1(d.data(), qsizetype(d.size()));
}

QString DataAAAAMMDD(const QDate &data) { return AAAAMMDD(DeData(data)); }
QString DataAAAAMMDD(double diaSerial) { return AAAAMMDD(DeDiaSerial(diaSerial)); }
QString DataAAAAMMDD(const QVariant &valor) { return AAAAMMDD(DeVariant(valor)); }
QString DataAAAAMM(const QDate &data) { return AAAAMM(DeData(data)); }
QString DataAAAAMM(double diaSerial) { return AAAAMM(DeDiaSerial(diaSerial)); }
QString DataAAAAMM(const QVariant &valor) { return AAAAMM(DeVariant(valor)); }
QString DataAA(const QDate &data) { return AA(DeData(data)); }
QString DataAA(double diaSerial) { return AA(DeDiaSerial(diaSerial)); }
QString DataAA(const QVariant &valor) { return AA(DeVariant(valor)); }
