#include "registries/relacionamentos/SIMRelacionamentos.h"

#include "core/UFundo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "registries/LocalizaUnidade.h"

using vorda::data::FieldType;

namespace vorda::cad {

namespace {
CampoGrade Texto(const char *nome, int tamanho, bool editavel = false) {
  return {{QString::fromLatin1(nome), FieldType::String, tamanho}, editavel, {}};
}
}  // namespace

VarianteGrade VarianteSIMPoder() {
  VarianteGrade v;
  v.nome = QStringLiteral("FSIMPoder");
  v.legenda = QStringLiteral("Códigos para Orgãos - Arquivo \"OR.BAS - 103\"");
  v.cabecalho = QStringLiteral("  ORGÃOS");
  v.instrucao = QStringLiteral("[Unidade Orçamentária - DUD] >  Preencha a Coluna \"OR TCM\"");
  // Only the powers that have budget dotations.
  v.sql = QStringLiteral(
      "SELECT DISTINCT P.PODER, P.CODTCE, P.NOME FROM TABPODER P INNER JOIN DESDIS D ON D.PODER = P.PODER "
      "WHERE D.EXTRA = 'N' ORDER BY 1, 3");
  v.tabela = QStringLiteral("TABPODER");
  v.chaves = QStringLiteral("PODER");
  v.ordem = QStringLiteral("PODER");
  v.campos = {Texto("PODER", 2), Texto("CODTCE", 20, true), Texto("NOME", 60)};
  v.colunas = {{QStringLiteral("PODER"), QStringLiteral("OR")},
               {QStringLiteral("CODTCE"), QStringLiteral("OR  TCM"), true},
               {QStringLiteral("NOME"), {}}};
  v.camposCodigo = v.colunasCodigo = {QStringLiteral("CODTCE")};
  v.falha = {QStringLiteral("Ocorreram erros e a operação foi cancelada")};
  v.ajuda = QStringLiteral("::/IDH_Topic2010.htm");
  return v;
}

VarianteGrade VarianteSIMUOrcamentaria() {
  VarianteGrade v;
  v.nome = QStringLiteral("FSIMUOrcamentaria");
  v.legenda = QStringLiteral("Relacionamento de Códigos para Unidades Orçamentárias - Arquivo \"UO.BAS - 104\"");
  v.cabecalho = QStringLiteral("  UNIDADES ORÇAMENTÁRIAS");
  v.instrucao = QStringLiteral("[Unidade Orçamentária - DUD] >  Preencha a Coluna \"UO TCM\" ");
  v.sql = QStringLiteral(
      "SELECT DISTINCT O.PODER, O.ORGAO, P.CODTCE AS PODERTCE, O.CODTCE, O.NOME FROM TABORGAO O "
      "INNER JOIN TABPODER P ON P.PODER = O.PODER ORDER BY O.PODER, O.ORGAO");
  v.tabela = QStringLiteral("TABORGAO");
  v.chaves = QStringLiteral("PODER;ORGAO");
  v.ordem = QStringLiteral("PODER;ORGAO");
  v.campos = {Texto("PODER", 2), Texto("ORGAO", 3), Texto("PODERTCE", 20), Texto("CODTCE", 20, true),
              Texto("NOME", 60)};
  v.colunas = {{QStringLiteral("PODERTCE"), QStringLiteral("OR")},
               {QStringLiteral("ORGAO"), QStringLiteral("UO")},
               {QStringLiteral("CODTCE"), QStringLiteral("UO  TCM"), true},
               {QStringLiteral("NOME"), {}}};
  v.camposCodigo = v.colunasCodigo = {QStringLiteral("CODTCE")};
  v.falha = {QStringLiteral("Ocorreram Erros! Operação Cancelada!")};
  v.ajuda = QStringLiteral("::/IDH_Topic2010.htm");
  return v;
}

VarianteGrade VarianteSIMUnidade() {
  VarianteGrade v;
  v.nome = QStringLiteral("FSIMUnidade");
  v.legenda = QStringLiteral("Relacionamento de Códigos para Unidades Gestoras - Arquivo \"UG.BAS - 108\"");
  v.cabecalho = QStringLiteral("  UNIDADES GESTORAS");
  v.instrucao = QStringLiteral("[Unidade Gestora - DUD] >  Preencha a Coluna \"UG TCM\"");
  v.sql = QStringLiteral(
      "SELECT DISTINCT U.PODER, U.ORGAO, U.UNIDADE, U.NOME, U.CODTCE, P.CODTCE AS PODERTCE, O.CODTCE AS ORGAOTCE, "
      "U.LEI_NUMERO, U.DT_LEI FROM TABUNIDADE U INNER JOIN TABPODER P ON P.PODER = U.PODER "
      "INNER JOIN TABORGAO O ON O.PODER = U.PODER AND O.ORGAO = U.ORGAO ORDER BY U.PODER, U.ORGAO, U.UNIDADE");
  v.tabela = QStringLiteral("TABUNIDADE");
  v.chaves = QStringLiteral("PODER;ORGAO;UNIDADE");
  v.ordem = QStringLiteral("PODER;ORGAO;UNIDADE");
  v.campos = {Texto("PODER", 2),
              Texto("ORGAO", 3),
              Texto("UNIDADE", 2),
              Texto("NOME", 60),
              Texto("CODTCE", 20, true),
              Texto("PODERTCE", 20),
              Texto("ORGAOTCE", 20),
              {{QStringLiteral("LEI_NUMERO"), FieldType::Integer}, true, {}},
              {{QStringLiteral("DT_LEI"), FieldType::Date}, true, QStringLiteral("dd/mm/yyyy")}};
  v.colunas = {{QStringLiteral("ORGAO"), QStringLiteral("OR")},
               {QStringLiteral("UNIDADE"), QStringLiteral("UO")},
               {QStringLiteral("CODTCE"), QStringLiteral("UG TCM"), true, true},
               {QStringLiteral("NOME"), {}},
               {QStringLiteral("LEI_NUMERO"), QStringLiteral(" Nº LEI")},
               {QStringLiteral("DT_LEI"), QStringLiteral(" DATA LEI")}};
  v.camposCodigo = v.colunasCodigo = {QStringLiteral("CODTCE")};
  v.campoNulo = QStringLiteral("CODTCE");
  v.falha = {QStringLiteral("Ocorreram erros! Operação cancelada!")};
  v.ajuda = QStringLiteral("::/IDH_Topic2020.htm");
  return v;
}

VarianteGrade VarianteCCorrente() {
  VarianteGrade v;
  v.nome = QStringLiteral("FRMCCorrente");
  v.legenda = QStringLiteral("(PLUV - DUD)");
  v.cabecalho = QStringLiteral("  Relacionamento das Contas Bancárias com Unidades Orçamentárias para o S I M");
  v.instrucao = QStringLiteral(
      "[Código do TCE] > Preencher com:\nCódigo da Unidade Orçamentária Correspondente\n\"F2\" para Selecionar");
  v.sql = QStringLiteral(
      "SELECT C.ORGAO_TCE, C.UNIDADE_TCE, C.BANCO, C.AGENCIA, C.CONTA, C.DTLAN, C.SALDOINICIAL, C.TIPO, C.BALCO, "
      "C.RECUR AS \"DESCRICAO\", C.EMPRESA, E.NOME, C.COD_RELACIONAMENTO_TCE FROM DESCON C "
      "INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA");
  v.tabela = QStringLiteral("DESCON");
  v.chaves = QStringLiteral("CONTA");
  v.campos = {Texto("ORGAO_TCE", 3, true),
              Texto("UNIDADE_TCE", 2, true),
              Texto("BANCO", 3),
              Texto("AGENCIA", 8),
              Texto("CONTA", 12),
              {{QStringLiteral("DTLAN"), FieldType::Date}, false, QStringLiteral("dd/mm/yyyy")},
              {{QStringLiteral("SALDOINICIAL"), FieldType::Money, 2}, false, QStringLiteral("#,0.00;-#,0.00")},
              Texto("TIPO", 2),
              Texto("BALCO", 20),
              Texto("DESCRICAO", 60),
              {{QStringLiteral("EMPRESA"), FieldType::Integer}, false, {}},
              Texto("NOME", 80),
              {{QStringLiteral("COD_RELACIONAMENTO_TCE"), FieldType::Integer}, true, {}}};
  v.colunas = {{QStringLiteral("ORGAO_TCE"), QStringLiteral("OR"), true},
               {QStringLiteral("UNIDADE_TCE"), QStringLiteral("UO"), true},
               {QStringLiteral("COD_RELACIONAMENTO_TCE"), QStringLiteral("COD. TCE"), true},
               {QStringLiteral("BANCO"), {}},
               {QStringLiteral("AGENCIA"), {}},
               {QStringLiteral("CONTA"), {}},
               {QStringLiteral("DTLAN"), {}},
               {QStringLiteral("SALDOINICIAL"), {}},
               {QStringLiteral("BALCO"), {}},
               {QStringLiteral("DESCRICAO"), {}},
               {QStringLiteral("EMPRESA"), QStringLiteral("EMP")},
               {QStringLiteral("NOME"), QStringLiteral("ENTIDADE")}};
  v.camposCodigo = v.colunasCodigo = {QStringLiteral("ORGAO_TCE"), QStringLiteral("UNIDADE_TCE"),
                                      QStringLiteral("COD_RELACIONAMENTO_TCE")};
  v.falha = {QStringLiteral("Operação cancelada, ocorreram erros!")};
  v.ajuda = QStringLiteral("::/IDH_Topic2050.htm");
  return v;
}

}  // namespace vorda::cad

TFSIMPoder::TFSIMPoder(QWidget *parent) : TFrmGradeCodigos(vorda::cad::VarianteSIMPoder(), parent) {}
TFSIMUOrcamentaria::TFSIMUOrcamentaria(QWidget *parent)
    : TFrmGradeCodigos(vorda::cad::VarianteSIMUOrcamentaria(), parent) {}
TFSIMUnidade::TFSIMUnidade(QWidget *parent) : TFrmGradeCodigos(vorda::cad::VarianteSIMUnidade(), parent) {}
TFRMCCorrente::TFRMCCorrente(QWidget *parent) : TFrmGradeCodigos(vorda::cad::VarianteCCorrente(), parent) {}

void TFRMCCorrente::TeclaF2() {
  TFrmPesquisaUnidade pesquisa(this);
  if (MostraModalComFundo(&pesquisa) != 1) return;
  const std::optional<UnidadeGestoraPesquisada> unidade = pesquisa.Escolhida();
  vorda::data::ClientDataSet *cds = Modulo()->Cds();
  if (!unidade || cds->IsEmpty()) return;
  if (cds->State() == vorda::data::DataSetState::Browse) cds->Edit();
  cds->FieldByName(QStringLiteral("ORGAO_TCE"))->setAsString(unidade->orgao);
  cds->FieldByName(QStringLiteral("UNIDADE_TCE"))->setAsString(unidade->unidade);
  cds->Post();
}
