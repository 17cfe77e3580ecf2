#pragma once
// Field formatters of the court's layout. Every field of every court-file line
// is made by one of these: quoted, cleaned, upper-case texts cut to a width,
// numbers padded with zeros, money with a point as decimal separator, dates
// as "yyyymmdd", "yyyymm" or "yy".
//
// All are pure: no state, no database, and the same result whatever the
// machine's C or Qt locale. Widths and positions count characters; a width
// below 0 counts as 0.
#include <QDate>
#include <QTime>
#include <QString>
#include <QVariant>

// The layout's text field, always between double quotes:
//  1. apostrophe, double quote, backslash and CR become a blank; "-" is removed;
//  2. RemoveAcentos, upper case (a-z only), RemoveAcentos again;
//  3. CaracteresPermitidos (so commas, line feeds and tabs disappear);
//  4. empty or blanks only: `largura` blanks between the quotes; otherwise the
//     first `largura` characters, neither padded nor trimmed.
// The result never holds a quote or a comma inside it.
QString CampoTexto(const QString &texto, int largura);

// Apostrophe, double quote, backslash, "/" and CR become a blank, "-" is
// removed, accents mapped, a-z upper-cased, then trimmed at both ends
// (blanks and control characters).
// Not filtered, not quoted, not cut.
QString LimpaTexto(const QString &texto);

// Maps the accented letters of Portuguese and its neighbours (á â ã à ä å,
// é ê è ë, í î ì ï, ó ô õ ò ö, ú û ù ü, ç, ñ, ý ÿ and their capitals) to
// their plain letter; every other character is kept.
QString RemoveAcentos(const QString &texto);

// Keeps only blank, "$%&()-./", digits, "@", A-Z, backslash and "_".
QString CaracteresPermitidos(const QString &texto);

// LimpaTexto of the text, cut to its first `largura` characters and
// left-padded with "0" to `largura`: (4, "12-3") gives "0123".
QString ZerosEsquerdaLimpo(int largura, const QString &texto);

// A code field of the layout: ZerosEsquerdaLimpo(largura, texto), then
// CampoTexto at the same width, in one step. (2, "7") gives "07" quoted.
QString CampoCodigo(const QString &texto, int largura);

// CampoTexto and CampoCodigo appended to `destino`, for composing a line
// field after field without a text per field.
void AcrescentaCampoTexto(QString &destino, const QString &texto, int largura);
void AcrescentaCampoCodigo(QString &destino, const QString &texto, int largura);

// The text trimmed (blanks and control characters), cut to `largura`,
// left-padded with "0"; no cleaning.
QString ZerosEsquerdaCorta(int largura, const QString &texto);

// The text (not trimmed) cut to `largura`, right-padded with "0".
QString ZerosDireita(int largura, const QString &texto);

// The text left-padded with "0" to `largura`; a longer text is returned
// whole, never cut.
QString CompletaZeros(const QString &texto, int largura);

// Every "." and blank removed, then CompletaZeros.
QString ZerosSemPontos(const QString &texto, int largura);

// The text (not trimmed) cut to `largura`, right-padded with blanks.
QString EspacosDireita(int largura, const QString &texto);

// Only the characters "0" to "9" of the text, in order ("123.456.789-09"
// gives "12345678909"); digits of other scripts are not digits here. The
// same routine as the general helpers' SoNumeros, under the name the layout
// tables use.
QString SomenteDigitos(const QString &texto);

// `valor` in fixed notation with `decimais` decimals (held to 0..18), a point as
// decimal separator, no grouping, "-" in front of a negative value, unquoted.
// Rounded half away from zero at the coarser of `decimais` decimals and 18
// significant digits; further digits are zeros. A value that rounds to zero
// prints without sign ("0.00", never "-0.00").
// Throws std::invalid_argument for NaN or infinity.
QString FormataValor(double valor, int decimais);
// FormataValor appended to `destino`.
void AcrescentaValor(QString &destino, double valor, int decimais);

// Dates. The zero date gives the single character "0"; any other date its
// digits ("yyyymmdd", "yyyymm", "yy").
// - QDate: a null or invalid date is the zero date (an empty column), and so
//   is 30 December 1899, day 0 of the day count.
// - double: a day count, day 0 = 30 December 1899; the fraction (the time of
//   day) is ignored, and exactly 0 is the zero date. Not finite: zero date.
// - QVariant: null or invalid is the zero date; a date or timestamp as QDate;
//   a number as a day count.
QString DataAAAAMMDD(const QDate &data);
QString DataAAAAMMDD(double diaSerial);
QString DataAAAAMMDD(const QVariant &valor);
QString DataAAAAMM(const QDate &data);
QString DataAAAAMM(double diaSerial);
QString DataAAAAMM(const QVariant &valor);
QString DataAA(const QDate &data);
QString DataAA(double diaSerial);
QString DataAA(const QVariant &valor);
// DataAAAAMMDD of a QVariant appended to `destino`.
void AcrescentaDataAAAAMMDD(QString &destino, const QVariant &valor);
// "hh:mm"; an invalid time is "00:00".
QString HoraMinuto(const QTime &hora);
