/*
 * Lists the managing units that have at least one dotation with EXTRA = 'N', showing five text
 * columns under a coloured "UNIDADES GESTORAS" header. The constructor hands the query and the
 * column list to the base lookup and then adds the header. Escolhida reads the five values of the
 * current row from the base's list.
 */
#include "registries/LocalizaUnidade.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/data/ClientDataSet.h"

using vorda::data::FieldType;

// DISTINCT is needed because the join yields one row per matching DESDIS row, so a unit with
// several dotations would otherwise repeat. Units with no such dotation are left out by the inner
// join.
TFrmPesquisaUnidade::TFrmPesquisaUnidade(QWidget *parent)
    : TFrmLocalizaBase(
          QStringLiteral("Pesquisa"),
          QStringLiteral("SELECT DISTINCT U.PODER, U.ORGAO, U.UNIDADE, U.NOME, U.CODLO FROM TABUNIDADE U "
                         "INNER JOIN DESDIS D ON D.PODER = U.PODER AND D.ORGAO = U.ORGAO AND D.UNIDADE = U.UNIDADE "
                         "WHERE D.EXTRA = 'N' ORDER BY U.PODER, U.ORGAO, U.UNIDADE, U.NOME"),
          {{QStringLiteral("PODER"), FieldType::String, 2, QStringLiteral("PODER")},
           {QStringLiteral("ORGAO"), FieldType::String, 3, QStringLiteral("ORGAO")},
           {QStringLiteral("UNIDADE"), FieldType::String, 2, QStringLiteral("UNIDADE")},
           {QStringLiteral("NOME"), FieldType::String, 60, QStringLiteral("NOME")},
           {QStringLiteral("CODLO"), FieldType::String, 10, QStringLiteral("CODLO")}},
          parent) {
  setObjectName(QStringLiteral("FrmPesquisaUnidade"));
  Lista->setObjectName(QStringLiteral("cdsLocUnidade"));
  auto *cabecalho = new QLabel(QStringLiteral("UNIDADES GESTORAS"), this);
  cabecalho->setObjectName(QStringLiteral("lblCabecalho"));
  cabecalho->setStyleSheet(
      QStringLiteral("background: #0b4f4f; color: white; font: bold 10pt 'Tahoma'; padding: 4px;"));
  // Index 0 puts the header above every widget the base has already laid out.
  Layout()->insertWidget(0, cabecalho);
}

// Checking Active before IsEmpty keeps a closed list from being read. The five values are returned
// in the struct's field order: poder, orgao, unidade, nome, codlo.
std::optional<UnidadeGestoraPesquisada> TFrmPesquisaUnidade::Escolhida() const {
  if (!Lista->Active() || Lista->IsEmpty()) return std::nullopt;
  return UnidadeGestoraPesquisada{
      ValorAtual(QStringLiteral("PODER")).toString(), ValorAtual(QStringLiteral("ORGAO")).toString(),
      ValorAtual(QStringLiteral("UNIDADE")).toString(), ValorAtual(QStringLiteral("NOME")).toString(),
      ValorAtual(QStringLiteral("CODLO")).toString()};
}
