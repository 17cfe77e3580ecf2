/*
 * Opens the CADCLI client rows on dm->Conexao so VORDA_REC can be edited, and saves and cancels
 * through GravaGuardado and CancelaGuardado. It also offers two static helpers that need no
 * instance: one builds a unit code from court codes, and the other finds the organ name for such a
 * code by reading the database directly.
 */
#include "registries/uDM_UnidadeReceita.h"

#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/Field.h"
#include "platform/db/Leitura.h"
#include "registries/cadastro/GravacaoGuardada.h"

using vorda::data::FieldType;

TDM_UnidadeReceita::TDM_UnidadeReceita(QObject *dono)
    : QObject(dono), cdsEmpresa(new vorda::data::ClientDataSet(dm->Conexao, this)) {
  cdsEmpresa->setObjectName(QStringLiteral("cdsEmpresa"));
  // There is no WHERE clause, so every CADCLI row is loaded and the edit acts on the current one.
  cdsEmpresa->setCommandText(QStringLiteral("SELECT C.CGC, C.CLNT1, C.VORDA_REC FROM CADCLI C"));
  cdsEmpresa->AddField({QStringLiteral("CGC"), FieldType::String, 18, true});
  cdsEmpresa->AddField({QStringLiteral("CLNT1"), FieldType::String, 80});
  cdsEmpresa->AddField({QStringLiteral("VORDA_REC"), FieldType::String, 10});
  cdsEmpresa->UpdateOptions().updateTable = QStringLiteral("CADCLI");
  // Updates are keyed by CGC, which is why CGC is a required field.
  cdsEmpresa->UpdateOptions().keyFields = QStringLiteral("CGC");
  cdsEmpresa->UpdateOptions().updateMode = vorda::data::UpdateMode::WhereKeyOnly;
  cdsEmpresa->UpdateOptions().quoteIdentifiers = true;
  // Inserting is blocked here, but no hook blocks deleting.
  cdsEmpresa->BeforeInsert = [](vorda::data::DataSet &) { throw vorda::data::Abort(); };
  ReportaErroDePost(*cdsEmpresa);
  cdsEmpresa->Close();
  cdsEmpresa->Open();
}

TDM_UnidadeReceita::~TDM_UnidadeReceita() = default;

QString TDM_UnidadeReceita::CodigoDaUnidade(const QString &poderTce, const QString &codTce) {
  // Each part is left-padded to two characters, so "12" and "5" give "1205".
  return ZerosEsquerda(poderTce, 2) + ZerosEsquerda(codTce, 2);
}

QString TDM_UnidadeReceita::NomeDaUnidade(const QString &codigo) {
  // A blank code returns empty without querying the database.
  if (Vazio(codigo)) return {};
  vorda::db::Leitura q(dm->Conexao,
                       QStringLiteral("SELECT P.CODTCE AS PODERTCE, O.CODTCE, O.NOME FROM TABORGAO O "
                                      "INNER JOIN TABPODER P ON P.PODER = O.PODER ORDER BY O.PODER, O.ORGAO"));
  vorda::db::Statement &linhas = q.linhas();
  // Scans every organ and compares its built code with the trimmed argument, returning the first
  // match in power then organ order. For example, " 0103 " matches power code 1 with organ code 3.
  while (linhas.next())
    if (CodigoDaUnidade(linhas.getString(0), linhas.getString(1)) == codigo.trimmed()) return linhas.getString(2);
  return {};
}

bool TDM_UnidadeReceita::Alterar() {
  if (cdsEmpresa->IsEmpty()) return false;
  cdsEmpresa->Edit();
  return true;
}

bool TDM_UnidadeReceita::Confirmar() { return GravaGuardado(*cdsEmpresa); }

void TDM_UnidadeReceita::Cancelar() { CancelaGuardado(*cdsEmpresa); }
