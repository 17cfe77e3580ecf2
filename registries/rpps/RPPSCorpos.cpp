#include "registries/rpps/RPPSCorpos.h"

#include "core/BaseDados.h"
#include "registries/rpps/RPPSComum.h"

using namespace Qt::StringLiterals;

namespace vorda::cad {

namespace {

using namespace rpps;

// The committee (965) and the council (968).
DescricaoCadastro DescricaoCorpo(bool conselho) {
  const QString chave = conselho ? u"COD_CONSELHO"_s : u"COD_COMITE"_s;
  const QString nomeDoCorpo = conselho ? u"Conselho"_s : u"Comitê"_s;
  DescricaoCadastro d{
      .tabela = conselho ? u"RPPS_CONSELHO"_s : u"RPPS_COMITE"_s,
      .nomeCds = conselho ? u"CdsRPPSConselho"_s : u"CdsRPPSComite"_s,
      .nomeFonte = conselho ? u"DTSRPPSConselho"_s : u"DTSRPPSComite"_s,
      .legendaJanela = nomeDoCorpo + u" do RPPS"_s,
      .titulo = u"Digitação do "_s + nomeDoCorpo + u" do RPPS"_s,
  };
  d.campos = {Inteiro(chave, Exigencia::Obrigatorio), Inteiro(u"ENTIDADE"_s, Exigencia::Obrigatorio),
              Data(u"DATA_CRIACAO"_s), Texto(u"CPF_GESTOR"_s, 14), Inteiro(u"NUM_INSTR_LEGAL"_s)};
  if (conselho)
    d.campos.insert(d.campos.end(),
                    {Texto(u"TIPO_CONSELHO"_s, 1), Data(u"DATA_EXTINCAO"_s), Inteiro(u"NUM_INSTR_LEGAL_EXTINCAO"_s)});
  else d.campos.insert(d.campos.end(), {Inteiro(u"NUM_INSTR_LEGAL_EXTINCAO"_s), Data(u"DATA_EXTINCAO"_s)});
  d.campos.push_back(Data(u"DATA_REF"_s));

  const Fornecedor gestor = conselho ? Fornecedor::GestorDoConselho : Fornecedor::GestorDoComite;
  d.controles = {
      EditEntidade(true),
      {.nome = Codigo, .campo = chave, .legenda = u"Cód. "_s + nomeDoCorpo, .maiusculas = true, .maximo = 10},
      // The council clears a CPF that is no manager; the committee keeps it.
      {.nome = CPFGestor,
       .campo = u"CPF_GESTOR"_s,
       .legenda = u"CPF do Gestor"_s,
       .maiusculas = true,
       .extensao = 2,
       .saida = SaidaFornecedor(gestor, conselho),
       .pesquisa = PesquisaFornecedor(gestor, u"CPF_GESTOR"_s)},
  };
  if (conselho)
    d.controles.push_back(
        {.nome = ComboTipo,
         .tipo = TipoControle::Combo,
         .campo = u"TIPO_CONSELHO"_s,
         .legenda = u"Tipo de Conselho"_s,
         .itens = ItensPorPrefixo({u"F - Conselho Fiscal"_s, u"A - Conselho Administrativo/Previdenciário"_s}, 1),
         .largura = 300,
         .novaLinha = true});
  const QString tituloInstrumento = conselho ? u"Pesquisar Instr. Legal"_s : u"Pesquisar Instruções Legais"_s;
  const Selecao selecao = conselho ? Selecao::Conselho : Selecao::Comite;
  d.controles.insert(
      d.controles.end(),
      {
          {.nome = DataCria,
           .tipo = TipoControle::Data,
           .campo = u"DATA_CRIACAO"_s,
           .legenda = u"Data Criação"_s,
           .novaLinha = true},
          {.nome = DataExt, .tipo = TipoControle::Data, .campo = u"DATA_EXTINCAO"_s, .legenda = u"Data da Extinção"_s},
          {.nome = DataRef, .tipo = TipoControle::Data, .campo = u"DATA_REF"_s, .legenda = u"Data Referencia"_s},
          {.nome = InstrLeg,
           .campo = u"NUM_INSTR_LEGAL"_s,
           .legenda = u"Cód. Instrum. Legal"_s,
           .maiusculas = true,
           .novaLinha = true,
           .saida = SaidaInstrumento(),
           .pesquisa = PesquisaInstrumento(btnPesqLeg, tituloInstrumento, selecao, u"NUM_INSTR_LEGAL"_s)},
          {.nome = InstrExt,
           .campo = u"NUM_INSTR_LEGAL_EXTINCAO"_s,
           .legenda = u"Cód. Instrum. Extinção"_s,
           .maiusculas = true,
           .saida = SaidaInstrumento(),
           .pesquisa = PesquisaInstrumento(btnPesqExt, u"Pesquisar Instruções Legais de Extinção"_s, selecao,
                                           u"NUM_INSTR_LEGAL_EXTINCAO"_s)},
      });

  d.checagens = {
      {.controle = CodEnt, .mensagem = u"Campo Entidade Obrigatório!"_s},
      {.controle = Codigo, .mensagem = u"Campo Código do "_s + nomeDoCorpo + u" Obrigatório!"_s},
      {.controle = CPFGestor, .mensagem = u"Campo CPF Gestor Obrigatório!"_s},
      {.controle = DataCria, .mensagem = u"Campo Data da Criação Obrigatório!"_s},
      {.controle = DataRef, .mensagem = kDataReferenciaObrigatoria},
      {.controle = InstrLeg, .mensagem = u"Campo Instrução Legal Obrigatório!"_s},
  };
  if (conselho) d.checagens.push_back({.controle = ComboTipo, .mensagem = u"Campo Tipo de Conselho Obrigatório!"_s});
  d.checagens.push_back(
      {.controle = DataExt,
       .mensagem = u"Campo Data Extinção Obrigatório quando o Cód. do Instrum. Extinção for Informado!"_s,
       .quando = InstrExt});

  d.colunas = {{.campo = chave, .titulo = u"Cód. "_s + nomeDoCorpo},
               {.campo = u"ENTIDADE"_s, .titulo = u"Entidade"_s},
               {.campo = u"DATA_CRIACAO"_s, .titulo = u"Data Criação"_s},
               {.campo = u"CPF_GESTOR"_s, .titulo = u"CPF Gestor"_s}};
  if (conselho)
    d.colunas.push_back({.campo = u"TIPO_CONSELHO"_s, .titulo = u"Tipo de Conselho"_s, .centralizada = true});
  d.colunas.insert(d.colunas.end(), {{.campo = u"NUM_INSTR_LEGAL"_s, .titulo = u"Nº Instr. Legal"_s},
                                     {.campo = u"NUM_INSTR_LEGAL_EXTINCAO"_s, .titulo = u"Nº Instr. Extinção"_s},
                                     {.campo = u"DATA_EXTINCAO"_s, .titulo = u"Data Extinção"_s},
                                     {.campo = u"DATA_REF"_s, .titulo = u"Data Referente"_s}});
  return d;
}

// The committee's members (966) and the council's (969).
DescricaoCadastro DescricaoMembros(bool conselho) {
  const QString codigo = conselho ? u"COD_MEMBROS"_s : u"COD_MEMBRO"_s;
  const QString pai = conselho ? u"COD_CONSELHO"_s : u"COD_COMITE"_s;
  const QString editPai = conselho ? CodConselho : CodComite;
  const QString nomeDoCorpo = conselho ? u"Conselho"_s : u"Comitê"_s;
  DescricaoCadastro d{
      .tabela = conselho ? u"RPPS_CONSELHO_MEMBROS"_s : u"RPPS_COMITE_MEMBROS"_s,
      .nomeCds = conselho ? u"CdsRPPSConsMem"_s : u"CdsRPPSComMem"_s,
      .nomeFonte = conselho ? u"DTSRPPSConsMem"_s : u"DTSRPPSComMem"_s,
      .legendaJanela = u"Membros do "_s + nomeDoCorpo + u" do RPPS"_s,
      .titulo = u"Digitação de Membros do "_s + nomeDoCorpo + u" do RPPS"_s,
  };
  d.campos = {Inteiro(codigo, Exigencia::Obrigatorio), Inteiro(pai, Exigencia::Obrigatorio), Texto(u"CPF"_s, 14)};
  if (conselho) d.campos.push_back(Texto(u"TIPO_REPRES"_s, 1));
  d.campos.insert(d.campos.end(), {Texto(u"NOME"_s, 60), Texto(u"ENDERECO"_s, 255), Texto(u"EMAIL"_s, 100),
                                   Texto(u"TELEFONE"_s, 11), Data(u"DATA_ADMISSAO"_s), Data(u"DATA_DEMISSAO"_s)});
  if (!conselho) d.campos.insert(d.campos.end(), {Inteiro(u"NUM_INSTR_LEGAL"_s), Data(u"DATA_PUBL_EXTINCAO"_s)});
  d.campos.push_back(Data(u"DATA_REF"_s));

  // A committee member's parent code must exist and is cleared otherwise; a
  // council member's stays as typed while the lookup is open.
  Controle codigoPai{
      .nome = editPai,
      .campo = pai,
      .legenda = u"Cód. "_s + nomeDoCorpo,
      .maiusculas = true,
      .soDigitos = !conselho,
      .saida = ChecagemSaida{.sql = conselho ? u"select COD_CONSELHO from RPPS_CONSELHO where COD_CONSELHO = ?"_s
                                             : u"select COD_COMITE from RPPS_COMITE where COD_COMITE = ?"_s,
                             .limpaCampo = !conselho}};
  if (conselho)
    codigoPai.pesquisa = Pesquisa{.botao = LocConselho,
                                  .titulo = u"Pesquisar Conselhos"_s,
                                  .sql = u"SELECT * FROM RPPS_CONSELHO ORDER BY COD_CONSELHO"_s,
                                  .copias = {{.campo = pai, .coluna = u"COD_CONSELHO"_s}}};
  else
    codigoPai.pesquisa = Pesquisa{
        .botao = LocComite,
        .titulo = u"Pesquisar Comitês - Pesquisa por CPF Gestor"_s,
        .sql =
            u"SELECT CO.COD_COMITE AS Codigo_Comite, CO.ENTIDADE AS Entidade, CO.DATA_CRIACAO AS Data_Criacao, "
            "CO.CPF_GESTOR AS CPF_Gestor, CO.NUM_INSTR_LEGAL AS Numero_Instrumento_Legal, "
            "CO.NUM_INSTR_LEGAL_EXTINCAO AS Numero_Inst_Legal_Extincao, CO.DATA_EXTINCAO AS Data_Extincao, "
            "CO.DATA_REF AS Data_Referencia FROM RPPS_COMITE CO ORDER BY Codigo_Comite"_s,
        .copias = {{.campo = pai, .coluna = u"Codigo_Comite"_s}}};

  d.controles = {
      codigoPai,
      {.nome = Codigo,
       .campo = codigo,
       .legenda = u"Cód. Membro"_s,
       .maiusculas = true,
       .soDigitos = !conselho,
       .maximo = 10},
      {.nome = CPF, .campo = u"CPF"_s, .legenda = u"CPF do Membro"_s, .maiusculas = true},
      {.nome = Nome,
       .campo = u"NOME"_s,
       .legenda = u"Nome"_s,
       .maiusculas = true,
       .largura = 320,
       .novaLinha = true,
       .extensao = 2},
      {.nome = Endereco,
       .campo = u"ENDERECO"_s,
       .legenda = u"Endereço"_s,
       .maiusculas = true,
       .largura = 320,
       .extensao = 2},
      {.nome = Email,
       .campo = u"EMAIL"_s,
       .legenda = u"E-Mail"_s,
       .maiusculas = true,
       .largura = 220,
       .novaLinha = true,
       .extensao = 2},
      {.nome = DBEdit3, .campo = u"TELEFONE"_s, .legenda = u"Telefone"_s, .maiusculas = true},
      {.nome = DataAdm,
       .tipo = TipoControle::Data,
       .campo = u"DATA_ADMISSAO"_s,
       .legenda = u"Data Admissão"_s,
       .novaLinha = true},
      {.nome = DataDem, .tipo = TipoControle::Data, .campo = u"DATA_DEMISSAO"_s, .legenda = u"Data Demissão"_s},
      {.nome = DataRef, .tipo = TipoControle::Data, .campo = u"DATA_REF"_s, .legenda = u"Data Referencia"_s},
  };
  if (conselho) {
    d.controles.push_back(
        {.nome = ComboTipo,
         .tipo = TipoControle::Combo,
         .campo = u"TIPO_REPRES"_s,
         .legenda = u"Representatividade do Conselho"_s,
         .itens = ItensPorPrefixo({u"1 - Poder Executivo"_s, u"2 - Poder Legislativo"_s, u"3 - Servidores Ativos"_s,
                                   u"4 - Servidores Inativos"_s, u"9 - Outros"_s},
                                  1),
         .novaLinha = true});
  } else {
    d.controles.push_back({.nome = DataExt,
                           .tipo = TipoControle::Data,
                           .campo = u"DATA_PUBL_EXTINCAO"_s,
                           .legenda = u"Data Public. Extinção"_s});
    d.controles.push_back({.nome = InstrLeg,
                           .campo = u"NUM_INSTR_LEGAL"_s,
                           .legenda = u"Cód. Instrum. Legal"_s,
                           .maiusculas = true,
                           .soDigitos = true,
                           .novaLinha = true,
                           .saida = SaidaInstrumento(),
                           .pesquisa = PesquisaInstrumento(btnPesqLeg, u"Pesquisar Instruções Legais"_s,
                                                           Selecao::ComiteMembros, u"NUM_INSTR_LEGAL"_s)});
  }

  const auto cpfValido = [](const QString &texto) { return dm->CheckCPF.IsValid(texto); };
  d.checagens = {
      {.controle = editPai, .mensagem = u"Campo Código do "_s + nomeDoCorpo + u" Obrigatório!"_s},
      {.controle = Codigo, .mensagem = u"Campo Código do Membro Obrigatório!"_s},
      {.controle = CPF, .mensagem = u"Campo CPF do Membro Obrigatório!"_s},
      // Also when leaving the CPF or the edits after it: the committee warns
      // in a box titled "Atenção", the council clears the CPF.
      {.controle = CPF,
       .mensagem = u"CPF do Membro Inválido!"_s,
       .aceita = cpfValido,
       .limpaCampo = conselho,
       .aoSairDe = {CPF, Nome, Endereco, Email, DBEdit3},
       .tituloNaSaida = conselho ? QString() : u"Atenção"_s},
  };
  if (conselho)
    d.checagens.push_back({.controle = ComboTipo, .mensagem = u"Campo Representatividade do Conselho Obrigatório!"_s});
  d.checagens.insert(d.checagens.end(), {{.controle = Nome, .mensagem = u"Campo Nome do Membro Obrigatório!"_s},
                                         {.controle = DataAdm, .mensagem = u"Campo Data da Admissão Obrigatório!"_s},
                                         {.controle = DataRef, .mensagem = kDataReferenciaObrigatoria}});
  if (!conselho) d.checagens.push_back({.controle = InstrLeg, .mensagem = u"Campo Instrução Legal Obrigatório!"_s});

  d.colunas = {{.campo = codigo, .titulo = u"Cód. Membro"_s},
               {.campo = pai, .titulo = u"Cód. "_s + nomeDoCorpo},
               {.campo = u"CPF"_s, .titulo = u"CPF Membro"_s},
               {.campo = u"NOME"_s, .titulo = u"Nome"_s},
               {.campo = u"ENDERECO"_s, .titulo = u"Endereço"_s},
               {.campo = u"EMAIL"_s, .titulo = u"E-Mail"_s},
               {.campo = u"TELEFONE"_s, .titulo = u"Telefone"_s},
               {.campo = u"DATA_ADMISSAO"_s, .titulo = u"Data Admissão"_s},
               {.campo = u"DATA_DEMISSAO"_s, .titulo = u"Data Demissão"_s}};
  if (!conselho)
    d.colunas.insert(d.colunas.end(), {{.campo = u"NUM_INSTR_LEGAL"_s, .titulo = u"Nº Instr. Legal"_s},
                                       {.campo = u"DATA_PUBL_EXTINCAO"_s, .titulo = u"Data Publ. Extinção"_s}});
  d.colunas.push_back({.campo = u"DATA_REF"_s, .titulo = u"Data Referente"_s});
  if (conselho) d.colunas.push_back({.campo = u"TIPO_REPRES"_s, .titulo = u"Represent. Conselho"_s});
  return d;
}

}  // namespace

DescricaoCadastro DescricaoRPPSComite() { return DescricaoCorpo(false); }
DescricaoCadastro DescricaoRPPSConselho() { return DescricaoCorpo(true); }
DescricaoCadastro DescricaoRPPSComiteMembro() { return DescricaoMembros(false); }
DescricaoCadastro DescricaoRPPSConselhoMembro() { return DescricaoMembros(true); }

}  // namespace vorda::cad
