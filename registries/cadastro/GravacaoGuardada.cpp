/*
 * Wraps a client dataset's save and cancel in the application's transaction commands. Any refusal
 * is reported through TrataErroBanco, and the record goes back to edit state where it can.
 */
#include "registries/cadastro/GravacaoGuardada.h"

#include "core/Transacao.h"
#include "core/uAppException.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/db/DbError.h"

using vorda::data::DataSetState;

namespace {
bool EmEdicao(const vorda::data::ClientDataSet &cds) {
  return cds.State() == DataSetState::Edit || cds.State() == DataSetState::Insert;
}
}  // namespace

bool GravaGuardado(vorda::data::ClientDataSet &cds) {
  try {
    if (EmEdicao(cds)) cds.Post();
  } catch (const vorda::data::Abort &) {
    return false;
  }
  Transacao(QStringLiteral("BEGIN"));
  QString falha;
  try {
    // With no pending change nothing is applied and the commit still runs, so an unchanged record
    // returns true.
    const int erros = cds.ChangeCount() > 0 ? cds.ApplyUpdates(-1) : 0;
    if (erros == 0) {
      Transacao(QStringLiteral("COMMIT"));
      return true;
    }
    // Only the first refused row's message is shown.
    falha = cds.UpdateErrors().front().message;
  } catch (const vorda::db::DbError &e) {
    falha = e.mensagem();
  } catch (const vorda::data::DataSetError &e) {
    falha = e.mensagem();
  }
  Transacao(QStringLiteral("ROLLBACK"));
  TrataErroBanco(falha);
  const auto &erros = cds.UpdateErrors();
  // A refused delete stays out of edit state. Any other refusal puts a non-empty record back in
  // edit so the user can correct it.
  const bool exclusao = !erros.empty() && erros.front().kind == vorda::data::PendingChange::Kind::Delete;
  if (!exclusao && !cds.IsEmpty() && !EmEdicao(cds)) cds.Edit();
  return false;
}

void CancelaGuardado(vorda::data::ClientDataSet &cds) {
  if (cds.Active()) {
    if (EmEdicao(cds)) cds.Cancel();
    if (cds.ChangeCount() > 0) cds.CancelUpdates();
  }
  Transacao(QStringLiteral("ROLLBACK"));
}

void ReportaErroDePost(vorda::data::ClientDataSet &cds) {
  cds.OnPostError = [](vorda::data::DataSet &, const std::exception &e) {
    const auto *erro = dynamic_cast<const vorda::data::DataSetError *>(&e);
    TrataErroBanco(erro ? erro->mensagem() : QString::fromLocal8Bit(e.what()));
    return vorda::data::ErrorAction::Abort;
  };
}
