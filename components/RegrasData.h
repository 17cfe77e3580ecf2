#pragma once
// The text rules of the date edits: normalising what was typed, decoding,
// validity, completion from "today" and the display format. Pure: "today",
// the century pivot and the year width are fields the caller sets.
#include <QChar>
#include <QDate>
#include <QString>

namespace vorda::comp {

class RegrasData {
 public:
  QDate hoje = QDate::currentDate();  // missing parts of a date come from it
  int overCentury = 0;                // two-digit-year pivot (0..99); 0 = off
  bool century = true;                // four-digit years in the display format

  struct Partes {
    int dia = 0;
    int mes = 0;
    int ano = 0;
  };

  // Keeps digits and "/", then rebuilds "dd/mm/yyyy": day and month padded
  // with zeros, a short year completed from the current year (or the
  // previous century when above the pivot), an empty year "0000".
  QString Normaliza(const QString &texto) const;
  // Day from characters 1-2, month 4-5, year 7-10 (blanks ignored, anything
  // unreadable 0). With `seculoEmOito`, an 8-character text ("dd/mm/yy")
  // gets the century of the current year (respecting the pivot).
  Partes Decodifica(const QString &texto, bool seculoEmOito = false) const;
  // True when the text holds none of the digits 1 to 9.
  static bool Vazio(const QString &texto);
  static bool Valida(const Partes &p);
  // The years a date of the accounting may carry; a year typed outside
  // them (a digit slipped into the wrong place) is refused.
  static constexpr int kPrimeiroAno = 1900;
  static constexpr int kUltimoAno = 2099;
  static bool AnoAceito(int ano) { return ano >= kPrimeiroAno && ano <= kUltimoAno; }
  // Days of `mes` in `ano` (February 29 in leap years).
  static int DiasNoMes(int mes, int ano);
  // Day count of a text that is valid and not empty, else DataVazia.
  double Valor(const QString &texto, bool seculoEmOito = false) const;
  // Completes a text from today: year 0 and month 0 from today, month above
  // 12 becomes 12, day 0 from today, the day limited to the month's length;
  // returned in the display format.
  QString Completa(const QString &texto, bool seculoEmOito = false) const;
  // A day count in the display format; DataVazia gives "00/00/0000".
  QString Exibe(double dia) const;
  // "dd/mm/yyyy", or "dd/mm/yy" without `century`.
  QString FormatoExibicao() const;
  // Input mask: every position an optional digit, "/" fixed, `branco` in
  // empty positions.
  QString Mascara(QChar branco) const;

 private:
  QString Formata(const Partes &p) const;
};

}  // namespace vorda::comp
