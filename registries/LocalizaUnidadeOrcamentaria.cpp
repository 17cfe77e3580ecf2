/*
 * Lists the organs that have at least one dotation with EXTRA = 'N', together with their power's
 * and their own court codes, under a header and on a light grey grid. Pesquisa builds the window
 * on the stack, runs it modally and reads the current row before the window goes away. The caller
 * gets the two court codes and the name. The works registry concatenates those codes into its
 * organ code, the same P.CODTCE||O.CODTCE that its other queries compare against.
 */
#include "registries/LocalizaUnidadeOrcamentaria.h"

#include <QLabel>
#include <QVBoxLayout>

#include "components/TPLUVDBGrid.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"

using vorda::data::FieldType;

// The inner join with TABPODER drops organs whose power has no row there. DISTINCT collapses the
// one row per dotation that the DESDIS join produces. Rows are ordered by the internal power and
// organ codes, not by the court codes shown.
TFrmPesquisaUnidadeOrcamentaria::TFrmPesquisaUnidadeOrcamentaria(QWidget *parent)
    : TFrmLocalizaBase(
          QStringLiteral("Pesquisa"),
          QStringLiteral("SELECT DISTINCT O.PODER, O.ORGAO, P.CODTCE AS PODERTCE, O.CODTCE, O.NOME FROM TABORGAO O "
                         "INNER JOIN TABPODER P ON P.PODER = O.PODER INNER JOIN DESDIS D ON D.PODER = O.PODER AND "
                         "D.ORGAO = O.ORGAO WHERE D.EXTRA = 'N' ORDER BY O.PODER, O.ORGAO"),
          {{QStringLiteral("PODER"), FieldType::String, 2, QString()},
           {QStringLiteral("ORGAO"), FieldType::String, 3, QString()},
           {QStringLiteral("PODERTCE"), FieldType::String, 20, QStringLiteral("OR TCM")},
           {QStringLiteral("CODTCE"), FieldType::String, 20, QStringLiteral("UO TCM")},
           {QStringLiteral("NOME"), FieldType::String, 60, QStringLiteral("NOME")}},
          parent) {
  setObjectName(QStringLiteral("FrmPesquisaUnidadeOrcamentaria"));
  Lista->setObjectName(QStringLiteral("cdsLocUnidade"));
  auto *cabecalho = new QLabel(QStringLiteral("  SELECIONE UNIDADES ORÇAMENTÁRIAS"), this);
  cabecalho->setObjectName(QStringLiteral("lblCabecalho"));
  cabecalho->setStyleSheet(
      QStringLiteral("background: #0b4f4f; color: white; font: bold 10pt 'Tahoma'; padding: 4px;"));
  Layout()->insertWidget(0, cabecalho);
  // The palette is copied, changed in a single role and set back, so the grid's other colours stay
  // as they were.
  QPalette p = Grade->palette();
  p.setColor(QPalette::Base, CinzaClaro());
  Grade->setPalette(p);
}

std::optional<UnidadePesquisada> TFrmPesquisaUnidadeOrcamentaria::Escolhida() const {
  if (!Lista->Active() || Lista->IsEmpty()) return std::nullopt;
  return UnidadePesquisada{ValorAtual(QStringLiteral("PODERTCE")).toString(),
                           ValorAtual(QStringLiteral("CODTCE")).toString(),
                           ValorAtual(QStringLiteral("NOME")).toString()};
}

std::optional<UnidadePesquisada> TFrmPesquisaUnidadeOrcamentaria::Pesquisa(QWidget *pai) {
  TFrmPesquisaUnidadeOrcamentaria janela(pai);
  // Closing or cancelling the window returns nothing. An accepted window whose list is empty also
  // returns nothing, through Escolhida.
  if (janela.exec() != QDialog::Accepted) return std::nullopt;
  // This must run before `janela` leaves scope, because it reads the window's open list.
  return janela.Escolhida();
}
