/*
 * The list-and-detail data module. A read-only list dataset shows the rows that match the search,
 * and the module's own dataset holds the one record read by key as the detail. SelecionaRegistro
 * carries the list's current keys into the detail. Inserir, Alterar and Excluir act on the detail,
 * and Gravar applies it in a transaction and reopens the whole list. Screen effects go through
 * ComandoTela on controls named in Tela.
 */
#include "registries/cadastro/CadastroListaDM.h"

#include "core/BaseDados.h"
#include "core/Transacao.h"
#include "core/funcoes.h"
#include "core/uAppException.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

using vorda::data::ClientDataSet;

TDM_CadastroLista::TDM_CadastroLista(vorda::cad::DescricaoCadastro descricao, QObject *dono)
    : TDM_Cadastro(std::move(descricao), dono), cdsLista(new ClientDataSet(dm->Conexao, this)) {
  cdsLista->setObjectName(QStringLiteral("cdsLista"));
  cdsLista->setReadOnly(true);
  // The list opens with no condition, showing every row.
  AbreLista({}, {});
}

void TDM_CadastroLista::AbreLista(const QString &condicao, const QVariantList &parametros) {
  const vorda::cad::Lista &l = *Descricao().lista;
  // The condition, if any, starts with " WHERE " and goes before the order clause.
  QString sql = l.sqlLista + condicao;
  if (!l.ordemLista.isEmpty()) sql += QStringLiteral(" ORDER BY ") + l.ordemLista;
  cdsLista->Close();
  cdsLista->setCommandText(sql);
  cdsLista->setParams(parametros);
  cdsLista->Open();
  for (const vorda::cad::Coluna &c : l.colunasLista)
    if (vorda::data::Field *f = cdsLista->FindField(c.campo)) {
      f->setDisplayLabel(c.titulo);
      if (!c.formato.isEmpty()) f->setDisplayFormat(c.formato);
    }
  for (int i = 0; i < cdsLista->FieldCount(); ++i) {
    vorda::data::Field *f = cdsLista->Fields(i);
    // With no listed columns every field is shown; otherwise a field shows only if some listed
    // column names it, in any case.
    bool mostra = l.colunasLista.empty();
    for (const vorda::cad::Coluna &c : l.colunasLista)
      mostra = mostra || c.campo.compare(f->FieldName(), Qt::CaseInsensitive) == 0;
    f->setVisible(mostra);
  }
  QVariant r;
  // The status panel shows the count, for example ".: 3 Registros encontrados.".
  ComandoTela(
      QStringLiteral("PANEL"), QStringLiteral("ATRIBUIR"), r,
      QStringLiteral(".: ") + QString::number(cdsLista->RecordCount()) + QStringLiteral(" Registros encontrados."),
      Tela[QStringLiteral("pnMsg")]);
}

void TDM_CadastroLista::AbreDetalhe(const QVariantList &chaves) {
  const QStringList &nomes = Descricao().lista->chaves;
  Cds()->Close();
  // Parameters are set by key name in key order; a missing value, as in Inserir's empty list, is a
  // null parameter.
  for (int i = 0; i < nomes.size(); ++i) Cds()->setParam(nomes[i], chaves.value(i));
  Cds()->Open();
}

void TDM_CadastroLista::Inserir() {
  AbreDetalhe({});
  Cds()->Append();
  QVariant r;
  // Switches the page control to its first page, where the detail is edited.
  ComandoTela(QStringLiteral("PG"), QStringLiteral("MUDA_PG"), r, 0, Tela[QStringLiteral("PG")]);
  FocaPrimeiro();
}

bool TDM_CadastroLista::Alterar() {
  // False, with nothing put in edit, when the detail holds no record.
  if (Cds()->IsEmpty()) return false;
  Cds()->Edit();
  return true;
}

void TDM_CadastroLista::Excluir() {
  if (Cds()->IsEmpty()) return;
  Cds()->Edit();
  Cds()->Delete();
  QVariant r;
  // The deletion is saved by a click on "BitOk", which reaches Gravar with nothing in edit.
  ComandoTela(QStringLiteral("BOTAO"), QStringLiteral("CLICK"), r, {}, Tela[QStringLiteral("BitOk")]);
}

bool TDM_CadastroLista::FalhaGravacao(const QString &erro) {
  // The rollback comes first; then the record goes back into edit and the error is shown. The
  // false return lets callers write return FalhaGravacao(...).
  Transacao(QStringLiteral("ROLLBACK"));
  RetomaEdicao();
  TrataErroBanco(erro);
  return false;
}

bool TDM_CadastroLista::Gravar() {
  // A delete arrives here with nothing in edit: there is nothing to check.
  if (EmEdicao() && !Verifica()) return false;
  try {
    if (EmEdicao()) {
      // The key is taken before Post, while the dataset is still in insert state.
      DaChaveNova();
      Cds()->Post();
    }
    Transacao(QStringLiteral("BEGIN"));
    // With no pending change nothing is applied, and the commit still closes the transaction
    // opened above.
    const int erros = Cds()->ChangeCount() > 0 ? Cds()->ApplyUpdates(-1) : 0;
    if (erros != 0)
      return FalhaGravacao(Cds()->UpdateErrors().empty() ? QString() : Cds()->UpdateErrors().front().message);
    Transacao(QStringLiteral("COMMIT"));
  } catch (const std::exception &e) {
    return FalhaGravacao(QString::fromUtf8(e.what()));
  }
  // After a save or delete the list is reread with no search condition.
  AbreLista({}, {});
  return true;
}

void TDM_CadastroLista::Cancelar() { Descarta(); }

void TDM_CadastroLista::DaChaveNova() {
  const vorda::cad::Lista &l = *Descricao().lista;
  // Only a record being inserted, in a registry with a key query, gets a key here.
  if (l.sqlNovaChave.isEmpty() || Cds()->State() != vorda::data::DataSetState::Insert) return;
  for (const QString &chave : l.chaves) {
    vorda::data::Field *f = Cds()->FieldByName(chave);
    // A key the user changed from its value in valoresNovos is kept. With keys {ID} and
    // valoresNovos {ID: 0}, an ID of 0 or null goes on and gets the queried value.
    if (!f->IsNull() && f->Value() != l.valoresNovos.value(chave)) return;
  }
  // A generator moves in a transaction of its own, outside the save's.
  vorda::db::Transaction t(dm->Conexao);
  vorda::db::Statement st(dm->Conexao, t, l.sqlNovaChave);
  st.execute();
  // Only the first key field gets the query's first column; without a row the key stays as it was.
  if (st.next()) Cds()->FieldByName(l.chaves.first())->setValue(st.get(0));
  st.closeCursor();
  t.commit();
}

void TDM_CadastroLista::Pesquisar(const QString &texto, int opcao) {
  const vorda::cad::Lista &l = *Descricao().lista;
  QVariant r;
  // A blank search either lists every row or, if the registry sets a message, shows it and returns
  // the user to an empty search edit.
  if (Vazio(texto)) {
    if (l.mensagemPesquisaVazia.isEmpty()) {
      AbreLista({}, {});
      return;
    }
    MostraMensagem(l.mensagemPesquisaVazia, mtWarning);
    ComandoTela(QStringLiteral("EDIT"), QStringLiteral("ATRIBUIR"), r, QString(), Tela[QStringLiteral("EdPesquisar")]);
    ComandoTela(QStringLiteral("EDIT"), QStringLiteral("FOCO"), r, {}, Tela[QStringLiteral("EdPesquisar")]);
    return;
  }
  // The column names come from the registry's description, never from the user.
  if (opcao == 0) {
    bool inteiro = false;
    const int codigo = texto.trimmed().toInt(&inteiro);
    // A code that is no integer finds nothing.
    AbreLista(QStringLiteral(" WHERE ") + l.colunaCodigo + QStringLiteral(" = ?"),
              {inteiro ? QVariant(codigo) : QVariant()});
  } else {
    // The pattern, with its two "%", is wider than the column it searches:
    // its parameter is described as the widest text, not as the column.
    AbreLista(QStringLiteral(" WHERE ") + l.colunaNome + QStringLiteral(" LIKE CAST(? AS VARCHAR(32765))"),
              {QStringLiteral("%") + texto + QStringLiteral("%")});
  }
}

void TDM_CadastroLista::SelecionaRegistro() {
  if (cdsLista->IsEmpty()) return;
  QVariantList chaves;
  // The keys are read from the list's current row in the order of `chaves`, matching AbreDetalhe's
  // parameters.
  for (const QString &chave : Descricao().lista->chaves) chaves << cdsLista->FieldByName(chave)->Value();
  AbreDetalhe(chaves);
}
