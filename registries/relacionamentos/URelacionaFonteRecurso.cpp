/*
 * Describes the grid that links each funding-source group of FONGRUPO to its court code
 * FONGRUPOTCE. It builds that window on TFrmGradeListaTCE with the court list "FONTE_RECURSO", and
 * StatusDaLinha gives the current row's text.
 */
#include "registries/relacionamentos/URelacionaFonteRecurso.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

using namespace Qt::StringLiterals;

namespace vorda::cad {

VarianteGrade VarianteRelacionaFonteRecurso() {
  // The base select has no WHERE, so the empty-code filter brings its own. With its leading and
  // trailing spaces, it fits between the table name and ORDER BY.
  return {
      .nome = u"FrmRelacionaFonteRecurso"_s,
      .legenda = u"  Relacionamento dos Códigos da Fonte de Recurso com os Códigos DUD"_s,
      .cabecalho = u"   Relacionamento de Fonte de Recurso"_s,
      .sql = u"SELECT * FROM FONGRUPO {FILTRO} ORDER BY FONGRUPO "_s,
      .tabela = u"FONGRUPO"_s,
      .chaves = u"FONGRUPO"_s,
      .modo = vorda::data::UpdateMode::WhereKeyOnly,
      .campos = {Texto(u"FONGRUPO"_s, 3), Texto(u"FONGRUPOTCE"_s, 3), Texto(u"FONGRUPODESC"_s, 70),
                 Inteiro(u"FONTIPO"_s)},
      .colunas = {{.campo = u"FONGRUPO"_s},
                  {.campo = u"FONGRUPOTCE"_s},
                  {.campo = u"FONGRUPODESC"_s},
                  {.campo = u"FONTIPO"_s}},
      .editaveis = {u"FONGRUPOTCE"_s},
      .filtroVazios = u" WHERE (FONGRUPOTCE = '' OR FONGRUPOTCE IS NULL) "_s,
      .painelDescricao = true,
      .dicaGrade =
          u"- CÓDIGO DUD [F2] > Preencher com o Código da Fonte de Recurso do DUD\n- Setas de Direção = "
          "Navegação\n- \"F2\" para Selecionar (Abre tela de Pesquisa de Códigos)"_s,
      .sucesso = {.texto = u"Alteração Salva Com Sucesso!"_s,
                  .titulo = u"Atenção"_s,
                  .icone = vorda::ui::Icone::Informacao},
      .falha = {.texto = u"Ocorreram erros! Operação cancelada!"_s},
      .ajuda = u"::/IDH_Topic2050.htm"_s,
  };
}

}  // namespace vorda::cad

// The settings differ from the extra-budget window's in list, title, field and the final flag,
// here false. The grid keeps the base's title style.
TFrmRelacionaFonteRecurso::TFrmRelacionaFonteRecurso(QWidget *parent)
    : TFrmGradeListaTCE(vorda::cad::VarianteRelacionaFonteRecurso(),
                        {QStringLiteral("FONTE_RECURSO"), QStringLiteral("Relação de Fontes de Recurso do DUD"),
                         QStringLiteral("FONGRUPOTCE"), false},
                        parent) {}

QString TFrmRelacionaFonteRecurso::StatusDaLinha() const {
  const vorda::data::ClientDataSet *cds = Modulo()->Cds();
  // An empty set gives an empty text. Otherwise group "101" with description "X" reads "101 - X".
  if (cds->IsEmpty()) return {};
  return cds->FieldByName(QStringLiteral("FONGRUPO"))->AsString() + QStringLiteral(" - ") +
         cds->FieldByName(QStringLiteral("FONGRUPODESC"))->AsString();
}
