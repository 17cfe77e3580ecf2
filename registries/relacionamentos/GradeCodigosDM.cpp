/*
 * A generic grid of codes driven by a VarianteGrade description. The description gives the table,
 * the SQL with a {FILTRO} placeholder, the columns, the editable fields, the keys and the code
 * fields. The constructor checks the description, builds one field per entry and opens the data.
 * The window then calls Abre to reload with a filter and CodigosPreenchidos to test rows.
 * Confirmar saves the pending edits and the change log in the global transaction, keeps the error
 * count in QtdErros and shows the description's success or failure notice.
 */
#include "registries/relacionamentos/GradeCodigosDM.h"

#include <algorithm>

#include "core/BaseDados.h"
#include "core/Transacao.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/Field.h"
#include "platform/db/DbError.h"

using vorda::data::ClientDataSet;
using vorda::data::DataSetState;

TDM_GradeCodigos::TDM_GradeCodigos(vorda::cad::VarianteGrade variante, QObject *dono)
    : QObject(dono), variante_(std::move(variante)), cds_(new ClientDataSet(dm->Conexao, this)) {
  cds_->setObjectName(QStringLiteral("cdsGrade"));
  // Verifica runs before any field is looked up, so the FieldByName calls below name fields that
  // exist; otherwise DescricaoInvalida is thrown, naming the bad field.
  variante_.Verifica();
  // The grid shows the fields in their order: the columns' first, then the hidden ones.
  std::vector<const vorda::cad::Campo *> ordem;
  for (const vorda::cad::Coluna &col : variante_.colunas) ordem.push_back(variante_.campo(col.campo));
  // The remaining fields follow in their order in campos. For example, with campos A, B, C and
  // columns C, A, the order is C, A, B.
  for (const vorda::cad::Campo &c : variante_.campos)
    if (std::find(ordem.begin(), ordem.end(), &c) == ordem.end()) ordem.push_back(&c);
  for (const vorda::cad::Campo *c : ordem) {
    const bool editavel = variante_.editaveis.contains(c->def.name, Qt::CaseInsensitive);
    vorda::data::Field *f = cds_->AddField(c->def);
    f->setReadOnly(!editavel);
    f->setVisible(false);
    if (!c->formato.isEmpty()) f->setDisplayFormat(c->formato);
    // Only the codes are written back (and compared, where the update names
    // the changed columns); the rest is shown as read.
    f->setProviderFlags(
        editavel ? vorda::data::ProviderFlags(vorda::data::ProviderFlag::InUpdate | vorda::data::ProviderFlag::InWhere)
                 : vorda::data::ProviderFlags());
  }
  // The key fields receive these flags after the loop above has set the flags of every field.
  for (const QString &chave : variante_.chaves.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    cds_->FieldByName(chave)->setProviderFlags(vorda::data::ProviderFlag::InWhere | vorda::data::ProviderFlag::InKey);
  for (const vorda::cad::Coluna &c : variante_.colunas) {
    vorda::data::Field *f = cds_->FieldByName(c.campo);
    f->setVisible(true);
    if (!c.titulo.isEmpty()) f->setDisplayLabel(c.titulo);
    if (c.centralizada) f->setAlignment(Qt::AlignHCenter);
  }
  cds_->UpdateOptions().updateTable = variante_.tabela;
  cds_->UpdateOptions().keyFields = variante_.chaves;
  cds_->UpdateOptions().updateMode = variante_.modo;
  if (!variante_.ordem.isEmpty()) cds_->setIndexFieldNames(variante_.ordem);
  // The grids offer no new rows.
  cds_->BeforeInsert = [](vorda::data::DataSet &) { throw vorda::data::Abort(); };
  if (!variante_.campoNulo.isEmpty()) {
    const QString nulo = variante_.campoNulo;
    // A code the user cleared is kept as NULL, never as an empty text.
    cds_->BeforePost = [nulo](vorda::data::DataSet &ds) {
      vorda::data::Field *f = ds.FieldByName(nulo);
      // Vazio decides what counts as empty; such a value is cleared to NULL before the post.
      if (!f->IsNull() && Vazio(f->AsString())) f->Clear();
    };
  }
  Abre();
}

TDM_GradeCodigos::~TDM_GradeCodigos() = default;

void TDM_GradeCodigos::Abre(const QString &filtro) {
  QString sql = variante_.sql;
  // The filter is one of the window's fixed texts.
  sql.replace(QStringLiteral("{FILTRO}"), filtro);
  cds_->Close();
  cds_->setCommandText(sql);
  cds_->Open();
  cds_->First();
}

// Reads the stored values of the given row, not of the current record, so any row can be tested.
// It returns false at the first missing code, and true when no code fields are listed.
bool TDM_GradeCodigos::CodigosPreenchidos(int linha) const {
  for (const QString &campo : variante_.camposCodigo) {
    const vorda::data::Field *f = cds_->FieldByName(campo);
    const QVariant v = cds_->rowValue(linha, f->Index());
    if (v.isNull() || Vazio(f->textOf(v))) return false;
  }
  return true;
}

bool TDM_GradeCodigos::Confirmar() {
  // A row still being edited is posted first, so its change enters the change log.
  if (cds_->State() == DataSetState::Edit || cds_->State() == DataSetState::Insert) cds_->Post();
  Transacao(QStringLiteral("BEGIN"));
  try {
    QtdErros = cds_->ChangeCount() > 0 ? cds_->ApplyUpdates(-1) : 0;
  } catch (...) {
    Transacao(QStringLiteral("ROLLBACK"));
    // An exception during the apply rolls back and is passed on, and no notice is shown.
    throw;
  }
  // The commit happens only when no row was refused; any refusal rolls back the whole batch.
  bool gravou = QtdErros == 0;
  if (gravou) {
    try {
      Transacao(QStringLiteral("COMMIT"));
    } catch (const vorda::db::DbError &) {
      // The refused commit was rolled back: nothing was saved.
      gravou = false;
    }
  } else {
    Transacao(QStringLiteral("ROLLBACK"));
  }
  // A notice is shown in either case; MostraAviso shows nothing when the notice's text is empty.
  MostraAviso(gravou ? variante_.sucesso : variante_.falha);
  return gravou;
}

namespace vorda::cad {

const Campo *VarianteGrade::campo(const QString &nome) const {
  // Names are compared without regard to case, and the first match is returned.
  for (const Campo &c : campos)
    if (c.def.name.compare(nome, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

void VarianteGrade::Verifica() const {
  const auto exigeCampos = [this](const QStringList &nomes, const QString &quem) {
    for (const QString &n : nomes)
      if (!campo(n))
        throw DescricaoInvalida((nome + QStringLiteral(": ") + quem + QStringLiteral(" names the field \"") + n +
                                 QStringLiteral("\", which the dataset does not have"))
                                    .toStdString());
  };
  QStringList colunasGrade;
  for (const Coluna &c : colunas) colunasGrade << c.campo;
  exigeCampos(colunasGrade, QStringLiteral("the grid"));
  exigeCampos(editaveis, QStringLiteral("the editable fields"));
  exigeCampos(camposCodigo, QStringLiteral("the code check"));
  exigeCampos(colunasCodigo, QStringLiteral("the code columns"));
  exigeCampos(chaves.split(QLatin1Char(';'), Qt::SkipEmptyParts), QStringLiteral("the key"));
  exigeCampos(ordem.split(QLatin1Char(';'), Qt::SkipEmptyParts), QStringLiteral("the order"));
  if (!campoNulo.isEmpty()) exigeCampos({campoNulo}, QStringLiteral("the null code"));
  // Each code column must also be shown in the grid, not only exist in the dataset.
  for (const QString &c : colunasCodigo)
    if (!colunasGrade.contains(c, Qt::CaseInsensitive))
      throw DescricaoInvalida(
          (nome + QStringLiteral(": the code column \"") + c + QStringLiteral("\" is not a column of the grid"))
              .toStdString());
}

}  // namespace vorda::cad

void MostraAviso(const vorda::cad::Aviso &aviso) {
  if (aviso.texto.isEmpty()) return;
  // Without a title the notice is a plain warning; with a title it uses the caixa box with its own
  // icon.
  if (aviso.titulo.isEmpty()) MostraMensagem(aviso.texto, mtWarning);
  else vorda::ui::caixa(aviso.texto, aviso.titulo, aviso.icone);
}
