/*
 * Builds the two datasets of the bodies registration on dm->Conexao and wraps the edit, save and
 * cancel of the current entity. cdsPODER is a read-only list that feeds the power selector, while
 * cdsEmpresa is the editable entity list, and all of its fields, update rules and hooks are set
 * before it opens. Alterar puts a row in edit state, and Confirmar or Cancelar then ends that edit
 * through GravaGuardado or CancelaGuardado.
 */
#include "registries/uDM_OrgaoSIM.h"

#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "registries/cadastro/GravacaoGuardada.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/Field.h"

using vorda::data::ClientDataSet;
using vorda::data::DataSetState;
using vorda::data::FieldType;

TDM_OrgaoSIM::TDM_OrgaoSIM(QObject *dono)
    : QObject(dono), cdsEmpresa(new ClientDataSet(dm->Conexao, this)), cdsPODER(new ClientDataSet(dm->Conexao, this)) {
  cdsPODER->setObjectName(QStringLiteral("cdsPODER"));
  // ORDER BY 1 sorts the powers by their code, the first selected column.
  cdsPODER->setCommandText(QStringLiteral("SELECT DISTINCT P.PODER, P.NOME FROM TABPODER P ORDER BY 1"));
  cdsPODER->setReadOnly(true);
  // PODER is two characters, the same size as cdsEmpresa's PODER field that the selector fills.
  cdsPODER->AddField({QStringLiteral("PODER"), FieldType::String, 2});
  cdsPODER->AddField({QStringLiteral("NOME"), FieldType::String, 60});

  cdsEmpresa->setObjectName(QStringLiteral("cdsEmpresa"));
  cdsEmpresa->setCommandText(QStringLiteral(
      "SELECT DISTINCT E.EMPRESA, E.CODMUNTCE, E.TIPO_TCE, E.CGC, E.NOME, E.ENDERECO, E.BAIRRO, E.CEP, E.FONE, E.FAX, "
      "E.EMAIL_EMPRESA, E.PODER, E.CODAUDESP FROM TABEMPRESA E ORDER BY E.NOME"));
  // Each entry gives a field's name, type, size (0 for integers) and whether a value is required.
  // EMPRESA, NOME and PODER are the required ones, so a post that leaves any of them blank is
  // refused.
  const struct {
    const char *nome;
    FieldType tipo;
    int tamanho;
    bool obrigatorio;
  } campos[] = {{"EMPRESA", FieldType::Integer, 0, true},        {"CODMUNTCE", FieldType::Integer, 0, false},
                {"TIPO_TCE", FieldType::Integer, 0, false},      {"CGC", FieldType::String, 18, false},
                {"NOME", FieldType::String, 80, true},           {"ENDERECO", FieldType::String, 80, false},
                {"BAIRRO", FieldType::String, 40, false},        {"CEP", FieldType::String, 9, false},
                {"FONE", FieldType::String, 20, false},          {"FAX", FieldType::String, 20, false},
                {"EMAIL_EMPRESA", FieldType::String, 80, false}, {"PODER", FieldType::String, 2, true},
                {"CODAUDESP", FieldType::Integer, 0, false}};
  for (const auto &c : campos) cdsEmpresa->AddField({QString::fromLatin1(c.nome), c.tipo, c.tamanho, c.obrigatorio});
  cdsEmpresa->FieldByName(QStringLiteral("CODAUDESP"))->setDisplayLabel(QStringLiteral("CÓD. ÓRGÃO TCE"));
  cdsEmpresa->UpdateOptions().updateTable = QStringLiteral("TABEMPRESA");
  cdsEmpresa->UpdateOptions().keyFields = QStringLiteral("EMPRESA");
  cdsEmpresa->UpdateOptions().updateMode = vorda::data::UpdateMode::WhereKeyOnly;
  cdsEmpresa->UpdateOptions().quoteIdentifiers = true;
  // Keeps the rows ordered by NOME in memory as well as in the query.
  cdsEmpresa->setIndexFieldNames(QStringLiteral("NOME"));
  // Entities are only changed here.
  cdsEmpresa->BeforeInsert = [](vorda::data::DataSet &) { throw vorda::data::Abort(); };
  // Throwing Abort from these hooks stops an insert or delete before it starts.
  cdsEmpresa->BeforeDelete = [](vorda::data::DataSet &) { throw vorda::data::Abort(); };
  cdsEmpresa->BeforePost = [](vorda::data::DataSet &ds) {
    // A phone mask left without digits is no phone.
    for (const char *nome : {"FONE", "FAX"}) {
      vorda::data::Field *f = ds.FieldByName(QString::fromLatin1(nome));
      // A masked phone such as "(  )    -    " has no digits, so SoNumeros returns empty and the
      // field is set to null. "(85) 3333-0000" has digits and is kept.
      if (!f->IsNull() && SoNumeros(f->AsString()).isEmpty()) f->Clear();
    }
  };
  ReportaErroDePost(*cdsEmpresa);

  // Closing first makes Open run the query again even if the dataset is already open.
  cdsPODER->Close();
  cdsPODER->Open();
  cdsEmpresa->Close();
  cdsEmpresa->Open();
}

TDM_OrgaoSIM::~TDM_OrgaoSIM() = default;

bool TDM_OrgaoSIM::EmEdicao() const {
  return cdsEmpresa->State() == DataSetState::Edit || cdsEmpresa->State() == DataSetState::Insert;
}

bool TDM_OrgaoSIM::Alterar() {
  // An empty table has no current row, so Edit is not attempted.
  if (cdsEmpresa->IsEmpty()) return false;
  cdsEmpresa->Edit();
  return true;
}

bool TDM_OrgaoSIM::Confirmar() { return GravaGuardado(*cdsEmpresa); }

void TDM_OrgaoSIM::Cancelar() { CancelaGuardado(*cdsEmpresa); }
