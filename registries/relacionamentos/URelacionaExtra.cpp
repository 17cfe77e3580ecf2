/*
 * Describes the grid that links each extra-budget account to its court code, and builds that
 * window on TFrmGradeListaTCE. VarianteRelacionaExtra returns the grid's query, table, keys,
 * single editable field and messages. The constructor passes that description, with the court list
 * "EXTRA_ORC" and its field BALCO_TCE, to the base, then restyles the grid titles. StatusDaLinha
 * supplies the text the base shows for the current row.
 */
#include "registries/relacionamentos/URelacionaExtra.h"

#include <QCoreApplication>
#include <QFont>

#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

using namespace Qt::StringLiterals;

namespace vorda::cad {

VarianteGrade VarianteRelacionaExtra() {
  // The WHERE conditions on both joined tables keep only accounts with a dotation and a revenue
  // entry marked 'S', so the LEFT JOINs act as inner joins. An account with two such dotations and
  // three such entries shows as six rows. The empty-code filter starts with AND and ends with a
  // space, so in place of {FILTRO} it extends the WHERE and still leaves a gap before ORDER BY.
  return {
      .nome = u"FrmRelacionaExtra"_s,
      .legenda = u"Relacionamento Contas Extra-Orçamentária com a Tabelas do DUD"_s,
      .cabecalho = u"   Relacionamento de Conta Extra-Orçamentária"_s,
      // An account is listed once per linked dotation and revenue entry.
      .sql =
          u"SELECT EXTRA.BALCO_TCE, EXTRA.EXTRA, EXTRA.EMPRESA, EXTRA.DESCRICAO, EXTRA.BALCO, DESDIS.CODLO, "
          "RECDIS.CODRE FROM EXTRA LEFT JOIN DESDIS ON DESDIS.FICHA_EXTRA = EXTRA.EXTRA AND DESDIS.EMPRESA = "
          "EXTRA.EMPRESA LEFT JOIN RECDIS ON RECDIS.FICHA_EXTRA = EXTRA.EXTRA AND RECDIS.EMPRESA = EXTRA.EMPRESA "
          "WHERE RECDIS.EXTRA = 'S' AND DESDIS.EXTRA = 'S' {FILTRO}ORDER BY EXTRA.BALCO"_s,
      .tabela = u"EXTRA"_s,
      // Each entity's account is its own row.
      .chaves = u"EMPRESA;EXTRA"_s,
      .modo = vorda::data::UpdateMode::WhereKeyOnly,
      .campos = {Inteiro(u"EMPRESA"_s), Inteiro(u"EXTRA"_s), Texto(u"BALCO_TCE"_s, 20), Texto(u"DESCRICAO"_s, 80),
                 Texto(u"BALCO"_s, 20), Texto(u"CODLO"_s, 10), Texto(u"CODRE"_s, 13)},
      .colunas = {{.campo = u"EMPRESA"_s},
                  {.campo = u"EXTRA"_s},
                  {.campo = u"BALCO_TCE"_s},
                  {.campo = u"DESCRICAO"_s},
                  {.campo = u"BALCO"_s},
                  {.campo = u"CODLO"_s},
                  {.campo = u"CODRE"_s}},
      .editaveis = {u"BALCO_TCE"_s},
      .filtroVazios = u" AND (EXTRA.BALCO_TCE = '' OR EXTRA.BALCO_TCE IS NULL) "_s,
      .painelDescricao = true,
      .dicaGrade =
          u"- CÓDIGO DUD [F2] > Preencher com a Conta Extra-Orçamentária do DUD\n- Setas de Direção = "
          "Navegação\n- \"F2\" para Selecionar (Abre tela de Pesquisa de Códigos)"_s,
      .legendaOk = u"&Salvar"_s,
      .legendaOkDica = u"Grava todas as configurações acima por definitivo."_s,
      .sucesso = {.texto = u"Informações Salvas Com Sucesso!"_s, .titulo = QCoreApplication::applicationName()},
      .falha = {.texto = u"Ocorreram erros! Operação cancelada!"_s},
  };
}

}  // namespace vorda::cad

// The list settings name the court list, its window title and the grid field a picked code goes
// into; the last flag is true here.
TFrmRelacionaExtra::TFrmRelacionaExtra(QWidget *parent)
    : TFrmGradeListaTCE(vorda::cad::VarianteRelacionaExtra(),
                        {QStringLiteral("EXTRA_ORC"), QStringLiteral("Relação de Conta Extra-Orçamentária do DUD"),
                         QStringLiteral("BALCO_TCE"), true},
                        parent) {
  // Plain titles in bold maroon Verdana, over the buttons' face.
  QFont titulos(QStringLiteral("Verdana"));
  titulos.setBold(true);
  Grade->setTitleFont(titulos);
  Grade->setTitleFontColor(QColor(128, 0, 0));
  // Equal start and end colours give the title row a flat fill in the button colour instead of a
  // gradient.
  Grade->setGradientStartColor(palette().color(QPalette::Button));
  Grade->setGradientEndColor(palette().color(QPalette::Button));
}

QString TFrmRelacionaExtra::StatusDaLinha() const {
  const vorda::data::ClientDataSet *cds = Modulo()->Cds();
  // An empty set yields an empty text before any field is read. Otherwise BALCO and DESCRICAO are
  // joined, so account "1.1" with description "X" reads "1.1 - X".
  if (cds->IsEmpty()) return {};
  return cds->FieldByName(QStringLiteral("BALCO"))->AsString() + QStringLiteral(" - ") +
         cds->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
}
