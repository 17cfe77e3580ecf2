/*
 * Applies the date rules to plain strings and to a Partes triple. Normaliza cleans typed text,
 * Decodifica reads it at fixed positions, and Valida checks the parts; Completa, Exibe and Valor
 * turn them into the display form or a day count. The rules read hoje, overCentury and century
 * from the object.
 */
#include "components/RegrasData.h"

#include <QStringList>

#include "components/Formato.h"

namespace vorda::comp {

namespace {

// Pads the part with zeros and keeps its last two characters: "5" gives "05", "" gives "00", and
// "123" gives "23".
QString Ultimos2(const QString &parte) { return (QStringLiteral("00") + parte).right(2); }

// Spaces are dropped first, so a masked " 5" reads as 5; text that still is not a number gives 0.
int LeInteiro(const QString &trecho) {
  QString s = trecho;
  s.remove(u' ');
  bool ok = false;
  const int v = s.toInt(&ok);
  return ok ? v : 0;
}

}  // namespace

QString RegrasData::Normaliza(const QString &texto) const {
  const QChar sep = Formato::SeparadorData;
  QString limpo;
  for (QChar c : texto)
    if (c.isDigit() && c.unicode() < 128) limpo += c;
    else if (c == sep) limpo += c;
  limpo += sep;
  limpo += sep;
  const QStringList partes = limpo.split(sep);
  const QString dia = Ultimos2(partes.value(0));
  const QString mes = Ultimos2(partes.value(1));
  QString ano = partes.value(2);
  if (ano.isEmpty()) {
    ano = QStringLiteral("0000");
  } else if (ano.size() < 4) {
    int base = hoje.year();
    // With hoje in 2024 and a pivot of 50, "75" gives base 1924, then "19" + "75" = "1975"; "5"
    // gives "202" + "5" = "2025". A three-digit year skips the pivot.
    if (overCentury != 0 && ano.size() < 3 && ano.toInt() > overCentury) base -= 100;
    ano = QString::number(base).left(4 - ano.size()) + ano;
  }
  return dia + sep + mes + sep + ano;
}

RegrasData::Partes RegrasData::Decodifica(const QString &texto, bool seculoEmOito) const {
  Partes p;
  p.dia = LeInteiro(texto.mid(0, 2));
  p.mes = LeInteiro(texto.mid(3, 2));
  p.ano = LeInteiro(texto.mid(6, 4));
  if (seculoEmOito && texto.size() == 8) {
    int base = hoje.year();
    // With hoje in 2024 and a pivot of 50, a year of 75 gives 75 + 1900 = 1975, and 30 gives 2030.
    if (overCentury != 0 && p.ano > overCentury) base -= 100;
    p.ano += base / 100 * 100;
  }
  return p;
}

bool RegrasData::Vazio(const QString &texto) {
  for (QChar c : texto)
    if (c >= u'1' && c <= u'9') return false;
  return true;
}

int RegrasData::DiasNoMes(int mes, int ano) {
  static const char kDias[] = "312831303130313130313031";
  if (mes < 1 || mes > 12) return 0;
  const int dias = (kDias[(mes - 1) * 2] - '0') * 10 + (kDias[(mes - 1) * 2 + 1] - '0');
  const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
  return mes == 2 && bissexto ? 29 : dias;
}

bool RegrasData::Valida(const Partes &p) {
  return p.dia != 0 && p.mes >= 1 && p.mes <= 12 && p.dia <= DiasNoMes(p.mes, p.ano) && p.ano != 0;
}

double RegrasData::Valor(const QString &texto, bool seculoEmOito) const {
  if (Vazio(texto)) return Formato::DataVazia;
  const Partes p = Decodifica(texto, seculoEmOito);
  if (!Valida(p)) return Formato::DataVazia;
  return Formato::DiaDe(QDate(p.ano, p.mes, p.dia));
}

QString RegrasData::Completa(const QString &texto, bool seculoEmOito) const {
  Partes p = Decodifica(texto, seculoEmOito);
  // Each zero part is taken from today, and the day is then cut to the month's length, so day 31
  // in February 2023 becomes 28.
  if (p.ano == 0) p.ano = hoje.year();
  if (p.mes == 0) p.mes = hoje.month();
  else if (p.mes > 12) p.mes = 12;
  if (p.dia == 0) p.dia = hoje.day();
  p.dia = qMin(p.dia, DiasNoMes(p.mes, p.ano));
  return Formata(p);
}

QString RegrasData::Exibe(double dia) const {
  const QDate d = Formato::DataDe(dia);
  if (!d.isValid()) return Formata({});
  return Formata({d.day(), d.month(), d.year()});
}

QString RegrasData::Formata(const Partes &p) const {
  const QChar sep = Formato::SeparadorData;
  // Without century only the last two digits are shown: 2005 gives "05".
  const QString ano = century ? QStringLiteral("%1").arg(p.ano, 4, 10, QChar(u'0'))
                              : QStringLiteral("%1").arg(p.ano % 100, 2, 10, QChar(u'0'));
  return QStringLiteral("%1").arg(p.dia, 2, 10, QChar(u'0')) + sep +
         QStringLiteral("%1").arg(p.mes, 2, 10, QChar(u'0')) + sep + ano;
}

QString RegrasData::FormatoExibicao() const {
  return century ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yy");
}

QString RegrasData::Mascara(QChar branco) const {
  return (century ? QStringLiteral("00/00/0000;") : QStringLiteral("00/00/00;")) + branco;
}

}  // namespace vorda::comp
