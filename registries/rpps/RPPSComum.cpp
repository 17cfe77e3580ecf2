/*
 * Builds the shared pieces the pension-regime registry descriptions are made of. These are the
 * entity edit, the supplier checks and lookups, the legal-instrument checks and lookups, and the
 * allocation class captions. Each function returns a new value built from the header's
 * control-name constants, so registries combine them freely.
 */
#include "registries/rpps/RPPSComum.h"

using namespace Qt::StringLiterals;

namespace vorda::cad::rpps {

namespace {
// The returned function captures the column name by copy and reads that column of a result row as
// text. The supplier pieces use it to put the row's NOME on LabForFun.
TextoDaLinha Coluna(const QString &nome) {
  return [nome](const LinhaConsulta &l) { return l.value(nome).toString(); };
}
}  // namespace

// The exit check looks the typed code up in TABEMPRESA; limpaDesconhecida decides whether a code
// with no match is cleared. The lookup copies the chosen row's EMPRESA into ENTIDADE.
Controle EditEntidade(bool limpaDesconhecida) {
  return {.nome = CodEnt,
          .campo = u"ENTIDADE"_s,
          .legenda = u"Entidade"_s,
          .maiusculas = true,
          .dica = u"Informe o Código da Entidade"_s,
          .saida = ChecagemSaida{.sql = u"select empresa, nome from TABEMPRESA where empresa = ?"_s,
                                 .limpaCampo = limpaDesconhecida},
          .pesquisa = Pesquisa{.botao = LocEmpresa,
                               .titulo = u"Pesquisar Entidades"_s,
                               .sql = u"SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"_s,
                               .copias = {{.campo = u"ENTIDADE"_s, .coluna = u"EMPRESA"_s}}}};
}

// Both manager kinds share the CODTIP = '02' query, so committee and council checks differ only in
// clearing. The check matches the typed document against INSMF and shows the supplier's NOME
// beside the edit.
ChecagemSaida SaidaFornecedor(Fornecedor tipo, bool limpaDesconhecido) {
  // Managers are the suppliers of CODTIP '02'; a fund is any other supplier.
  const QString sql = tipo == Fornecedor::Fundo ? u"select INSMF, NOME FROM DESFOR where INSMF = ? and CODTIP <> '02'"_s
                                                : u"select INSMF, NOME FROM DESFOR where INSMF = ? and CODTIP = '02'"_s;
  return {.sql = sql, .limpaCampo = limpaDesconhecido, .rotulo = LabForFun, .textoRotulo = Coluna(u"NOME"_s)};
}

// Each select aliases INSMF, and the copy names that alias with the same spelling ("Documento" for
// the committee, "DOCUMENTO" otherwise). That is how the picked document lands in campo.
Pesquisa PesquisaFornecedor(Fornecedor tipo, const QString &campo) {
  switch (tipo) {
    case Fornecedor::GestorDoComite:
      return {.botao = btnPesqForFun,
              .titulo = u"Pesquisar Fornecedor "_s,
              .sql =
                  u"SELECT CODIF AS Codigo, NOME AS Nome, INSMF AS Documento FROM DESFOR WHERE CODTIP = '02' "
                  "ORDER BY CODIF"_s,
              .copias = {{.campo = campo, .coluna = u"Documento"_s}},
              .rotulo = LabForFun,
              .textoRotulo = Coluna(u"NOME"_s)};
    case Fornecedor::GestorDoConselho:
      return {
          .botao = btnPesqForFun,
          .titulo = u"Pesquisar Gestor "_s,
          .sql = u"SELECT CODIF AS CODIGO, NOME, INSMF AS DOCUMENTO FROM DESFOR WHERE CODTIP = '02' ORDER BY CODIF"_s,
          .copias = {{.campo = campo, .coluna = u"DOCUMENTO"_s}},
          .rotulo = LabForFun,
          .textoRotulo = Coluna(u"NOME"_s)};
    // The fund falls through to the lookup of every supplier whose CODTIP is not '02'.
    case Fornecedor::Fundo: break;
  }
  return {.botao = btnPesqForFun,
          .titulo = u"Pesquisar Fornecedor "_s,
          .sql = u"SELECT CODIF AS CODIGO, NOME, INSMF AS DOCUMENTO FROM DESFOR WHERE CODTIP <> '02' ORDER BY CODIF"_s,
          .copias = {{.campo = campo, .coluna = u"DOCUMENTO"_s}},
          .rotulo = LabForFun,
          .textoRotulo = Coluna(u"NOME"_s)};
}

ChecagemSaida SaidaInstrumento() {
  return {.sql = u"select NUM_INSTR_LEGAL from RPPS_LEGISLACAO where NUM_INSTR_LEGAL = ?"_s, .limpaCampo = true};
}

Pesquisa PesquisaInstrumento(const QString &botao, const QString &titulo, Selecao selecao, const QString &campo) {
  // Numero_Inst_Legal is the number's alias in both committee selects. The council's select names
  // it Num_Instrumento_Legal, so its copy column is switched to match.
  QString sql, coluna = u"Numero_Inst_Legal"_s;
  switch (selecao) {
    case Selecao::Comite:
      sql =
          u"SELECT RP.NUM_INSTR_LEGAL AS Numero_Inst_Legal, RP.DATA_PUBL AS Data_Publicacao, RP.FUNCAO AS Funcao, "
          "RP.EMENTA AS Ementario, RP.TIPO AS Tipo, RP.NUM_LEGIS_REVOG AS Num_Legislacao_Revog, "
          "RP.DATA_LEGIS_REVOG AS Data_Legislacao_Revog FROM RPPS_LEGISLACAO RP"_s;
      break;
    // The two committee wordings differ only in the aliases of the revocation columns.
    case Selecao::ComiteMembros:
      sql =
          u"SELECT RP.NUM_INSTR_LEGAL AS Numero_Inst_Legal, RP.DATA_PUBL AS Data_Publicacao, RP.FUNCAO AS Funcao, "
          "RP.EMENTA AS Ementario, RP.TIPO AS Tipo, RP.NUM_LEGIS_REVOG AS Numero_Legis_Revog, "
          "RP.DATA_LEGIS_REVOG AS Data_Legis_Revog FROM RPPS_LEGISLACAO RP"_s;
      break;
    case Selecao::Conselho:
      sql =
          u"SELECT NUM_INSTR_LEGAL AS Num_Instrumento_Legal, DATA_PUBL AS Data_Publicacao, FUNCAO, "
          "EMENTA AS Ementario, TIPO AS TIPO, NUM_LEGIS_REVOG, DATA_LEGIS_REVOG FROM RPPS_LEGISLACAO"_s;
      coluna = u"Num_Instrumento_Legal"_s;
      break;
  }
  return {.botao = botao, .titulo = titulo, .sql = sql, .copias = {{.campo = campo, .coluna = coluna}}};
}

// Sixteen captions; the first three digits are the class code, 1xx citing Art. 7º, 2xx Art. 8º,
// and 999 the rest.
QStringList ClassesDeAlocacao() {
  return {u"101 - Títulos Tesouro Nacional - SELIC - Art. 7º, I, \"a\""_s,
          u"102 - FI 100% títulos TN - Art. 7º, I, \"b\""_s,
          u"103 - Operações Compromissadas - Art. 7º, II"_s,
          u"104 - FI Renda Fixa/Referenciados RF - Art. 7º, III"_s,
          u"105 - FI de Renda Fixa - Art. 7º, IV"_s,
          u"106 - Poupança - Art. 7º, V"_s,
          u"107 - FI em Direitos Creditórios – Aberto - Art. 7º, VI"_s,
          u"108 - FI em Direitos Creditórios – Fechado - Art. 7º, VII, \"a\""_s,
          u"109 - FI Renda Fixa \"Crédito Privado\" - Art. 7º, VII, \"b\""_s,
          u"201 - FI Ações referenciados - Art. 8º, I"_s,
          u"202 - FI de Índices Referenciados em Ações - Art. 8º, II"_s,
          u"203 - FI em Ações - Art. 8º, III"_s,
          u"204 - FI Multimercado - aberto - Art. 8º, IV"_s,
          u"205 - FI em Participações - fechado - Art. 8º, V"_s,
          u"206 - FI Imobiliário - cotas negociadas em bolsa - Art. 8º, VI"_s,
          u"999 - Outros"_s};
}

}  // namespace vorda::cad::rpps
