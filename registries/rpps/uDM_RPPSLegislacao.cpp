/*
 * Describes the legislation registry and builds its data module from that description. The
 * description has seven fields of RPPS_LEGISLACAO, one panel control for each field, five confirm
 * checks, and seven grid columns in the same order as the fields. TDM_RPPSLegislacao passes the
 * description to TDM_Cadastro, and the window in URPPSLegislacao.cpp finds its controls by the
 * .nome values used here.
 */
#include "registries/rpps/uDM_RPPSLegislacao.h"

using namespace Qt::StringLiterals;

namespace vorda::cad {

// Only NUM_INSTR_LEGAL is marked Obrigatorio at field level. Function, kind, date and summary are
// required only through .checagens, and the revocation number and date are required by neither.
DescricaoCadastro DescricaoRPPSLegislacao() {
  using namespace legislacao;
  // Both combos pass 1 to ItensPorPrefixo, which is the width of their one-character FUNCAO and
  // TIPO columns and the length of each item's code before " - ", as "L" in "L - Lei". In the
  // grid, only EMENTA is given a width (320).
  return {
      .tabela = u"RPPS_LEGISLACAO"_s,
      .nomeCds = u"CDSRPPSLegis"_s,
      .nomeFonte = u"DTSRPPSLegis"_s,
      .campos = {Inteiro(u"NUM_INSTR_LEGAL"_s, Exigencia::Obrigatorio), Data(u"DATA_PUBL"_s), Texto(u"FUNCAO"_s, 1),
                 Texto(u"EMENTA"_s, 200), Texto(u"TIPO"_s, 1), Texto(u"NUM_LEGIS_REVOG"_s, 10),
                 Data(u"DATA_LEGIS_REVOG"_s)},
      .controles =
          {
              {.nome = NumInstr,
               .campo = u"NUM_INSTR_LEGAL"_s,
               .legenda = u"Numero"_s,
               .maiusculas = true,
               .maximo = 10,
               .dica = u"Informe o Código do Instrumento Legal"_s},
              {.nome = ComboFuncao,
               .tipo = TipoControle::Combo,
               .campo = u"FUNCAO"_s,
               .legenda = u"Função"_s,
               .itens = ItensPorPrefixo(
                   {u"1 - Criação do RPPS"_s, u"2 - Reestruturação/Alteração"_s, u"3 - Extinção"_s}, 1)},
              {.nome = ComboTipo,
               .tipo = TipoControle::Combo,
               .campo = u"TIPO"_s,
               .legenda = u"Tipo"_s,
               .itens = ItensPorPrefixo({u"L - Lei"_s, u"D - Decreto"_s, u"P - Portaria"_s, u"R - Resolução"_s,
                                         u"I - Instrução Normativa"_s},
                                        1)},
              {.nome = DataPublic,
               .tipo = TipoControle::Data,
               .campo = u"DATA_PUBL"_s,
               .legenda = u"Data da Publicação"_s},
              {.nome = Ementa,
               .tipo = TipoControle::Memo,
               .campo = u"EMENTA"_s,
               .legenda = u"Ementa"_s,
               .novaLinha = true,
               .extensao = 4},
              {.nome = NumRevog,
               .campo = u"NUM_LEGIS_REVOG"_s,
               .legenda = u"Nº da Revogação"_s,
               .maiusculas = true,
               .dica = u"Informe o Código da Revogação"_s,
               .novaLinha = true},
              {.nome = DataRevog,
               .tipo = TipoControle::Data,
               .campo = u"DATA_LEGIS_REVOG"_s,
               .legenda = u"Data da Revogação"_s},
          },
      .checagens =
          {
              {.controle = NumInstr, .mensagem = u"Campo Numero de Instrução Obrigatório!"_s},
              {.controle = ComboFuncao, .mensagem = u"Campo Função Obrigatório!"_s},
              {.controle = ComboTipo, .mensagem = u"Campo Tipo Obrigatório!"_s},
              {.controle = DataPublic, .mensagem = u"Campo Data da Publicação Obrigatório!"_s},
              {.controle = Ementa, .mensagem = u"Campo Ementa Obrigatório!"_s},
          },
      .colunas =
          {
              {.campo = u"NUM_INSTR_LEGAL"_s, .titulo = u"Nº Instrum. Legal"_s},
              {.campo = u"DATA_PUBL"_s, .titulo = u"Data Public."_s, .centralizada = true},
              {.campo = u"FUNCAO"_s, .titulo = u"Função"_s, .centralizada = true},
              {.campo = u"EMENTA"_s, .titulo = u"Ementa"_s, .largura = 320},
              {.campo = u"TIPO"_s, .titulo = u"Tipo Instr."_s, .centralizada = true},
              {.campo = u"NUM_LEGIS_REVOG"_s, .titulo = u"Nº Legisl. Revog."_s},
              {.campo = u"DATA_LEGIS_REVOG"_s, .titulo = u"Data Legisl. Revog."_s, .centralizada = true},
          },
      .legendaJanela = u"Legislação do RPPS"_s,
      .titulo = u"Digitação da Legislação do RPPS"_s,
  };
}

}  // namespace vorda::cad

// The description is rebuilt for each module constructed. CDSRPPSLegis is read from Cds once the
// base exists, and its name matches .nomeCds.
TDM_RPPSLegislacao::TDM_RPPSLegislacao(QObject *dono)
    : TDM_Cadastro(vorda::cad::DescricaoRPPSLegislacao(), dono), CDSRPPSLegis(Cds()) {}
