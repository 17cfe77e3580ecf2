/*
 * Builds the registry descriptions of the committee (965), the council (968) and their members
 * (966, 969) from two templates. Each kind is first reduced to a small struct of what sets it
 * apart (Corpo or Membros). DescricaoCorpo and DescricaoMembros then fill one DescricaoCadastro,
 * splicing that struct's optional vectors into fixed field, control, check and column lists with
 * Juntos. The four public functions at the end pair each struct with its template.
 */
#include "registries/rpps/RPPSCorpos.h"

#include <initializer_list>

#include "core/BaseDados.h"
#include "registries/rpps/RPPSComum.h"

using namespace Qt::StringLiterals;

namespace vorda::cad {

namespace {

using namespace rpps;

// The parts, in their order.
template <typename T>
std::vector<T> Juntos(std::initializer_list<std::vector<T>> partes) {
  // Concatenates the parts in order, so {a, b}, {}, {c} gives {a, b, c}. An empty part adds
  // nothing, which is how the committee, lacking a kind combo, gets the same lists minus that
  // piece.
  std::vector<T> v;
  for (const std::vector<T> &p : partes) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// What sets the committee (965) and the council (968) apart; the
// description below reads the same for both.
struct Corpo {
  // Table and data-set names of the body's registry.
  QString tabela, nomeCds, nomeFonte;
  QString chave;  // the body's code field
  QString nome;   // "Comitê", "Conselho"
  // Picks the supplier query for the manager's CPF check and lookup.
  Fornecedor gestor;
  bool limpaGestorDesconhecido;  // the council clears a CPF that is no manager; the committee keeps it
  QString tituloInstrumento;
  // Which wording of the instrument select both instrument lookups of the body use.
  Selecao selecao;
  std::vector<Campo> camposExtincao;    // after the legal instrument, in the table's order
  std::vector<Controle> controlesTipo;  // after the manager's CPF: the council's kind
  std::vector<Checagem> checagensTipo;  // before the extinction's
  std::vector<Coluna> colunasTipo;      // after the manager's CPF
};

// The committee keeps an unknown manager CPF and has no kind combo, check or column. Its
// extinction fields are the extinction instrument, then the date.
Corpo Comite() {
  return {
      .tabela = u"RPPS_COMITE"_s,
      .nomeCds = u"CdsRPPSComite"_s,
      .nomeFonte = u"DTSRPPSComite"_s,
      .chave = u"COD_COMITE"_s,
      .nome = u"Comitê"_s,
      .gestor = Fornecedor::GestorDoComite,
      .limpaGestorDesconhecido = false,
      .tituloInstrumento = u"Pesquisar Instruções Legais"_s,
      .selecao = Selecao::Comite,
      .camposExtincao = {Inteiro(u"NUM_INSTR_LEGAL_EXTINCAO"_s), Data(u"DATA_EXTINCAO"_s)},
  };
}

// The council puts TIPO_CONSELHO ahead of its extinction fields, which then run date before
// instrument. It adds the kind combo with two captions, a required check for it and a centred grid
// column.
Corpo Conselho() {
  return {
      .tabela = u"RPPS_CONSELHO"_s,
      .nomeCds = u"CdsRPPSConselho"_s,
      .nomeFonte = u"DTSRPPSConselho"_s,
      .chave = u"COD_CONSELHO"_s,
      .nome = u"Conselho"_s,
      .gestor = Fornecedor::GestorDoConselho,
      .limpaGestorDesconhecido = true,
      .tituloInstrumento = u"Pesquisar Instr. Legal"_s,
      .selecao = Selecao::Conselho,
      .camposExtincao = {Texto(u"TIPO_CONSELHO"_s, 1), Data(u"DATA_EXTINCAO"_s),
                         Inteiro(u"NUM_INSTR_LEGAL_EXTINCAO"_s)},
      .controlesTipo = {{.nome = ComboTipo,
                         .tipo = TipoControle::Combo,
                         .campo = u"TIPO_CONSELHO"_s,
                         .legenda = u"Tipo de Conselho"_s,
                         .itens = ItensPorPrefixo(
                             {u"F - Conselho Fiscal"_s, u"A - Conselho Administrativo/Previdenciário"_s}, 1),
                         .largura = 300,
                         .novaLinha = true}},
      .checagensTipo = {{.controle = ComboTipo, .mensagem = u"Campo Tipo de Conselho Obrigatório!"_s}},
      .colunasTipo = {{.campo = u"TIPO_CONSELHO"_s, .titulo = u"Tipo de Conselho"_s, .centralizada = true}},
  };
}

// Field order: code, entity, creation date, manager CPF, legal instrument, the kind's extinction
// fields, reference date. That makes eight fields for the committee and nine for the council, with
// code and entity marked Obrigatorio. The entity edit clears an unknown entity for both bodies.
DescricaoCadastro DescricaoCorpo(const Corpo &c) {
  // Controls run entity, body code (at most 10 characters), manager CPF, the council's kind combo,
  // then dates and the two instrument edits. Both instrument lookups share the body's select but
  // copy into different fields. The kind check sits between the required-field checks and the
  // extinction check. Per its message, that last one asks for the extinction date once an
  // extinction instrument is given. With nome "Comitê", the window reads "Comitê do RPPS".
  return {
      .tabela = c.tabela,
      .nomeCds = c.nomeCds,
      .nomeFonte = c.nomeFonte,
      .campos =
          Juntos<Campo>({{Inteiro(c.chave, Exigencia::Obrigatorio), Inteiro(u"ENTIDADE"_s, Exigencia::Obrigatorio),
                          Data(u"DATA_CRIACAO"_s), Texto(u"CPF_GESTOR"_s, 14), Inteiro(u"NUM_INSTR_LEGAL"_s)},
                         c.camposExtincao,
                         {Data(u"DATA_REF"_s)}}),
      .controles = Juntos<Controle>(
          {{EditEntidade(true),
            {.nome = Codigo, .campo = c.chave, .legenda = u"Cód. "_s + c.nome, .maiusculas = true, .maximo = 10},
            {.nome = CPFGestor,
             .campo = u"CPF_GESTOR"_s,
             .legenda = u"CPF do Gestor"_s,
             .maiusculas = true,
             .extensao = 2,
             .saida = SaidaFornecedor(c.gestor, c.limpaGestorDesconhecido),
             .pesquisa = PesquisaFornecedor(c.gestor, u"CPF_GESTOR"_s)}},
           c.controlesTipo,
           {{.nome = DataCria,
             .tipo = TipoControle::Data,
             .campo = u"DATA_CRIACAO"_s,
             .legenda = u"Data Criação"_s,
             .novaLinha = true},
            {.nome = DataExt,
             .tipo = TipoControle::Data,
             .campo = u"DATA_EXTINCAO"_s,
             .legenda = u"Data da Extinção"_s},
            {.nome = DataRef, .tipo = TipoControle::Data, .campo = u"DATA_REF"_s, .legenda = u"Data Referencia"_s},
            {.nome = InstrLeg,
             .campo = u"NUM_INSTR_LEGAL"_s,
             .legenda = u"Cód. Instrum. Legal"_s,
             .maiusculas = true,
             .novaLinha = true,
             .saida = SaidaInstrumento(),
             .pesquisa = PesquisaInstrumento(btnPesqLeg, c.tituloInstrumento, c.selecao, u"NUM_INSTR_LEGAL"_s)},
            {.nome = InstrExt,
             .campo = u"NUM_INSTR_LEGAL_EXTINCAO"_s,
             .legenda = u"Cód. Instrum. Extinção"_s,
             .maiusculas = true,
             .saida = SaidaInstrumento(),
             .pesquisa = PesquisaInstrumento(btnPesqExt, u"Pesquisar Instruções Legais de Extinção"_s, c.selecao,
                                             u"NUM_INSTR_LEGAL_EXTINCAO"_s)}}}),
      .checagens = Juntos<Checagem>(
          {{{.controle = CodEnt, .mensagem = u"Campo Entidade Obrigatório!"_s},
            {.controle = Codigo, .mensagem = u"Campo Código do "_s + c.nome + u" Obrigatório!"_s},
            {.controle = CPFGestor, .mensagem = u"Campo CPF Gestor Obrigatório!"_s},
            {.controle = DataCria, .mensagem = u"Campo Data da Criação Obrigatório!"_s},
            {.controle = DataRef, .mensagem = kDataReferenciaObrigatoria},
            {.controle = InstrLeg, .mensagem = u"Campo Instrução Legal Obrigatório!"_s}},
           c.checagensTipo,
           {{.controle = DataExt,
             .mensagem = u"Campo Data Extinção Obrigatório quando o Cód. do Instrum. Extinção for Informado!"_s,
             .quando = InstrExt}}}),
      .colunas = Juntos<Coluna>({{{.campo = c.chave, .titulo = u"Cód. "_s + c.nome},
                                  {.campo = u"ENTIDADE"_s, .titulo = u"Entidade"_s},
                                  {.campo = u"DATA_CRIACAO"_s, .titulo = u"Data Criação"_s},
                                  {.campo = u"CPF_GESTOR"_s, .titulo = u"CPF Gestor"_s}},
                                 c.colunasTipo,
                                 {{.campo = u"NUM_INSTR_LEGAL"_s, .titulo = u"Nº Instr. Legal"_s},
                                  {.campo = u"NUM_INSTR_LEGAL_EXTINCAO"_s, .titulo = u"Nº Instr. Extinção"_s},
                                  {.campo = u"DATA_EXTINCAO"_s, .titulo = u"Data Extinção"_s},
                                  {.campo = u"DATA_REF"_s, .titulo = u"Data Referente"_s}}}),
      .legendaJanela = c.nome + u" do RPPS"_s,
      .titulo = u"Digitação do "_s + c.nome + u" do RPPS"_s,
  };
}

// What sets the committee's members (966) and the council's (969) apart.
struct Membros {
  // Table and data-set names of the member registry.
  QString tabela, nomeCds, nomeFonte;
  QString codigo;   // the member's code field
  QString pai;      // the body's code field
  QString editPai;  // its edit
  QString nome;     // "Comitê", "Conselho"
  // The committee's codes take only digits and an unknown body code is
  // cleared; the council's stays as typed while the lookup is open.
  bool soDigitos;
  // Exit check of the body-code edit: a select of that code in the body's table.
  QString sqlPai;
  // Lookup of the body, copying its code into the member's parent field.
  Pesquisa pesquisaPai;
  // A wrong CPF on leaving its edit: the committee warns in a box titled
  // "Atenção", the council clears the CPF.
  bool limpaCpfInvalido;
  // Title of the box shown for a wrong CPF on leaving its edits; the council leaves it empty.
  QString tituloCpfInvalido;
  std::vector<Campo> camposRepresentacao;  // after the CPF (the council's)
  std::vector<Campo> camposInstrumento;    // after the dismissal (the committee's)
  // Appended after the reference-date control: the committee's extinction date and instrument
  // edits, or the council's representation combo.
  std::vector<Controle> controlesFinais;
  std::vector<Checagem> checagensRepresentacao;  // after the CPF's
  // Appended after the reference-date check.
  std::vector<Checagem> checagensFinais;
  std::vector<Coluna> colunasInstrumento;  // before the reference date
  // Appended after the reference-date column.
  std::vector<Coluna> colunasFinais;
};

// The committee takes only digits in its body code, member code and instrument edit, and it clears
// an unknown body code. Its lookup copies Codigo_Comite into COD_COMITE. A wrong CPF is kept and
// warned about.
Membros MembrosComite() {
  return {
      .tabela = u"RPPS_COMITE_MEMBROS"_s,
      .nomeCds = u"CdsRPPSComMem"_s,
      .nomeFonte = u"DTSRPPSComMem"_s,
      .codigo = u"COD_MEMBRO"_s,
      .pai = u"COD_COMITE"_s,
      .editPai = CodComite,
      .nome = u"Comitê"_s,
      .soDigitos = true,
      .sqlPai = u"select COD_COMITE from RPPS_COMITE where COD_COMITE = ?"_s,
      .pesquisaPai = {.botao = LocComite,
                      .titulo = u"Pesquisar Comitês - Pesquisa por CPF Gestor"_s,
                      .sql = u"SELECT CO.COD_COMITE AS Codigo_Comite, CO.ENTIDADE AS Entidade, CO.DATA_CRIACAO AS "
                             "Data_Criacao, CO.CPF_GESTOR AS CPF_Gestor, CO.NUM_INSTR_LEGAL AS "
                             "Numero_Instrumento_Legal, CO.NUM_INSTR_LEGAL_EXTINCAO AS Numero_Inst_Legal_Extincao, "
                             "CO.DATA_EXTINCAO AS Data_Extincao, CO.DATA_REF AS Data_Referencia FROM RPPS_COMITE CO "
                             "ORDER BY Codigo_Comite"_s,
                      .copias = {{.campo = u"COD_COMITE"_s, .coluna = u"Codigo_Comite"_s}}},
      .limpaCpfInvalido = false,
      .tituloCpfInvalido = u"Atenção"_s,
      .camposInstrumento = {Inteiro(u"NUM_INSTR_LEGAL"_s), Data(u"DATA_PUBL_EXTINCAO"_s)},
      .controlesFinais = {{.nome = DataExt,
                           .tipo = TipoControle::Data,
                           .campo = u"DATA_PUBL_EXTINCAO"_s,
                           .legenda = u"Data Public. Extinção"_s},
                          {.nome = InstrLeg,
                           .campo = u"NUM_INSTR_LEGAL"_s,
                           .legenda = u"Cód. Instrum. Legal"_s,
                           .maiusculas = true,
                           .soDigitos = true,
                           .novaLinha = true,
                           .saida = SaidaInstrumento(),
                           .pesquisa = PesquisaInstrumento(btnPesqLeg, u"Pesquisar Instruções Legais"_s,
                                                           Selecao::ComiteMembros, u"NUM_INSTR_LEGAL"_s)}},
      .checagensFinais = {{.controle = InstrLeg, .mensagem = u"Campo Instrução Legal Obrigatório!"_s}},
      .colunasInstrumento = {{.campo = u"NUM_INSTR_LEGAL"_s, .titulo = u"Nº Instr. Legal"_s},
                             {.campo = u"DATA_PUBL_EXTINCAO"_s, .titulo = u"Data Publ. Extinção"_s}},
  };
}

// The council's codes take any text, and an unknown body code stays as typed. A wrong CPF is
// cleared, and the box title is empty. The member code field is COD_MEMBROS. TIPO_REPRES follows
// CPF among the fields, while its combo goes last and its check follows the CPF checks.
Membros MembrosConselho() {
  return {
      .tabela = u"RPPS_CONSELHO_MEMBROS"_s,
      .nomeCds = u"CdsRPPSConsMem"_s,
      .nomeFonte = u"DTSRPPSConsMem"_s,
      .codigo = u"COD_MEMBROS"_s,
      .pai = u"COD_CONSELHO"_s,
      .editPai = CodConselho,
      .nome = u"Conselho"_s,
      .soDigitos = false,
      .sqlPai = u"select COD_CONSELHO from RPPS_CONSELHO where COD_CONSELHO = ?"_s,
      .pesquisaPai = {.botao = LocConselho,
                      .titulo = u"Pesquisar Conselhos"_s,
                      .sql = u"SELECT * FROM RPPS_CONSELHO ORDER BY COD_CONSELHO"_s,
                      .copias = {{.campo = u"COD_CONSELHO"_s, .coluna = u"COD_CONSELHO"_s}}},
      .limpaCpfInvalido = true,
      .camposRepresentacao = {Texto(u"TIPO_REPRES"_s, 1)},
      .controlesFinais = {{.nome = ComboTipo,
                           .tipo = TipoControle::Combo,
                           .campo = u"TIPO_REPRES"_s,
                           .legenda = u"Representatividade do Conselho"_s,
                           .itens = ItensPorPrefixo(
                               {u"1 - Poder Executivo"_s, u"2 - Poder Legislativo"_s, u"3 - Servidores Ativos"_s,
                                u"4 - Servidores Inativos"_s, u"9 - Outros"_s},
                               1),
                           .novaLinha = true}},
      .checagensRepresentacao = {{.controle = ComboTipo,
                                  .mensagem = u"Campo Representatividade do Conselho Obrigatório!"_s}},
      .colunasFinais = {{.campo = u"TIPO_REPRES"_s, .titulo = u"Represent. Conselho"_s}},
  };
}

// Fields: member code, body code, CPF, the council's TIPO_REPRES, name, address, e-mail, phone,
// admission and dismissal dates, the committee's instrument and extinction publication date, then
// reference date. That is twelve fields for the committee and eleven for the council; only the two
// codes are marked Obrigatorio.
DescricaoCadastro DescricaoMembros(const Membros &m) {
  const auto cpfValido = [](const QString &texto) { return dm->CheckCPF.IsValid(texto); };
  // The parent edit clears an unknown code exactly when the registry is digits-only, so one flag
  // covers both rules. The CPF gets two checks, presence then validity; the validity check clears
  // or warns per the kind. Nine common grid columns come first. The committee's instrument pair
  // goes before Data Referente and the council's representation after it.
  return {
      .tabela = m.tabela,
      .nomeCds = m.nomeCds,
      .nomeFonte = m.nomeFonte,
      .campos = Juntos<Campo>(
          {{Inteiro(m.codigo, Exigencia::Obrigatorio), Inteiro(m.pai, Exigencia::Obrigatorio), Texto(u"CPF"_s, 14)},
           m.camposRepresentacao,
           {Texto(u"NOME"_s, 60), Texto(u"ENDERECO"_s, 255), Texto(u"EMAIL"_s, 100), Texto(u"TELEFONE"_s, 11),
            Data(u"DATA_ADMISSAO"_s), Data(u"DATA_DEMISSAO"_s)},
           m.camposInstrumento,
           {Data(u"DATA_REF"_s)}}),
      .controles = Juntos<Controle>(
          {{{.nome = m.editPai,
             .campo = m.pai,
             .legenda = u"Cód. "_s + m.nome,
             .maiusculas = true,
             .soDigitos = m.soDigitos,
             .saida = ChecagemSaida{.sql = m.sqlPai, .limpaCampo = m.soDigitos},
             .pesquisa = m.pesquisaPai},
            {.nome = Codigo,
             .campo = m.codigo,
             .legenda = u"Cód. Membro"_s,
             .maiusculas = true,
             .soDigitos = m.soDigitos,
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
            {.nome = DataRef, .tipo = TipoControle::Data, .campo = u"DATA_REF"_s, .legenda = u"Data Referencia"_s}},
           m.controlesFinais}),
      .checagens =
          Juntos<Checagem>({{{.controle = m.editPai, .mensagem = u"Campo Código do "_s + m.nome + u" Obrigatório!"_s},
                             {.controle = Codigo, .mensagem = u"Campo Código do Membro Obrigatório!"_s},
                             {.controle = CPF, .mensagem = u"Campo CPF do Membro Obrigatório!"_s},
                             // Also when leaving the CPF or the edits after it.
                             {.controle = CPF,
                              .mensagem = u"CPF do Membro Inválido!"_s,
                              .aceita = cpfValido,
                              .limpaCampo = m.limpaCpfInvalido,
                              .aoSairDe = {CPF, Nome, Endereco, Email, DBEdit3},
                              .tituloNaSaida = m.tituloCpfInvalido}},
                            m.checagensRepresentacao,
                            {{.controle = Nome, .mensagem = u"Campo Nome do Membro Obrigatório!"_s},
                             {.controle = DataAdm, .mensagem = u"Campo Data da Admissão Obrigatório!"_s},
                             {.controle = DataRef, .mensagem = kDataReferenciaObrigatoria}},
                            m.checagensFinais}),
      .colunas = Juntos<Coluna>({{{.campo = m.codigo, .titulo = u"Cód. Membro"_s},
                                  {.campo = m.pai, .titulo = u"Cód. "_s + m.nome},
                                  {.campo = u"CPF"_s, .titulo = u"CPF Membro"_s},
                                  {.campo = u"NOME"_s, .titulo = u"Nome"_s},
                                  {.campo = u"ENDERECO"_s, .titulo = u"Endereço"_s},
                                  {.campo = u"EMAIL"_s, .titulo = u"E-Mail"_s},
                                  {.campo = u"TELEFONE"_s, .titulo = u"Telefone"_s},
                                  {.campo = u"DATA_ADMISSAO"_s, .titulo = u"Data Admissão"_s},
                                  {.campo = u"DATA_DEMISSAO"_s, .titulo = u"Data Demissão"_s}},
                                 m.colunasInstrumento,
                                 {{.campo = u"DATA_REF"_s, .titulo = u"Data Referente"_s}},
                                 m.colunasFinais}),
      .legendaJanela = u"Membros do "_s + m.nome + u" do RPPS"_s,
      .titulo = u"Digitação de Membros do "_s + m.nome + u" do RPPS"_s,
  };
}

}  // namespace

// Each public description is built fresh from its kind's struct and template; none takes
// arguments.
DescricaoCadastro DescricaoRPPSComite() { return DescricaoCorpo(Comite()); }
DescricaoCadastro DescricaoRPPSConselho() { return DescricaoCorpo(Conselho()); }
DescricaoCadastro DescricaoRPPSComiteMembro() { return DescricaoMembros(MembrosComite()); }
DescricaoCadastro DescricaoRPPSConselhoMembro() { return DescricaoMembros(MembrosConselho()); }

}  // namespace vorda::cad
