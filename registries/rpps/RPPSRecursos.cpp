/*
 * Builds the descriptions of the pension regime's three resource registries: investments,
 * instalment agreements and the resource allocation policy. Each description is a
 * DescricaoCadastro that names its table, dataset and data source, and lists its typed fields,
 * edits, required-field checks with their messages, and grid columns. The investment description
 * is written as one aggregate. The other two are built in a local and then extended with
 * push_back, so items appended later follow the initial ones in list order. The three functions
 * share nothing but the names and helpers taken from RPPSComum.h, and each call returns a new
 * value.
 */
#include "registries/rpps/RPPSRecursos.h"

#include "registries/rpps/RPPSComum.h"

using namespace Qt::StringLiterals;

namespace vorda::cad {

using namespace rpps;

// At field level only the investment code, the entity and the bank account are required. The
// checks also demand the fund CNPJ, the allocation, the reference date, the description and the
// application value. The redemption, yield and balance amounts are never checked.
DescricaoCadastro DescricaoRPPSInvestimento() {
  // Builds the four money edits the same way. Only ValorAplic sets novaLinha, so the application
  // value starts a row. The redemption, yield and current balance edits carry novaLinha false
  // after it.
  const auto valor = [](const QString &nome, const QString &campo, const QString &legenda) {
    return Controle{.nome = nome, .campo = campo, .legenda = legenda, .novaLinha = nome == ValorAplic};
  };
  // Designated initializers must follow the member order of DescricaoCadastro, so the blocks below
  // cannot be reordered without also matching that declaration.
  return {
      .tabela = u"RPPS_INVESTIMENTO"_s,
      .nomeCds = u"CdsRPPSInvest"_s,
      .nomeFonte = u"DTSRPPSInvest"_s,
      .campos = {Inteiro(u"COD_INVEST"_s, Exigencia::Obrigatorio), Inteiro(u"ENTIDADE"_s, Exigencia::Obrigatorio),
                 Texto(u"COD_CONTA"_s, 12, Exigencia::Obrigatorio), Texto(u"CNPJ_FUNDO"_s, 18), Data(u"DATA_REF"_s),
                 Texto(u"DESCR_INVEST"_s, 50), Texto(u"ALOCACAO"_s, 3), Real(u"VALOR_APLIC"_s, FormatoDinheiro),
                 Real(u"VALOR_RESGATE"_s, FormatoDinheiro), Real(u"VALOR_RENDIMENTO"_s, FormatoDinheiro),
                 Real(u"SALDO_ATUAL"_s, FormatoDinheiro)},
      .controles =
          {
              EditEntidade(false),
              {.nome = Codigo,
               .campo = u"COD_INVEST"_s,
               .legenda = u"Cód. Investim."_s,
               .maiusculas = true,
               .maximo = 10},
              // A fund is a supplier that is no manager; an unknown CNPJ stays as typed.
              {.nome = CNPJFundo,
               .campo = u"CNPJ_FUNDO"_s,
               .legenda = u"CNPJ do Fundo de Invest."_s,
               .maiusculas = true,
               .largura = 140,
               .extensao = 2,
               .saida = SaidaFornecedor(Fornecedor::Fundo, false),
               .pesquisa = PesquisaFornecedor(Fornecedor::Fundo, u"CNPJ_FUNDO"_s)},
              {.nome = Descricao,
               .tipo = TipoControle::Memo,
               .campo = u"DESCR_INVEST"_s,
               .legenda = u"Descrição do Investimento"_s,
               .novaLinha = true,
               .extensao = 3},
              {.nome = ComboAloca,
               .tipo = TipoControle::Combo,
               .campo = u"ALOCACAO"_s,
               .legenda = u"Alocação dos Investimentos"_s,
               .itens = ItensPorPrefixo(ClassesDeAlocacao(), 3),
               .largura = 440,
               .novaLinha = true,
               .extensao = 3},
              valor(ValorAplic, u"VALOR_APLIC"_s, u"Valor da Aplicação"_s),
              valor(ValorResg, u"VALOR_RESGATE"_s, u"Valor do Resgate"_s),
              valor(ValorRend, u"VALOR_RENDIMENTO"_s, u"Valor do Rendimento"_s),
              valor(ValorSald, u"SALDO_ATUAL"_s, u"Valor do Saldo Atual"_s),
              {.nome = DataRef,
               .tipo = TipoControle::Data,
               .campo = u"DATA_REF"_s,
               .legenda = u"Data Referencia"_s,
               .novaLinha = true},
              {.nome = CodConta,
               .campo = u"COD_CONTA"_s,
               .legenda = u"Conta Bancária"_s,
               .maiusculas = true,
               .extensao = 3,
               .saida = ChecagemSaida{.sql = u"select * from DESCON where CONTA = ?"_s,
                                      .rotulo = LabConta,
                                      .textoRotulo =
                                          [](const LinhaConsulta &l) {
                                            // Builds the label text from the DESCON row found for
                                            // the typed account. For example, BANCO 001, AGENCIA
                                            // 1234 and CONTAC 5678-9 give "Banco: 001 - Agencia:
                                            // 1234 - Conta: 5678-9".
                                            return u"Banco: "_s + l.value(u"BANCO"_s).toString() + u" - Agencia: "_s +
                                                   l.value(u"AGENCIA"_s).toString() + u" - Conta: "_s +
                                                   l.value(u"CONTAC"_s).toString();
                                          }},
               .pesquisa = Pesquisa{.botao = btnPesqCon,
                                    .sql = u"SELECT CONTA, BANCO, AGENCIA, CONTAC FROM DESCON ORDER BY CONTA "_s,
                                    .copias = {{.campo = u"COD_CONTA"_s, .coluna = u"CONTA"_s}},
                                    .rotulo = LabConta,
                                    .textoRotulo =
                                        [](const LinhaConsulta &l) {
                                          // This lambda is identical to the exit check's lambda,
                                          // so LabConta reads the same whether the account was
                                          // typed or picked from the list. The search copies only
                                          // CONTA into COD_CONTA; BANCO, AGENCIA and CONTAC are
                                          // selected only for this label. Editing one lambda
                                          // without the other makes the label depend on how the
                                          // account was entered.
                                          return u"Banco: "_s + l.value(u"BANCO"_s).toString() + u" - Agencia: "_s +
                                                 l.value(u"AGENCIA"_s).toString() + u" - Conta: "_s +
                                                 l.value(u"CONTAC"_s).toString();
                                        }}},
          },
      .checagens =
          {
              {.controle = CodEnt, .mensagem = u"Campo Entidade Obrigatório!"_s},
              {.controle = Codigo, .mensagem = u"Campo Código do Investimento Obrigatório!"_s},
              {.controle = CNPJFundo, .mensagem = u"Campo CNPJ do Fundo Obrigatório!"_s},
              {.controle = ComboAloca, .mensagem = u"Campo Alocação Obrigatório!"_s},
              {.controle = DataRef, .mensagem = kDataReferenciaObrigatoria},
              {.controle = Descricao, .mensagem = u"Campo Descrição Obrigatório!"_s},
              {.controle = CodConta, .mensagem = u"Campo Conta Bancaria Obrigatório!"_s},
              {.controle = ValorAplic, .mensagem = u"Campo Valor da Aplicação Obrigatório!"_s},
          },
      .colunas =
          {
              {.campo = u"COD_INVEST"_s, .titulo = u"Cód. Invest."_s},
              {.campo = u"ENTIDADE"_s, .titulo = u"Entidade"_s},
              {.campo = u"COD_CONTA"_s, .titulo = u"Conta Corrente"_s},
              {.campo = u"CNPJ_FUNDO"_s, .titulo = u"CNPJ do Fundo"_s},
              {.campo = u"DATA_REF"_s, .titulo = u"Data Referente"_s},
              {.campo = u"DESCR_INVEST"_s, .titulo = u"Descrição"_s},
              {.campo = u"ALOCACAO"_s, .titulo = u"Alocação"_s, .centralizada = true},
              {.campo = u"VALOR_APLIC"_s, .titulo = u"Valor da Aplicação"_s},
              {.campo = u"VALOR_RESGATE"_s, .titulo = u"Valor do Resgate"_s},
              {.campo = u"VALOR_RENDIMENTO"_s, .titulo = u"Valor do Rendimento"_s},
              {.campo = u"SALDO_ATUAL"_s, .titulo = u"Valor do Saldo Atual"_s},
          },
      .legendaJanela = u"Investimentos do RPPS"_s,
      .titulo = u"Digitação dos Investimentos do RPPS"_s,
  };
}

// At field level only the law number and the entity are required. The checks also demand the
// publication date, the instalment competences and the reference date. The term, its date, the
// instalment value and both revocation fields stay optional.
DescricaoCadastro DescricaoRPPSParcelamento() {
  // The description is built in a local instead of being returned directly because its columns are
  // appended after construction. Leaving out .colunas here starts that list empty.
  DescricaoCadastro d{
      .tabela = u"RPPS_PARCELAMENTO"_s,
      .nomeCds = u"CdsRPPSParc"_s,
      .nomeFonte = u"DTSRPPSParc"_s,
      .campos = {Texto(u"NUMERO_LEI"_s, 10, Exigencia::Obrigatorio), Inteiro(u"ENTIDADE"_s, Exigencia::Obrigatorio),
                 Data(u"DATA_PUBL"_s), Texto(u"NUMERO_TERMO"_s, 10), Data(u"DATA_TERMO"_s),
                 Texto(u"COMPET_PARC"_s, 200), Real(u"VALOR_PARCELA"_s, FormatoDinheiro),
                 Texto(u"NUMERO_TERMO_REVOG"_s, 10), Data(u"DATA_REF"_s), Data(u"DATA_REVOG_PARC"_s)},
      .controles =
          {
              EditEntidade(false),
              {.nome = NumeroLei, .campo = u"NUMERO_LEI"_s, .legenda = u"Numero Lei"_s, .maiusculas = true},
              {.nome = DataPublic,
               .tipo = TipoControle::Data,
               .campo = u"DATA_PUBL"_s,
               .legenda = u"Data da Publicação"_s},
              {.nome = NumeroTermo,
               .campo = u"NUMERO_TERMO"_s,
               .legenda = u"Numero Termo"_s,
               .maiusculas = true,
               .novaLinha = true},
              {.nome = DataTermo, .tipo = TipoControle::Data, .campo = u"DATA_TERMO"_s, .legenda = u"Data do Termo"_s},
              {.nome = CompetParc,
               .tipo = TipoControle::Memo,
               .campo = u"COMPET_PARC"_s,
               .legenda = u"Competências Parceladas"_s,
               .novaLinha = true,
               .extensao = 3},
              {.nome = ValorParc,
               .campo = u"VALOR_PARCELA"_s,
               .legenda = u"Valor do Parcelamento"_s,
               .novaLinha = true},
              {.nome = NumRevog,
               .campo = u"NUMERO_TERMO_REVOG"_s,
               .legenda = u"Nº Termo Revogação"_s,
               .maiusculas = true,
               .dica = u"Informe o Código da Revogação"_s},
              {.nome = DataRevog,
               .tipo = TipoControle::Data,
               .campo = u"DATA_REVOG_PARC"_s,
               .legenda = u"Data da Revogação"_s},
              {.nome = DataRef, .tipo = TipoControle::Data, .campo = u"DATA_REF"_s, .legenda = u"Data da Referencia"_s},
          },
      .checagens =
          {
              {.controle = CodEnt, .mensagem = u"Campo Entidade Obrigatório!"_s},
              {.controle = NumeroLei, .mensagem = u"Campo Numero Lei Obrigatório!"_s},
              {.controle = DataPublic, .mensagem = u"Campo Data da Publicação Obrigatório!"_s},
              {.controle = CompetParc, .mensagem = u"Campo Competencias Parceladas Obrigatório!"_s},
              {.controle = DataRef, .mensagem = u"Campo Data de Referencia Obrigatório!"_s},
          },
      .legendaJanela = u"Parcelamentos do RPPS"_s,
      .titulo = u"Digitação do Parcelamento do RPPS"_s,
  };
  // The grid titles its columns with their names.
  for (const QString &campo :
       {u"ENTIDADE"_s, u"NUMERO_LEI"_s, u"DATA_PUBL"_s, u"NUMERO_TERMO"_s, u"DATA_TERMO"_s, u"COMPET_PARC"_s,
        u"VALOR_PARCELA"_s, u"NUMERO_TERMO_REVOG"_s, u"DATA_REF"_s, u"DATA_REVOG_PARC"_s})
    d.colunas.push_back({.campo = campo, .titulo = campo});
  // The grid starts with ENTIDADE, while the field list starts with NUMERO_LEI, because the
  // columns follow the loop's own list.
  return d;
}

// Describes the allocation policy: the entity, the approval date, one optional percentage per
// entry in classes, and a reference date. The sixteen percentage edits go into the Percentuais
// group, which spreads them over its two columns.
DescricaoCadastro DescricaoRPPSAlocacaoRecursos() {
  // The classes in the order of the table and of the two columns of edits.
  const std::pair<const char16_t *, const char16_t *> classes[] = {
      {u"PERC_TES_NAC", u"Títulos Tesouro Nacional - SELIC - Art. 7º, I, \"a\""},
      {u"PERC_TIT_TN", u"FI 100% títulos TN - Art. 7º, I, \"b\""},
      {u"PERC_OPER_COMPROM", u"Operações Compromissadas - Art. 7º, II"},
      {u"PERC_RENDAFIXA_REF", u"FI Renda Fixa/Referenciados RF - Art. 7º, III"},
      {u"PERC_RENDA_FIXA", u"FI de Renda Fixa - Art. 7º, IV"},
      {u"PERC_POUPANCA", u"Poupança - Art. 7º, V"},
      {u"PERC_DIREITOS_CRED_ABERTO", u"FI em Direitos Creditórios – Aberto - Art. 7º, VI"},
      {u"PERC_DIREITOS_CRED_FECHADO", u"FI em Direitos Creditórios – Fechado - Art. 7º, VII, \"a\""},
      {u"PERC_RENDA_FIXA_PRIVADO", u"FI Renda Fixa \"Crédito Privado\" - Art. 7º, VII, \"b\""},
      {u"PERC_ACOES_REFER", u"FI Ações referenciados - Art. 8º, I"},
      {u"PERC_IND_REFER_ACOES", u"FI de Índices Referenciados em Ações - Art. 8º, II"},
      {u"PERC_ACOES", u"FI em Ações - Art. 8º, III"},
      {u"PERC_MULTIMERCADO", u"Multimercado - aberto - Art. 8º, IV"},
      {u"PERC_PARTICIPACOES", u"FI em Participações - fechado - Art. 8º, V"},
      {u"PERC_IMOBILIARIO", u"FI Imobiliário - cotas negociadas em bolsa - Art. 8º, VI"},
      {u"PERC_OUTROS_INVESTIMENTOS", u"Outros Investimentos"},
  };
  // DATA_REF already has an edit and a check here, but its field is pushed only after the loop.
  // The resulting field order is ENTIDADE, DATA_APROV, the sixteen percentages and DATA_REF, for
  // nineteen fields in all.
  DescricaoCadastro d{
      .tabela = u"RPPS_ALOCACAO_RECURSOS"_s,
      .nomeCds = u"CdsRPPSAloca"_s,
      .nomeFonte = u"DTSRPPSAloca"_s,
      .campos = {Inteiro(u"ENTIDADE"_s, Exigencia::Obrigatorio), Data(u"DATA_APROV"_s, Exigencia::Obrigatorio)},
      .controles =
          {
              EditEntidade(false),
              {.nome = DataAprov, .tipo = TipoControle::Data, .campo = u"DATA_APROV"_s, .legenda = u"Data Aprovação"_s},
              {.nome = DataRef, .tipo = TipoControle::Data, .campo = u"DATA_REF"_s, .legenda = u"Data Referencia"_s},
          },
      .grupos = {{.nome = Percentuais, .tipo = TipoGrupo::Colunas, .colunas = 2, .cabecalho = u"% Alocação"_s}},
      .checagens =
          {
              {.controle = CodEnt, .mensagem = u"Campo Entidade Obrigatório!"_s},
              {.controle = DataAprov, .mensagem = u"Data de Aprovação Obrigatório!"_s},
              {.controle = DataRef, .mensagem = kDataReferenciaObrigatoria},
          },
      .legendaJanela = u"Alocação de Recursos do RPPS"_s,
      .titulo = u"Digitação da Alocação de Recursos do RPPS"_s,
  };
  // The columns are assigned after construction so the loop can append to them. Each column here
  // is titled with its own field name, not a caption.
  d.colunas = {{.campo = u"ENTIDADE"_s, .titulo = u"ENTIDADE"_s},
               {.campo = u"DATA_APROV"_s, .titulo = u"DATA_APROV"_s}};
  // Each pass adds one class's field, edit and column together, so all three lists keep the order
  // of classes. Inserting a class into the array places it at the same position in the table, the
  // edit group and the grid.
  for (const auto &[coluna, legenda] : classes) {
    // QString::fromUtf16 called without a size reads up to the terminating null, and the u"..."
    // literals in classes supply that null.
    const QString campo = QString::fromUtf16(coluna);
    // The call passes neither a format nor an Exigencia, unlike the money fields of the investment
    // registry.
    d.campos.push_back(Real(campo));
    // The edits are named after their columns.
    d.controles.push_back(
        {.nome = campo, .campo = campo, .legenda = QString::fromUtf16(legenda), .grupo = Percentuais, .largura = 80});
    // The column title is the raw column name, not the class legend shown beside the edit.
    d.colunas.push_back({.campo = campo, .titulo = campo});
  }
  // Pushing DATA_REF here makes it the last field, after every percentage.
  d.campos.push_back(Data(u"DATA_REF"_s));
  // DATA_REF is likewise the last grid column, so columns and fields end in the same order.
  d.colunas.push_back({.campo = u"DATA_REF"_s, .titulo = u"DATA_REF"_s});
  return d;
}

}  // namespace vorda::cad
