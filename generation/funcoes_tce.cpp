#include "generation/funcoes_tce.h"

#include "core/funcoes.h"
#include "platform/text/Decimal.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int kMaxDecimais = 18;

// The plain letter of an accented one, or the character itself. One row per
// letter: the formatter leaves the table alone.
// clang-format off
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
// clang-format on

bool Permitido(char16_t u) {
  if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')) return true;
  return std::u16string_view(u" $%&()-./@\\_").find(u) != std::u16string_view::npos;
}

// Upper-cases a to z only.
char16_t MaiusculaAscii(char16_t u) { return (u >= u'a' && u <= u'z') ? char16_t(u - (u'a' - u'A')) : u; }

// The cleaning shared by CampoTexto and LimpaTexto, for one character: the
// characters of `emBranco` become a blank, accents are mapped and a to z
// upper-cased. A "-" is removed: the result is 0.
char16_t Limpa(char16_t u, std::u16string_view emBranco) {
  if (u == u'-') return 0;
  if (emBranco.find(u) != std::u16string_view::npos) return u' ';
  return MaiusculaAscii(SemAcento(QChar(u)).unicode());
}

// A character as a text field keeps it (0: dropped), for the first 256
// characters; every other one is dropped (none is in the allowed set).
struct TabelaCampo {
  std::array<char16_t, 256> saida{};
  TabelaCampo() {
    for (char16_t u = 0; u < 256; ++u) {
      const char16_t l = Limpa(u, u"'\"\\\r");
      saida[u] = l && Permitido(l) ? l : 0;
    }
  }
};

// A character as LimpaTexto keeps it (kRemovido: removed), for the first 256.
// Every control character becomes a blank, the line feed and the tab as the
// carriage return: a court line never holds a line break of a stored code.
constexpr char16_t kRemovido = 0xFFFF;
struct TabelaLimpa {
  std::array<char16_t, 256> saida{};
  TabelaLimpa() {
    for (char16_t u = 0; u < 256; ++u) saida[u] = u == u'-' ? kRemovido : u < u' ' ? u' ' : Limpa(u, u"'\"\\/");
  }
};

// The part of [inicio, fim) without blanks and control characters at either end.
void SemPontas(const QChar *texto, qsizetype &inicio, qsizetype &fim) {
  while (inicio < fim && texto[inicio].unicode() <= u' ') ++inicio;
  while (fim > inicio && texto[fim - 1].unicode() <= u' ') --fim;
}

// Trims blanks and control characters at both ends.
QString Apara(const QString &texto) {
  qsizetype inicio = 0, fim = texto.size();
  SemPontas(texto.constData(), inicio, fim);
  return texto.mid(inicio, fim - inicio);
}

// LimpaTexto's character rule over `texto`, written from `saida` (room for
// texto.size() characters); returns the end of what was written.
QChar *LimpaEm(const QString &texto, QChar *saida) {
  static const TabelaLimpa tabela;
  for (QChar c : texto) {
    const char16_t u = c.unicode() < 256 ? tabela.saida[c.unicode()] : c.unicode();
    if (u != kRemovido) *saida++ = QChar(u);
  }
  return saida;
}

// A text field's characters of [c, fim) written from `saida`, never past
// `limite`; returns the end of what was written. `soBrancos` stays true
// while only blanks were written.
QChar *EscreveCampo(const QChar *c, const QChar *fim, QChar *saida, const QChar *limite, bool &soBrancos) {
  static const TabelaCampo tabela;
  for (; c != fim && saida != limite; ++c) {
    const char16_t u = c->unicode() < 256 ? tabela.saida[c->unicode()] : 0;
    if (!u) continue;
    *saida++ = QChar(u);
    soBrancos = soBrancos && u == u' ';
  }
  return saida;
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

// "yyyymmdd" (`tamanho` 8) or "yyyymm" (6) appended to `destino`; years of
// other than four digits through the general routine.
void AcrescentaAnoMesDia(QString &destino, const QDate &d, int tamanho) {
  if (!d.isValid()) {
    destino += u'0';
    return;
  }
  int ano = 0, mes = 0, dia = 0;
  d.getDate(&ano, &mes, &dia);
  if (ano < 0 || ano > 9999) {
    destino += Numero(ano, 4) + Numero(mes, 2) + (tamanho == 8 ? Numero(dia, 2) : QString());
    return;
  }
  const int valor[] = {ano / 1000, ano / 100 % 10, ano / 10 % 10, ano % 10, mes / 10, mes % 10, dia / 10, dia % 10};
  const qsizetype base = destino.size();
  destino.resize(base + tamanho);
  QChar *saida = destino.data() + base;
  for (int i = 0; i < tamanho; ++i) saida[i] = QChar(u'0' + valor[i]);
}

QString AnoMesDia(const QDate &d, int tamanho) {
  QString r;
  AcrescentaAnoMesDia(r, d, tamanho);
  return r;
}

QString AAAAMMDD(const QDate &d) { return AnoMesDia(d, 8); }
QString AAAAMM(const QDate &d) { return AnoMesDia(d, 6); }

QString AA(const QDate &d) {
  if (!d.isValid()) return QStringLiteral("0");
  return Numero(std::abs(d.year()) % 100, 2);
}

// Ends a quoted field whose characters were written from `base` up to
// `saida`: an empty or blank field becomes `largura` blanks in quotes.
void fechaCampo(QString &destino, qsizetype base, QChar *saida, bool soBrancos, int largura) {
  if (soBrancos) {
    destino.truncate(base);
    destino += u'"';
    destino += Repete(u' ', largura);
    destino += u'"';
    return;
  }
  *saida++ = u'"';
  destino.truncate(saida - destino.constData());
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
    if (Permitido(c.unicode())) r += c;
  return r;
}

// Every step works on single characters, so the whole rule is one table
// look-up per character; the text is read only as far as the width needs.
void AcrescentaCampoTexto(QString &destino, const QString &texto, int largura) {
  largura = std::max(largura, 0);
  const qsizetype base = destino.size();
  destino.resize(base + std::min(texto.size(), qsizetype(largura)) + 2);
  QChar *saida = destino.data() + base;
  *saida++ = u'"';
  const QChar *const limite = saida + (destino.size() - base - 2);
  bool soBrancos = true;
  // Past the width nothing changes the field: its first characters are kept,
  // or they are all blanks and the field is blanks anyway.
  saida = EscreveCampo(texto.constBegin(), texto.constEnd(), saida, limite, soBrancos);
  fechaCampo(destino, base, saida, soBrancos, largura);
}

QString CampoTexto(const QString &texto, int largura) {
  QString r;
  AcrescentaCampoTexto(r, texto, largura);
  return r;
}

QString LimpaTexto(const QString &texto) {
  QString r(texto.size(), Qt::Uninitialized);
  r.truncate(LimpaEm(texto, r.data()) - r.constData());
  return Apara(r);
}

QString ZerosEsquerdaLimpo(int largura, const QString &texto) {
  QString limpo = LimpaTexto(texto);
  largura = std::max(largura, 0);
  if (limpo.size() >= largura) {
    limpo.truncate(largura);
    return limpo;
  }
  QString r(largura, u'0');
  std::copy(limpo.cbegin(), limpo.cend(), r.end() - limpo.size());
  return r;
}

void AcrescentaCampoCodigo(QString &destino, const QString &texto, int largura) {
  largura = std::max(largura, 0);
  // ZerosEsquerdaLimpo: cleaned, trimmed, cut, left-padded with zeros.
  QVarLengthArray<QChar, 64> limpo(texto.size());
  qsizetype inicio = 0, fim = LimpaEm(texto, limpo.data()) - limpo.data();
  SemPontas(limpo.data(), inicio, fim);
  fim = std::min(fim, inicio + largura);
  const qsizetype zeros = largura - (fim - inicio);
  // CampoTexto of that, at the same width: nothing to cut.
  const qsizetype base = destino.size();
  destino.resize(base + largura + 2);
  QChar *saida = destino.data() + base;
  *saida++ = u'"';
  for (qsizetype i = 0; i < zeros; ++i) *saida++ = u'0';
  bool soBrancos = zeros == 0;
  saida = EscreveCampo(limpo.data() + inicio, limpo.data() + fim, saida, destino.constData() + base + 1 + largura,
                       soBrancos);
  fechaCampo(destino, base, saida, soBrancos, largura);
}

QString CampoCodigo(const QString &texto, int largura) {
  QString r;
  AcrescentaCampoCodigo(r, texto, largura);
  return r;
}

QString ZerosEsquerdaCorta(int largura, const QString &texto) {
  return CortaCompleta(Apara(texto), largura, u'0', true);
}

QString ZerosDireita(int largura, const QString &texto) { return CortaCompleta(texto, largura, u'0', false); }

QString EspacosDireita(int largura, const QString &texto) { return CortaCompleta(texto, largura, u' ', false); }

QString CompletaZeros(const QString &texto, int largura) { return Repete(u'0', largura - int(texto.size())) + texto; }

QString SomenteDigitos(const QString &texto) { return SoNumeros(texto); }

QString ZerosSemPontos(const QString &texto, int largura) {
  QString t = texto;
  t.remove(u'.').remove(u' ');
  return CompletaZeros(t, largura);
}

void AcrescentaValor(QString &destino, double valor, int decimais) {
  if (!std::isfinite(valor)) throw std::invalid_argument("FormataValor: value is not a finite number");
  const std::string texto = vorda::text::TextoDecimal(valor, std::clamp(decimais, 0, kMaxDecimais));
  destino += QLatin1String(texto.data(), qsizetype(texto.size()));  // widened in place, no QString in between
}

QString FormataValor(double valor, int decimais) {
  QString r;
  AcrescentaValor(r, valor, decimais);
  return r;
}

void AcrescentaDataAAAAMMDD(QString &destino, const QVariant &valor) {
  AcrescentaAnoMesDia(destino, DeVariant(valor), 8);
}

QString HoraMinuto(const QTime &hora) {
  const int h = hora.isValid() ? hora.hour() : 0, m = hora.isValid() ? hora.minute() : 0;
  const QChar texto[] = {QChar(u'0' + h / 10), QChar(u'0' + h % 10), QChar(u':'), QChar(u'0' + m / 10),
                         QChar(u'0' + m % 10)};
  return QString(texto, 5);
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
