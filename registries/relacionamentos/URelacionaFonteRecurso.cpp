#include "registries/relacionamentos/URelacionaFonteRecurso.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

using vorda::data::FieldType;

namespace vorda::cad {

VarianteGrade VarianteRelacionaFonteRecurso() {
  VarianteGrade v;
  v.nome = QStringLiteral("FrmRelacionaFonteRecurso");
  v.legenda = QStringLiteral("  Relacionamento dos Códigos da Fonte de Recurso com os Códigos DUD");
  v.cabecalho = QStringLiteral("   Relacionamento de Fonte de Recurso");
  v.sql = QStringLiteral("SELECT * FROM FONGRUPO {FILTRO} ORDER BY FONGRUPO ");
  v.filtroVazios = QStringLiteral(" WHERE (FONGRUPOTCE = '' OR FONGRUPOTCE IS NULL) ");
  v.painelDescricao = true;
  v.tabela = QStringLiteral("FONGRUPO");
  v.chaves = QStringLiteral("FONGRUPO");
  v.modo = vorda::data::UpdateMode::WhereKeyOnly;
  v.campos = {{{QStringLiteral("FONGRUPO"), FieldType::String, 3}, false, {}},
              {{QStringLiteral("FONGRUPOTCE"), FieldType::String, 3}, true, {}},
              {{QStringLiteral("FONGRUPODESC"), FieldType::String, 70}, false, {}},
              {{QStringLiteral("FONTIPO"), FieldType::Integer}, false, {}}};
  v.colunas = {{QStringLiteral("FONGRUPO"), {}},
               {QStringLiteral("FONGRUPOTCE"), {}},
               {QStringLiteral("FONGRUPODESC"), {}},
               {QStringLiteral("FONTIPO"), {}}};
  v.dicaGrade = QStringLiteral(
      "- CÓDIGO DUD [F2] > Preencher com o Código da Fonte de Recurso do DUD\n- Setas de Direção = Navegação\n"
      "- \"F2\" para Selecionar (Abre tela de Pesquisa de Códigos)");
  v.sucesso = {QStringLiteral("Alteração Salva Com Sucesso!"), QStringLiteral("Atenção"), vorda::ui::Icone::Informacao};
  v.falha = {QStringLiteral("Ocorreram erros! Operação cancelada!")};
  v.ajuda = QStringLiteral("::/IDH_Topic2050.htm");
  return v;
}

}  // namespace vorda::cad

TFrmRelacionaFonteRecurso::TFrmRelacionaFonteRecurso(QWidget *parent)
    : TFrmGradeListaTCE(vorda::cad::VarianteRelacionaFonteRecurso(),
                        {QStringLiteral("FONTE_RECURSO"), QStringLiteral("Relação de Fontes de Recurso do DUD"),
                         QStringLiteral("FONGRUPOTCE"), false},
                        parent) {}

QString TFrmRelacionaFonteRecurso::StatusDaLinha() const {
  const vorda::data::ClientDataSet *cds = Modulo()->Cds();
  if (cds->IsEmpty()) return {};
  return cds->FieldByName(QStringLiteral("FONGRUPO"))->AsString() + QStringLiteral(" - ") +
         cds->FieldByName(QStringLiteral("FONGRUPODESC"))->AsString();
}
