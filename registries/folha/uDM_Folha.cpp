/*
 * Keeps KORVI_FOLHA in a client dataset and saves each addition or deletion at once. grava applies
 * the change log in the global transaction and the list is reopened afterwards. Inserir reads the
 * panel widgets in Tela, so those must be set before it is called. A category comes from the
 * masked edit in two steps: TextoDaMascara turns unfilled positions into blanks, and
 * CategoriaDoTexto trims the text and turns the inner blanks into "_".
 */
#include "registries/folha/uDM_Folha.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/BaseDados.h"
#include "core/Transacao.h"
#include "core/uAppException.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/db/DbError.h"

QString TextoDaMascara(const QLineEdit *edit) {
  QString texto = edit->displayText();
  return texto.replace(QLatin1Char('_'), QLatin1Char(' '));
}

TDM_Folha::TDM_Folha(QObject *parent) : QObject(parent) {
  cdsFOLHA = new vorda::data::ClientDataSet(dm->Conexao, this);
  cdsFOLHA->setObjectName(QStringLiteral("cdsFOLHA"));
  cdsFOLHA->setCommandText(QStringLiteral("SELECT CATEC, TIPO, TIPO_FOLHA FROM KORVI_FOLHA ORDER BY CATEC"));
  cdsFOLHA->UpdateOptions().updateTable = QStringLiteral("KORVI_FOLHA");
  cdsFOLHA->UpdateOptions().keyFields = QStringLiteral("CATEC;TIPO;TIPO_FOLHA");
  DataModuleCreate();
}

void TDM_Folha::DataModuleCreate() {
  cdsFOLHA->Close();
  cdsFOLHA->Open();
}

// Only the blanks at the ends are dropped. For example, "3.1.9 .  .  " becomes "3.1.9 .  ." after
// trimming and "3.1.9_.__." after the replace.
QString TDM_Folha::CategoriaDoTexto(const QString &texto) {
  QString categoria = texto.trimmed();
  categoria.replace(QLatin1Char(' '), QLatin1Char('_'));
  return categoria;
}

void TDM_Folha::grava() {
  try {
    Transacao(QStringLiteral("BEGIN"));
    // A count above zero means rows were refused. Only the first refusal's message is shown.
    if (cdsFOLHA->ChangeCount() > 0 && cdsFOLHA->ApplyUpdates(-1) > 0) {
      const QString motivo = cdsFOLHA->UpdateErrors().front().message;
      Transacao(QStringLiteral("ROLLBACK"));
      cdsFOLHA->CancelUpdates();
      TrataErroBanco(motivo);
      DataModuleCreate();
      return;
    }
    Transacao(QStringLiteral("COMMIT"));
  } catch (const vorda::db::DbError &e) {
    Transacao(QStringLiteral("ROLLBACK"));
    cdsFOLHA->CancelUpdates();
    TrataErroBanco(e.mensagem());
  } catch (const vorda::data::DataSetError &e) {
    Transacao(QStringLiteral("ROLLBACK"));
    cdsFOLHA->CancelUpdates();
    TrataErroBanco(QString::fromUtf8(e.what()));
  }
  // The list is reopened after a commit and after either exception, so it matches the table.
  DataModuleCreate();
}

void TDM_Folha::Inserir() {
  if (Tela.cboTipo->currentIndex() < 0) {
    MostraMensagem(QStringLiteral("Selecione um Tipo de Folha de Pagamento!"), mtWarning);
    Tela.cboTipo->setFocus();
    return;
  }
  if (Tela.cboTipo_Folha->currentIndex() < 0) {
    MostraMensagem(QStringLiteral("Selecione o Tipo da Folha de Pagamento!"), mtWarning);
    Tela.cboTipo_Folha->setFocus();
    return;
  }
  // The list is reopened before the search, so the duplicate test sees the table's current rows.
  DataModuleCreate();
  const QString categoria = CategoriaDoTexto(TextoDaMascara(Tela.edCATEC));
  // The two-letter code, for example "AN" from "AN - Ativo Normal".
  const QString tipo = Tela.cboTipo->currentText().trimmed().left(2);
  const QString tipoFolha = Tela.cboTipo_Folha->currentText().trimmed().left(2);
  // A relation already there is left as it is.
  if (!cdsFOLHA->Locate(QStringLiteral("CATEC;TIPO;TIPO_FOLHA"), {categoria, tipo, tipoFolha})) {
    cdsFOLHA->Append();
    cdsFOLHA->FieldByName(QStringLiteral("CATEC"))->setAsString(categoria);
    cdsFOLHA->FieldByName(QStringLiteral("TIPO"))->setAsString(tipo);
    cdsFOLHA->FieldByName(QStringLiteral("TIPO_FOLHA"))->setAsString(tipoFolha);
    cdsFOLHA->Post();
    grava();
  }
  // The panel is cleared whether the relation was added or was already there.
  Tela.edCATEC->clear();
  Tela.cboTipo->setCurrentIndex(-1);
  Tela.cboTipo_Folha->setCurrentIndex(-1);
}

void TDM_Folha::Excluir() {
  // Deleting from an empty list does nothing.
  if (cdsFOLHA->IsEmpty()) return;
  cdsFOLHA->Delete();
  grava();
}
