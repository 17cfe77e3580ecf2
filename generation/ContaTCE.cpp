/*
 * Rewrites account codes and names the special codes. ConverteConta changes a code only when uf is
 * "QZ", trying prefix rules first and then an exact-match table. DescricaoExtraEspecial checks a
 * code against the body's leading digit, "1" for "PR" and "2" for "CA", and returns a fixed text
 * or the given default.
 */
#include "generation/ContaTCE.h"

#include <array>

namespace {

struct Par {
  const char *de;
  const char *para;
};

constexpr std::array<Par, 8> kContasExatas{{
    {"113810800", "100010000"},
    {"113810900", "100020000"},
    {"218810111", "100030000"},
    {"218810102", "100040000"},
    {"113211300", "100050000"},
    {"218810108", "100060000"},
    {"218810104", "100070000"},
    {"218920700", "100080000"},
}};

// Descriptions of the town hall's codes "1000n0000"; the council's codes are
// the same with "2" in front of "000n0000".
constexpr std::array<const char *, 8> kDescricoes{
    "Salario Familia",
    "Salario Maternidade",
    "Contribuição Previdenciaria - Regime Proprio",
    "Contribuicao Previdenciaria - INSS",
    "PASEP",
    "ISS",
    "IRRF",
    "ARO",
};

}  // namespace

QString ConverteConta(const QString &conta, const QString &uf, const QString &complemento) {
  // Any other uf returns the input unchanged, not even trimmed.
  if (uf != QLatin1String("QZ")) return conta;
  const QString codigo = conta.trimmed();
  // Prefix rules run before the exact table, so codes starting "3211", "3212" or "3237" never
  // reach it.
  if (codigo.startsWith(QLatin1String("3211")) || codigo.startsWith(QLatin1String("3212")))
    return QStringLiteral("10000") + complemento;
  if (codigo.startsWith(QLatin1String("3237"))) return QStringLiteral("199999999");
  for (const Par &p : kContasExatas)
    if (codigo == QLatin1String(p.de)) return QString::fromLatin1(p.para);
  return conta;
}

QString DescricaoExtraEspecial(const QString &codigo, const QString &padrao, const QString &responsavel) {
  const QString orgao = responsavel.left(2);
  QChar digito;
  if (orgao == QLatin1String("PR")) digito = u'1';
  else if (orgao == QLatin1String("CA")) digito = u'2';
  else return padrao;

  if (digito == u'1' && codigo == QLatin1String("199999999")) return QStringLiteral("Repasse do Duodecimo da Camara");
  // digito + "000" + n + "0000", n from 1 to 8.
  if (codigo.size() == 9 && codigo[0] == digito && codigo.mid(1, 3) == QLatin1String("000") &&
      codigo.mid(5) == QLatin1String("0000")) {
    // Example: "100030000" with body "PR" gives n 3, the third description.
    const int n = codigo[4].unicode() - u'0';
    if (n >= 1 && n <= int(kDescricoes.size())) return QString::fromUtf8(kDescricoes[size_t(n - 1)]);
  }
  // Runs after the fixed codes: "200021234" with "CA" gives "Restos a Pagar 1234", while
  // "200020000" gives the second description.
  if (codigo.startsWith(digito + QStringLiteral("0002"))) return QStringLiteral("Restos a Pagar ") + codigo.mid(5, 4);
  return padrao;
}
