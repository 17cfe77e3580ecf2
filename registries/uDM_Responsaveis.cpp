/*
 * Describes the responsibles registration in one designated-initializer description: the fields,
 * three groups of controls, and the list and detail queries with insert and delete turned off. The
 * module is then adjusted so that it always works on the row with CODIGO 1. PreparaLinha runs
 * after construction and after every cancel. SelecionaRegistro reopens the list but leaves the
 * detail on row 1.
 */
#include "registries/uDM_Responsaveis.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "registries/uDM_Gestores.h"

using namespace Qt::StringLiterals;

namespace vorda::cad {

DescricaoCadastro DescricaoResponsaveis() {
  using namespace responsaveis;
  // Helper for the plain text controls. A control with a maximo gets width 130 and one without
  // gets 300, so the CPF edit (maximo 11) is 130 wide and the name edit is 300.
  const auto edit = [](const QString &nome, const char *campo, const QString &legenda, const QString &grupo,
                       int maximo = 0, bool novaLinha = false) {
    return Controle{.nome = nome,
                    .campo = QString::fromLatin1(campo),
                    .legenda = legenda,
                    .grupo = grupo,
                    .maximo = maximo,
                    .largura = maximo > 0 ? 130 : 300,
                    .novaLinha = novaLinha};
  };
  // Designated initializers must follow the declaration order of the members of DescricaoCadastro
  // and Lista, so reordering these entries breaks the build. The cargo combo stores the first two
  // characters of each position, so "00 - Prefeito" stores "00", which fits GESTOR_CARGO's size of
  // 2. With temInserir and temExcluir off, the user can never add or remove a row.
  return {
      .tabela = u"KORVI_RESP"_s,
      .nomeCds = u"cdsResp"_s,
      .nomeFonte = u"dsResp"_s,
      .campos = {Inteiro(u"CODIGO"_s, Exigencia::Obrigatorio), Texto(u"GESTOR_CPF"_s, 18), Texto(u"GESTOR_NOME"_s, 40),
                 Texto(u"GESTOR_CARGO"_s, 2), Texto(u"CONT_CPF"_s, 18), Texto(u"CONT_NOME"_s, 40),
                 Texto(u"CONT_CRC"_s, 18), Texto(u"EMP_CNPJ"_s, 18), Texto(u"EMP_NOME"_s, 60), Texto(u"INF_CPF"_s, 18),
                 Texto(u"INF_NOME"_s, 40), Texto(u"INF_CNPJ"_s, 18), Texto(u"INF_EMPRESA"_s, 60)},
      .controles =
          {
              edit(DbEdit9, "GESTOR_CPF", u"CPF do Gestor:"_s, GrpGestor, 11),
              edit(EdGestorNome, "GESTOR_NOME", u"Nome do Gestor:"_s, GrpGestor),
              {.nome = CbGestorCargo,
               .tipo = TipoControle::Combo,
               .campo = u"GESTOR_CARGO"_s,
               .legenda = u"Tipo de Cargo:"_s,
               .grupo = GrpGestor,
               .itens = ItensPorPrefixo(CargosDoGestor(), 2),
               .largura = 280},
              edit(EdContCpf, "CONT_CPF", u"CPF do Responsável:"_s, GrpContabil, 11),
              edit(EdContNome, "CONT_NOME", u"Nome do Responsável:"_s, GrpContabil),
              edit(EdContCrc, "CONT_CRC", u"CRC do Responsável:"_s, GrpContabil, 11),
              edit(EdEmpCnpj, "EMP_CNPJ", u"CNPJ da Empresa:"_s, GrpContabil, 14, true),
              edit(EdEmpNome, "EMP_NOME", u"Nome da Empresa:"_s, GrpContabil),
              edit(EdInfCpf, "INF_CPF", u"CPF do Assessor:"_s, GrpInformatica, 11),
              edit(EdInfNome, "INF_NOME", u"Nome do Assessor:"_s, GrpInformatica),
              edit(EdInfCnpj, "INF_CNPJ", u"CNPJ da Empresa:"_s, GrpInformatica, 14, true),
              edit(EdInfEmpresa, "INF_EMPRESA", u"Nome da Empresa:"_s, GrpInformatica),
          },
      .grupos = {{.nome = GrpGestor, .titulo = u" Dados do Gestor Responsável pela Geração dos Arquivos "_s},
                 {.nome = GrpContabil, .titulo = u" Dados dos Responsáveis pelos Registros Contábeis Remetidos "_s},
                 {.nome = GrpInformatica,
                  .titulo = u" Dados do Assessor de Informática Responsável pela Geração dos Arquivos "_s}},
      .legendaJanela = u"Cadastro de Responsáveis pela Geração e Envio - Arquivo \"RC.CTR - 999\""_s,
      .lista = Lista{.sqlDetalhe = u"SELECT * FROM KORVI_RESP WHERE CODIGO = :CODIGO"_s,
                     .chaves = {u"CODIGO"_s},
                     .valoresNovos = {{u"CODIGO"_s, 1}},
                     .cabecalhoCadastro = u"  Cadastro de Responsáveis pela Geração do Arquivo para o S I M"_s,
                     .sqlLista = u"SELECT R.CODIGO, R.GESTOR_NOME, R.GESTOR_CARGO FROM KORVI_RESP R"_s,
                     .ordemLista = u"R.GESTOR_NOME"_s,
                     .colunaCodigo = u"R.CODIGO"_s,
                     .colunaNome = u"R.GESTOR_NOME"_s,
                     .temInserir = false,
                     .temExcluir = false,
                     .legendaSair = u"Sai&r"_s,
                     .focoInicial = DbEdit9,
                     .topicoAjuda = u"::/IDH_Topic2000.htm"_s},
  };
}

}  // namespace vorda::cad

TDM_Responsaveis::TDM_Responsaveis(QObject *dono)
    : TDM_CadastroLista(vorda::cad::DescricaoResponsaveis(), dono), cdsResp(Cds()) {
  // Runs only after the base is built, so that Cds() and the list already exist.
  PreparaLinha();
}

void TDM_Responsaveis::PreparaLinha() {
  AbreDetalhe({1});
  // If row 1 was read, or the list shows any row at all, the table already has data and no row is
  // made.
  if (!cdsResp->IsEmpty() || !cdsLista->IsEmpty()) return;
  // First use: the row exists only here until the first save.
  cdsResp->Append();
  cdsResp->Post();
}

void TDM_Responsaveis::SelecionaRegistro() {
  AbreLista({}, {});
  // When there are pending changes, such as the unsaved row from PreparaLinha, the detail is left
  // as it is instead of being reopened.
  if (cdsResp->ChangeCount() == 0) AbreDetalhe({1});
}

void TDM_Responsaveis::Cancelar() {
  // The base cancel runs first and drops every pending change, including any row made in memory.
  // PreparaLinha must come after it, or the row it makes would be dropped as well.
  TDM_CadastroLista::Cancelar();
  PreparaLinha();
}
