#include "registries/relacionamentos/URelacionaExtra.h"

#include <QCoreApplication>
#include <QFont>

#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

using vorda::data::FieldType;

namespace vorda::cad {

VarianteGrade VarianteRelacionaExtra() {
  VarianteGrade v;
  v.nome = QStringLiteral("FrmRelacionaExtra");
  v.legenda = QStringLiteral("Relacionamento Contas Extra-Orçamentária com a Tabelas do DUD");
  v.cabecalho = QStringLiteral("   Relacionamento de Conta Extra-Orçamentária");
  // An account is listed once per linked dotation and revenue entry.
  v.sql = QStringLiteral(
      "SELECT EXTRA.BALCO_TCE, EXTRA.EXTRA, EXTRA.EMPRESA, EXTRA.DESCRICAO, EXTRA.BALCO, DESDIS.CODLO, RECDIS.CODRE "
      "FROM EXTRA LEFT JOIN DESDIS ON DESDIS.FICHA_EXTRA = EXTRA.EXTRA AND DESDIS.EMPRESA = EXTRA.EMPRESA "
      "LEFT JOIN RECDIS ON RECDIS.FICHA_EXTRA = EXTRA.EXTRA AND RECDIS.EMPRESA = EXTRA.EMPRESA "
      "WHERE RECDIS.EXTRA = 'S' AND DESDIS.EXTRA = 'S' {FILTRO}ORDER BY EXTRA.BALCO");
  v.filtroVazios = QStringLiteral(" AND (EXTRA.BALCO_TCE = '' OR EXTRA.BALCO_TCE IS NULL) ");
  v.painelDescricao = true;
  v.tabela = QStringLiteral("EXTRA");
  // Each entity's account is its own row.
  v.chaves = QStringLiteral("EMPRESA;EXTRA");
  v.modo = vorda::data::UpdateMode::WhereKeyOnly;
  v.campos = {{{QStringLiteral("EMPRESA"), FieldType::Integer}, false, {}},
              {{QStringLiteral("EXTRA"), FieldType::Integer}, false, {}},
              {{QStringLiteral("BALCO_TCE"), FieldType::String, 20}, true, {}},
              {{QStringLiteral("DESCRICAO"), FieldType::String, 80}, false, {}},
              {{QStringLiteral("BALCO"), FieldType::String, 20}, false, {}},
              {{QStringLiteral("CODLO"), FieldType::String, 10}, false, {}},
              {{QStringLiteral("CODRE"), FieldType::String, 13}, false, {}}};
  v.colunas = {{QStringLiteral("EMPRESA"), {}},   {QStringLiteral("EXTRA"), {}}, {QStringLiteral("BALCO_TCE"), {}},
               {QStringLiteral("DESCRICAO"), {}}, {QStringLiteral("BALCO"), {}}, {QStringLiteral("CODLO"), {}},
               {QStringLiteral("CODRE"), {}}};
  v.dicaGrade = QStringLiteral(
      "- CÓDIGO DUD [F2] > Preencher com a Conta Extra-Orçamentária do DUD\n- Setas de Direção = Navegação\n"
      "- \"F2\" para Selecionar (Abre tela de Pesquisa de Códigos)");
  v.legendaOk = QStringLiteral("&Salvar");
  v.legendaOkDica = QStringLiteral("Grava todas as configurações acima por definitivo.");
  v.sucesso = {QStringLiteral("Informações Salvas Com Sucesso!"), QCoreApplication::applicationName()};
  v.falha = {QStringLiteral("Ocorreram erros! Operação cancelada!")};
  return v;
}

}  // namespace vorda::cad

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
  Grade->setGradientStartColor(palette().color(QPalette::Button));
  Grade->setGradientEndColor(palette().color(QPalette::Button));
}

QString TFrmRelacionaExtra::StatusDaLinha() const {
  const vorda::data::ClientDataSet *cds = Modulo()->Cds();
  if (cds->IsEmpty()) return {};
  return cds->FieldByName(QStringLiteral("BALCO"))->AsString() + QStringLiteral(" - ") +
         cds->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
}
