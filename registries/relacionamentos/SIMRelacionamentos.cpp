/*
 * Builds the four variant descriptions that the generic code-link grid is constructed with, one
 * per window class, and gives the bank-account window its F2 lookup. Each variant pairs a read
 * query with the table it belongs to, its key and order fields, the field types, the grid columns
 * and the fields that may be edited. The four constructors only hand their variant to
 * TFrmGradeCodigos. TeclaF2 is the one override: it writes the chosen managing unit's organ and
 * unit into the current DESCON row.
 */
#include "registries/relacionamentos/SIMRelacionamentos.h"

#include "core/UFundo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "registries/LocalizaUnidade.h"

using namespace Qt::StringLiterals;

namespace vorda::cad {

// Powers variant: the join with DESDIS keeps only powers that have at least one dotation whose
// EXTRA is 'N'. DISTINCT keeps one row per power even when it has many such dotations. ORDER BY 1,
// 3 sorts by PODER, then NOME. Only CODTCE is editable.
VarianteGrade VarianteSIMPoder() {
  return {
      .nome = u"FSIMPoder"_s,
      .legenda = u"Códigos para Orgãos - Arquivo \"OR.BAS - 103\""_s,
      .cabecalho = u"  ORGÃOS"_s,
      .instrucao = u"[Unidade Orçamentária - DUD] >  Preencha a Coluna \"OR TCM\""_s,
      // Only the powers that have budget dotations.
      .sql =
          u"SELECT DISTINCT P.PODER, P.CODTCE, P.NOME FROM TABPODER P INNER JOIN DESDIS D ON D.PODER = P.PODER "
          "WHERE D.EXTRA = 'N' ORDER BY 1, 3"_s,
      .tabela = u"TABPODER"_s,
      .chaves = u"PODER"_s,
      .ordem = u"PODER"_s,
      .campos = {Texto(u"PODER"_s, 2), Texto(u"CODTCE"_s, 20), Texto(u"NOME"_s, 60)},
      .colunas = {{.campo = u"PODER"_s, .titulo = u"OR"_s},
                  {.campo = u"CODTCE"_s, .titulo = u"OR  TCM"_s},
                  {.campo = u"NOME"_s}},
      .editaveis = {u"CODTCE"_s},
      .camposCodigo = {u"CODTCE"_s},
      .colunasCodigo = {u"CODTCE"_s},
      .falha = {.texto = u"Ocorreram erros e a operação foi cancelada"_s},
      .ajuda = u"::/IDH_Topic2010.htm"_s,
  };
}

// Budget-unit variant: PODER and ORGAO together form the key. The power's court code comes in as
// PODERTCE, so the first column, titled "OR", shows the power's court code rather than the local
// PODER code. Only CODTCE is editable.
VarianteGrade VarianteSIMUOrcamentaria() {
  return {
      .nome = u"FSIMUOrcamentaria"_s,
      .legenda = u"Relacionamento de Códigos para Unidades Orçamentárias - Arquivo \"UO.BAS - 104\""_s,
      .cabecalho = u"  UNIDADES ORÇAMENTÁRIAS"_s,
      .instrucao = u"[Unidade Orçamentária - DUD] >  Preencha a Coluna \"UO TCM\" "_s,
      .sql =
          u"SELECT DISTINCT O.PODER, O.ORGAO, P.CODTCE AS PODERTCE, O.CODTCE, O.NOME FROM TABORGAO O "
          "INNER JOIN TABPODER P ON P.PODER = O.PODER ORDER BY O.PODER, O.ORGAO"_s,
      .tabela = u"TABORGAO"_s,
      .chaves = u"PODER;ORGAO"_s,
      .ordem = u"PODER;ORGAO"_s,
      .campos = {Texto(u"PODER"_s, 2), Texto(u"ORGAO"_s, 3), Texto(u"PODERTCE"_s, 20), Texto(u"CODTCE"_s, 20),
                 Texto(u"NOME"_s, 60)},
      .colunas = {{.campo = u"PODERTCE"_s, .titulo = u"OR"_s},
                  {.campo = u"ORGAO"_s, .titulo = u"UO"_s},
                  {.campo = u"CODTCE"_s, .titulo = u"UO  TCM"_s},
                  {.campo = u"NOME"_s}},
      .editaveis = {u"CODTCE"_s},
      .camposCodigo = {u"CODTCE"_s},
      .colunasCodigo = {u"CODTCE"_s},
      .falha = {.texto = u"Ocorreram Erros! Operação Cancelada!"_s},
      .ajuda = u"::/IDH_Topic2010.htm"_s,
  };
}

// Managing-unit variant with the three-part key PODER, ORGAO, UNIDADE. TABPODER and TABORGAO are
// joined only to bring their court codes along as PODERTCE and ORGAOTCE, which are fields but not
// columns. Besides CODTCE, the law number and date are editable. It is the only one of the four
// variants that names a campoNulo (CODTCE) and centres a column.
VarianteGrade VarianteSIMUnidade() {
  return {
      .nome = u"FSIMUnidade"_s,
      .legenda = u"Relacionamento de Códigos para Unidades Gestoras - Arquivo \"UG.BAS - 108\""_s,
      .cabecalho = u"  UNIDADES GESTORAS"_s,
      .instrucao = u"[Unidade Gestora - DUD] >  Preencha a Coluna \"UG TCM\""_s,
      .sql =
          u"SELECT DISTINCT U.PODER, U.ORGAO, U.UNIDADE, U.NOME, U.CODTCE, P.CODTCE AS PODERTCE, "
          "O.CODTCE AS ORGAOTCE, U.LEI_NUMERO, U.DT_LEI FROM TABUNIDADE U INNER JOIN TABPODER P ON P.PODER = U.PODER "
          "INNER JOIN TABORGAO O ON O.PODER = U.PODER AND O.ORGAO = U.ORGAO ORDER BY U.PODER, U.ORGAO, U.UNIDADE"_s,
      .tabela = u"TABUNIDADE"_s,
      .chaves = u"PODER;ORGAO;UNIDADE"_s,
      .ordem = u"PODER;ORGAO;UNIDADE"_s,
      .campos = {Texto(u"PODER"_s, 2), Texto(u"ORGAO"_s, 3), Texto(u"UNIDADE"_s, 2), Texto(u"NOME"_s, 60),
                 Texto(u"CODTCE"_s, 20), Texto(u"PODERTCE"_s, 20), Texto(u"ORGAOTCE"_s, 20), Inteiro(u"LEI_NUMERO"_s),
                 Data(u"DT_LEI"_s, FormatoData)},
      .colunas = {{.campo = u"ORGAO"_s, .titulo = u"OR"_s},
                  {.campo = u"UNIDADE"_s, .titulo = u"UO"_s},
                  {.campo = u"CODTCE"_s, .titulo = u"UG TCM"_s, .centralizada = true},
                  {.campo = u"NOME"_s},
                  {.campo = u"LEI_NUMERO"_s, .titulo = u" Nº LEI"_s},
                  {.campo = u"DT_LEI"_s, .titulo = u" DATA LEI"_s}},
      .editaveis = {u"CODTCE"_s, u"LEI_NUMERO"_s, u"DT_LEI"_s},
      .camposCodigo = {u"CODTCE"_s},
      .colunasCodigo = {u"CODTCE"_s},
      .campoNulo = u"CODTCE"_s,
      .falha = {.texto = u"Ocorreram erros! Operação cancelada!"_s},
      .ajuda = u"::/IDH_Topic2020.htm"_s,
  };
}

// Bank-account variant: the key is CONTA alone, and it gives no .ordem while the other three do;
// its query has no ORDER BY either. C.RECUR is renamed DESCRICAO to match its field. The company
// name comes through an inner join, so an account whose EMPRESA has no TABEMPRESA row is not
// listed. The court organ, unit and relationship code are the editable fields.
VarianteGrade VarianteCCorrente() {
  return {
      .nome = u"FRMCCorrente"_s,
      .legenda = u"(PLUV - DUD)"_s,
      .cabecalho = u"  Relacionamento das Contas Bancárias com Unidades Orçamentárias para o S I M"_s,
      .instrucao =
          u"[Código do TCE] > Preencher com:\nCódigo da Unidade Orçamentária Correspondente\n\"F2\" para Selecionar"_s,
      .sql =
          u"SELECT C.ORGAO_TCE, C.UNIDADE_TCE, C.BANCO, C.AGENCIA, C.CONTA, C.DTLAN, C.SALDOINICIAL, C.TIPO, "
          "C.BALCO, C.RECUR AS \"DESCRICAO\", C.EMPRESA, E.NOME, C.COD_RELACIONAMENTO_TCE FROM DESCON C "
          "INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA"_s,
      .tabela = u"DESCON"_s,
      .chaves = u"CONTA"_s,
      .campos = {Texto(u"ORGAO_TCE"_s, 3), Texto(u"UNIDADE_TCE"_s, 2), Texto(u"BANCO"_s, 3), Texto(u"AGENCIA"_s, 8),
                 Texto(u"CONTA"_s, 12), Data(u"DTLAN"_s, FormatoData), Dinheiro(u"SALDOINICIAL"_s), Texto(u"TIPO"_s, 2),
                 Texto(u"BALCO"_s, 20), Texto(u"DESCRICAO"_s, 60), Inteiro(u"EMPRESA"_s), Texto(u"NOME"_s, 80),
                 Inteiro(u"COD_RELACIONAMENTO_TCE"_s)},
      .colunas = {{.campo = u"ORGAO_TCE"_s, .titulo = u"OR"_s},
                  {.campo = u"UNIDADE_TCE"_s, .titulo = u"UO"_s},
                  {.campo = u"COD_RELACIONAMENTO_TCE"_s, .titulo = u"COD. TCE"_s},
                  {.campo = u"BANCO"_s},
                  {.campo = u"AGENCIA"_s},
                  {.campo = u"CONTA"_s},
                  {.campo = u"DTLAN"_s},
                  {.campo = u"SALDOINICIAL"_s},
                  {.campo = u"BALCO"_s},
                  {.campo = u"DESCRICAO"_s},
                  {.campo = u"EMPRESA"_s, .titulo = u"EMP"_s},
                  {.campo = u"NOME"_s, .titulo = u"ENTIDADE"_s}},
      .editaveis = {u"ORGAO_TCE"_s, u"UNIDADE_TCE"_s, u"COD_RELACIONAMENTO_TCE"_s},
      .camposCodigo = {u"ORGAO_TCE"_s, u"UNIDADE_TCE"_s, u"COD_RELACIONAMENTO_TCE"_s},
      .colunasCodigo = {u"ORGAO_TCE"_s, u"UNIDADE_TCE"_s, u"COD_RELACIONAMENTO_TCE"_s},
      .falha = {.texto = u"Operação cancelada, ocorreram erros!"_s},
      .ajuda = u"::/IDH_Topic2050.htm"_s,
  };
}

}  // namespace vorda::cad

// Each window only hands its variant to the generic grid.
TFSIMPoder::TFSIMPoder(QWidget *parent) : TFrmGradeCodigos(vorda::cad::VarianteSIMPoder(), parent) {}
TFSIMUOrcamentaria::TFSIMUOrcamentaria(QWidget *parent)
    : TFrmGradeCodigos(vorda::cad::VarianteSIMUOrcamentaria(), parent) {}
TFSIMUnidade::TFSIMUnidade(QWidget *parent) : TFrmGradeCodigos(vorda::cad::VarianteSIMUnidade(), parent) {}
TFRMCCorrente::TFRMCCorrente(QWidget *parent) : TFrmGradeCodigos(vorda::cad::VarianteCCorrente(), parent) {}

// Opens the managing-unit lookup over a dimmed background and writes the chosen unit's organ and
// unit codes into the current account row, then posts it. Nothing is written when the lookup does
// not return 1, when no unit was chosen, or when the dataset has no rows.
void TFRMCCorrente::TeclaF2() {
  TFrmPesquisaUnidade pesquisa(this);
  if (MostraModalComFundo(&pesquisa) != 1) return;
  const std::optional<UnidadeGestoraPesquisada> unidade = pesquisa.Escolhida();
  vorda::data::ClientDataSet *cds = Modulo()->Cds();
  if (!unidade || cds->IsEmpty()) return;
  // Edit is called only from Browse, so a row already being edited or inserted keeps its state and
  // is posted with the two new values.
  if (cds->State() == vorda::data::DataSetState::Browse) cds->Edit();
  cds->FieldByName(QStringLiteral("ORGAO_TCE"))->setAsString(unidade->orgao);
  cds->FieldByName(QStringLiteral("UNIDADE_TCE"))->setAsString(unidade->unidade);
  cds->Post();
}
