/*
 * Describes the RPPS legislation registration as data: its table, field types and sizes, the edit
 * controls and their combo items, the controls that must be filled, and the grid columns.
 * TDM_Cadastro builds the data module from this description. Controls point to fields by name and
 * checks point to controls by name, so renaming a field or control means changing every string
 * that refers to it.
 */
#include "registries/uDM_RPPSLegislacao.h"

using vorda::data::FieldType;

namespace vorda::cad {

DescricaoCadastro DescricaoRPPSLegislacao() {
  DescricaoCadastro d;
  d.tabela = QStringLiteral("RPPS_LEGISLACAO");
  d.nomeCds = QStringLiteral("CDSRPPSLegis");
  d.nomeFonte = QStringLiteral("DTSRPPSLegis");
  d.legendaJanela = QStringLiteral("Legislação do RPPS");
  d.titulo = QStringLiteral("Digitação da Legislação do RPPS");
  // Only NUM_INSTR_LEGAL is required by the data layer. The other mandatory inputs are enforced
  // through d.checagens on their controls. FUNCAO and TIPO are one character, which fits the code
  // each combo stores.
  d.campos = {
      {{QStringLiteral("NUM_INSTR_LEGAL"), FieldType::Integer, 0, true}, {}},
      {{QStringLiteral("DATA_PUBL"), FieldType::Date}, {}},
      {{QStringLiteral("FUNCAO"), FieldType::String, 1}, {}},
      {{QStringLiteral("EMENTA"), FieldType::String, 200}, {}},
      {{QStringLiteral("TIPO"), FieldType::String, 1}, {}},
      {{QStringLiteral("NUM_LEGIS_REVOG"), FieldType::String, 10}, {}},
      {{QStringLiteral("DATA_LEGIS_REVOG"), FieldType::Date}, {}},
  };

  Controle numero{QStringLiteral("NumInstr"), TipoControle::Edit, QStringLiteral("NUM_INSTR_LEGAL"),
                  QStringLiteral("Numero")};
  numero.maiusculas = true;
  numero.maximo = 10;
  numero.dica = QStringLiteral("Informe o Código do Instrumento Legal");
  Controle funcao{QStringLiteral("ComboFuncao"), TipoControle::Combo, QStringLiteral("FUNCAO"), QStringLiteral("Função")};
  // Each item pairs the text shown with the value stored. Choosing "2 - Reestruturação/Alteração"
  // stores "2" in FUNCAO.
  funcao.itens = {{QStringLiteral("1 - Criação do RPPS"), QStringLiteral("1")},
                  {QStringLiteral("2 - Reestruturação/Alteração"), QStringLiteral("2")},
                  {QStringLiteral("3 - Extinção"), QStringLiteral("3")}};
  Controle tipo{QStringLiteral("ComboTipo"), TipoControle::Combo, QStringLiteral("TIPO"), QStringLiteral("Tipo")};
  // The same applies to TIPO: "D - Decreto" stores "D".
  tipo.itens = {{QStringLiteral("L - Lei"), QStringLiteral("L")},
                {QStringLiteral("D - Decreto"), QStringLiteral("D")},
                {QStringLiteral("P - Portaria"), QStringLiteral("P")},
                {QStringLiteral("R - Resolução"), QStringLiteral("R")},
                {QStringLiteral("I - Instrução Normativa"), QStringLiteral("I")}};
  Controle publicacao{QStringLiteral("DataPublic"), TipoControle::Data, QStringLiteral("DATA_PUBL"),
                      QStringLiteral("Data da Publicação")};
  Controle ementa{QStringLiteral("Ementa"), TipoControle::Memo, QStringLiteral("EMENTA"), QStringLiteral("Ementa")};
  ementa.novaLinha = true;
  ementa.extensao = 4;
  Controle revogacao{QStringLiteral("NumRevog"), TipoControle::Edit, QStringLiteral("NUM_LEGIS_REVOG"),
                     QStringLiteral("Nº da Revogação")};
  revogacao.maiusculas = true;
  revogacao.dica = QStringLiteral("Informe o Código da Revogação");
  revogacao.novaLinha = true;
  Controle dataRevogacao{QStringLiteral("DataRevog"), TipoControle::Data, QStringLiteral("DATA_LEGIS_REVOG"),
                         QStringLiteral("Data da Revogação")};
  // The controls are copied into the description here, so any change made to these locals after
  // this line would not reach it.
  d.controles = {numero, funcao, tipo, publicacao, ementa, revogacao, dataRevogacao};

  // Checks refer to controls, not fields. The revocation number and date have no check, so they
  // may be left empty.
  d.checagens = {
      {QStringLiteral("NumInstr"), QStringLiteral("Campo Numero de Instrução Obrigatório!")},
      {QStringLiteral("ComboFuncao"), QStringLiteral("Campo Função Obrigatório!")},
      {QStringLiteral("ComboTipo"), QStringLiteral("Campo Tipo Obrigatório!")},
      {QStringLiteral("DataPublic"), QStringLiteral("Campo Data da Publicação Obrigatório!")},
      {QStringLiteral("Ementa"), QStringLiteral("Campo Ementa Obrigatório!")},
  };

  d.colunas = {
      {QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Nº Instrum. Legal")},
      {QStringLiteral("DATA_PUBL"), QStringLiteral("Data Public."), true},
      {QStringLiteral("FUNCAO"), QStringLiteral("Função"), true},
      {QStringLiteral("EMENTA"), QStringLiteral("Ementa"), false, 320},
      {QStringLiteral("TIPO"), QStringLiteral("Tipo Instr."), true},
      {QStringLiteral("NUM_LEGIS_REVOG"), QStringLiteral("Nº Legisl. Revog.")},
      {QStringLiteral("DATA_LEGIS_REVOG"), QStringLiteral("Data Legisl. Revog."), true},
  };
  return d;
}

}  // namespace vorda::cad

// CDSRPPSLegis can take Cds() in the initializer because the base, built from the description, is
// fully constructed before any member of this class.
TDM_RPPSLegislacao::TDM_RPPSLegislacao(QObject *dono)
    : TDM_Cadastro(vorda::cad::DescricaoRPPSLegislacao(), dono), CDSRPPSLegis(Cds()) {}
