/*
 * Describes the per-diem registry and builds its list-and-detail data module from that
 * description. One SQL on VIEWLIQ, bound to the liquidation's PKEMP and NUMSUB edits, serves both
 * the check on leaving the instalment edit and the check on confirm, with one shared message. The
 * liquidation lookup fills PKEMP, NUMSUB, the agent's name and the CPF. The other controls are
 * split between a liquidation box and two tabs, agent and financial. The list is read by joining
 * liquidations, expenses and per-diems, and a chosen row's detail is reread by its two keys.
 */
#include "registries/uDM_CadDiarias.h"

#include "registries/LocalizaLiquidacao.h"

using namespace Qt::StringLiterals;

namespace vorda::cad {

DescricaoCadastro DescricaoCadDiarias() {
  using namespace diarias;
  // Shown both when the instalment is left empty and when the confirm check finds no matching
  // liquidation.
  const QString faltaLiquidacao = u"Obrigatório informar os dados da liquidação!"_s;
  // The two "?" are bound in the order of .parametros, EdPkemp then DBEdit2. For example, PKEMP 35
  // and NUMSUB 2 pass only if VIEWLIQ holds that pair. The exit check's .pesquisaDe points back at
  // EdPkemp's lookup.
  const QString liquidacao = u"select PKEMP, NUMSUB from VIEWLIQ WHERE PKEMP = ? AND NUMSUB = ?"_s;
  // Builds the date controls for the four date fields. The column name arrives as a char string
  // read as Latin-1, and grupo stays empty unless given, which only DT_EMISSAO does
  // (TabFinanceiro).
  const auto data = [](const QString &nome, const char *campo, const QString &legenda, const QString &grupo = {}) {
    // Only nome, tipo, campo, legenda and grupo are set; every other member of Controle keeps its
    // default.
    return Controle{.nome = nome,
                    .tipo = TipoControle::Data,
                    .campo = QString::fromLatin1(campo),
                    .legenda = legenda,
                    .grupo = grupo};
  };
  // The lookup copies the INSMF column into CPF with digits only, which fits the 11-character CPF
  // field. VLR_TOTAL is bound twice: read-only as EdTotalLiquidacao in the liquidation box, and
  // editable as EdVlrTotal on the financial tab. A new record starts with PKEMP and NUMSUB at 0.
  // The detail query inner-joins VIEWLIQ and the list also joins DESPES, so a per-diem without a
  // matching liquidation or expense row is not shown. colunaCodigo and colunaNome use sqlLista's
  // aliases S and T, and focus starts on DbEdit1, the PORTARIA edit.
  return {
      .tabela = u"KORVI_DIARIA"_s,
      .nomeCds = u"cdsDiarias"_s,
      .nomeFonte = u"dsDiarias"_s,
      .campos = {Inteiro(u"PKEMP"_s, Exigencia::Obrigatorio), Inteiro(u"NUMSUB"_s, Exigencia::Obrigatorio),
                 Texto(u"PORTARIA"_s, 10), Data(u"DT_PORTARIA"_s), Texto(u"MOTIVO"_s, 255), Texto(u"CIDADE"_s, 40),
                 Texto(u"UF"_s, 2), Data(u"DT_SAIDA"_s), Data(u"DT_CHEGADA"_s), Texto(u"MATRICULA"_s, 20),
                 Texto(u"NOME"_s, 80), Texto(u"CPF"_s, 11), Hora(u"HORA_SAIDA"_s), Hora(u"HORA_CHEGADA"_s),
                 Real(u"QTD"_s), Real(u"VLR_UNI"_s, u"###,##0.00"_s), Real(u"VLR_TOTAL"_s, u"###,##0.00"_s),
                 Data(u"DT_EMISSAO"_s)},
      .controles =
          {
              // The liquidation: picked in its lookup, or typed and checked
              // when the instalment is left.
              {.nome = EdPkemp,
               .campo = u"PKEMP"_s,
               .grupo = GrpLiquidacao,
               .pesquisa = Pesquisa{.botao = BtnEntidade,
                                    .dialogo = [](QWidget *dono) { return TFrmPesquisaLiquidacao::Pesquisa(dono); },
                                    .copias = {{.campo = u"PKEMP"_s, .coluna = u"PKEMP"_s},
                                               {.campo = u"NUMSUB"_s, .coluna = u"NUMSUB"_s},
                                               {.campo = u"NOME"_s, .coluna = u"NOME"_s},
                                               {.campo = u"CPF"_s, .coluna = u"INSMF"_s, .soDigitos = true}}}},
              {.nome = DBEdit2,
               .campo = u"NUMSUB"_s,
               .grupo = GrpLiquidacao,
               .saida = ChecagemSaida{.sql = liquidacao,
                                      .parametros = {EdPkemp, DBEdit2},
                                      .mensagemVazio = faltaLiquidacao,
                                      .pesquisaDe = EdPkemp}},
              {.nome = EdTotalLiquidacao,
               .campo = u"VLR_TOTAL"_s,
               .legenda = u"Valor Total:"_s,
               .grupo = GrpLiquidacao,
               .somenteLeitura = true},
              {.nome = DbEdit1, .campo = u"PORTARIA"_s, .legenda = u"Portaria:"_s},
              data(EdDtPortaria, "DT_PORTARIA", u"Data da Portaria:"_s),
              {.nome = MemoMotivo,
               .tipo = TipoControle::Memo,
               .campo = u"MOTIVO"_s,
               .legenda = u"Motivo:"_s,
               .maximo = 510,
               .novaLinha = true,
               .extensao = 4},
              {.nome = EdCidade, .campo = u"CIDADE"_s, .legenda = u"Cidade:"_s, .largura = 250, .novaLinha = true},
              {.nome = EdUF, .campo = u"UF"_s, .legenda = u"UF:"_s, .maiusculas = true, .largura = 40},
              data(EdDtSaida, "DT_SAIDA", u"Data da Saída:"_s),
              data(EdDtChegada, "DT_CHEGADA", u"Data da Chegada:"_s),
              {.nome = EdMatricula,
               .campo = u"MATRICULA"_s,
               .legenda = u"Matrícula:"_s,
               .grupo = TabAgente,
               .largura = 160},
              {.nome = EdNome,
               .campo = u"NOME"_s,
               .legenda = u"Nome do Agente Público Municipal:"_s,
               .grupo = TabAgente,
               .largura = 380},
              {.nome = EdCPF, .campo = u"CPF"_s, .legenda = u"CPF do Agente:"_s, .grupo = TabAgente},
              {.nome = EdHoraSaida,
               .tipo = TipoControle::Hora,
               .campo = u"HORA_SAIDA"_s,
               .legenda = u"Hora da Saída:"_s,
               .grupo = TabFinanceiro},
              {.nome = EdHoraChegada,
               .tipo = TipoControle::Hora,
               .campo = u"HORA_CHEGADA"_s,
               .legenda = u"Hora da Chegada:"_s,
               .grupo = TabFinanceiro},
              {.nome = EdQtd,
               .tipo = TipoControle::Numero,
               .campo = u"QTD"_s,
               .legenda = u"Quantidade:"_s,
               .grupo = TabFinanceiro},
              {.nome = EdVlrUni,
               .tipo = TipoControle::Numero,
               .campo = u"VLR_UNI"_s,
               .legenda = u"Valor Unitário:"_s,
               .grupo = TabFinanceiro,
               .novaLinha = true},
              {.nome = EdVlrTotal,
               .tipo = TipoControle::Numero,
               .campo = u"VLR_TOTAL"_s,
               .legenda = u"Valor Total:"_s,
               .grupo = TabFinanceiro},
              data(EdDtEmissao, "DT_EMISSAO", u"Data da Emissão:"_s, TabFinanceiro),
          },
      .grupos = {{.nome = GrpLiquidacao, .titulo = u" Selecione a Liquidação: "_s},
                 {.nome = TabAgente, .tipo = TipoGrupo::Aba, .titulo = u"   Dados do Agente Público   "_s},
                 {.nome = TabFinanceiro, .tipo = TipoGrupo::Aba, .titulo = u"   Dados Financeiros"_s}},
      // No payment without a liquidation that exists.
      .checagens = {{.controle = EdPkemp,
                     .mensagem = faltaLiquidacao,
                     .sqlExiste = liquidacao,
                     .parametros = {EdPkemp, DBEdit2}}},
      .legendaJanela = u"Cadastro de Diárias - Arquivo \"DA.OUT - 805\""_s,
      .lista = Lista{.sqlDetalhe = u"SELECT D.* FROM KORVI_DIARIA D INNER JOIN VIEWLIQ V ON V.PKEMP = D.PKEMP "
                                   "AND V.NUMSUB = D.NUMSUB WHERE D.PKEMP = :PKEMP AND D.NUMSUB = :NUMSUB"_s,
                     .chaves = {u"PKEMP"_s, u"NUMSUB"_s},
                     .valoresNovos = {{u"PKEMP"_s, 0}, {u"NUMSUB"_s, 0}},
                     .cabecalhoCadastro = u"Cadastro de Diárias"_s,
                     .sqlLista = u"SELECT S.NEMPG, V.PKEMP, V.NUMSUB, S.VADEM, T.NOME, T.DT_SAIDA, T.CIDADE "
                                 "FROM VIEWLIQ V INNER JOIN DESPES S ON S.PKEMP = V.PKEMP "
                                 "INNER JOIN KORVI_DIARIA T ON T.PKEMP = V.PKEMP AND T.NUMSUB = V.NUMSUB"_s,
                     .ordemLista = u"T.PKEMP, T.NUMSUB"_s,
                     .colunasLista = {{.campo = u"NEMPG"_s, .titulo = u"NEMPG"_s},
                                      {.campo = u"PKEMP"_s, .titulo = u"PKEMP"_s},
                                      {.campo = u"NUMSUB"_s, .titulo = u"NUMSUB"_s},
                                      {.campo = u"VADEM"_s, .titulo = u"VADEM"_s, .formato = u"###,##0.00"_s},
                                      {.campo = u"NOME"_s, .titulo = u"NOME"_s},
                                      {.campo = u"DT_SAIDA"_s, .titulo = u"DT_SAIDA"_s},
                                      {.campo = u"CIDADE"_s, .titulo = u"CIDADE"_s}},
                     .colunaCodigo = u"S.NEMPG"_s,
                     .colunaNome = u"T.NOME"_s,
                     .mensagemPesquisaVazia = u"Informe o filtro da pesquisa!"_s,
                     .focoInicial = DbEdit1,
                     .topicoAjuda = u"::/IDH_Topic2150.htm"_s},
  };
}

}  // namespace vorda::cad

// The description is rebuilt for each module, and cdsDiarias is read from Cds once the list base
// has been built.
TDM_CadDiarias::TDM_CadDiarias(QObject *dono)
    : TDM_CadastroLista(vorda::cad::DescricaoCadDiarias(), dono), cdsDiarias(Cds()) {}
