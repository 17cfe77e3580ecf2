/*
 * Implements the generic registry data module. The constructor builds the client dataset's fields,
 * grid captions and update options from a checked DescricaoCadastro, then opens it. The actions
 * Incluir, Alterar, Excluir, Confirmar and Cancelar change the dataset state, and they reach the
 * window's buttons and labels only by name, through Tela and ComandoTela. There are two kinds of
 * checks. Verifica runs every Checagem before a save. VerificaNaSaida and ValidaSaida run when an
 * edit is left. Both read controls through LeControle and query with Consulta. Saves and deletes
 * wrap ApplyUpdates in BEGIN and COMMIT/ROLLBACK, and they restore the dataset on every failure.
 */
#include "registries/cadastro/CadastroDM.h"

#include <QSet>
#include <algorithm>
#include <limits>

#include "core/BaseDados.h"
#include "core/Transacao.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/db/Leitura.h"
#include "platform/db/Statement.h"
#include "platform/ui/Dialogos.h"

using vorda::cad::Controle;
using vorda::cad::TipoControle;
using vorda::data::ClientDataSet;
using vorda::data::DataSetState;
using vorda::data::ReconcileAction;

namespace {
const QString kCancelar = QStringLiteral("Cancelar");
const QString kFechar = QStringLiteral("Fechar");
const QString kBtnFechar = QStringLiteral("BtnFechar");
const QString kBtnIncluir = QStringLiteral("BtnIncluir");
}  // namespace

namespace {
// Verifica throws on an inconsistent description. descricao_ is declared before cds_, so the
// description is checked and stored before any dataset is created from it.
vorda::cad::DescricaoCadastro Verificada(vorda::cad::DescricaoCadastro d) {
  d.Verifica();
  return d;
}
}  // namespace

TDM_Cadastro::TDM_Cadastro(vorda::cad::DescricaoCadastro descricao, QObject *dono)
    : QObject(dono), descricao_(Verificada(std::move(descricao))), cds_(new ClientDataSet(dm->Conexao, this)) {
  cds_->setObjectName(descricao_.nomeCds);
  // Fields are added in the description's order. A non-empty formato becomes the display format.
  for (const vorda::cad::Campo &c : descricao_.campos) {
    vorda::data::Field *f = cds_->AddField(c.def);
    if (!c.formato.isEmpty()) f->setDisplayFormat(c.formato);
  }
  // FindField tolerates a missing field here, and the description's Verifica has already refused a
  // grid column without one.
  for (const vorda::cad::Coluna &c : descricao_.colunas)
    if (vorda::data::Field *f = cds_->FindField(c.campo)) {
      f->setDisplayLabel(c.titulo);
      if (c.centralizada) f->setAlignment(Qt::AlignHCenter);
    }
  // A refused delete comes back; any other refused change stays pending with
  // the user's values until it is saved or cancelled.
  cds_->OnReconcileError = [](ClientDataSet &, const vorda::data::UpdateError &e) {
    return e.kind == vorda::data::PendingChange::Kind::Delete ? ReconcileAction::Cancel : ReconcileAction::Keep;
  };
  // List-and-detail flavour: the detail select is driven by the key parameters. WhereKeyOnly makes
  // updates and deletes find their row by the key fields alone.
  if (descricao_.lista) {
    const vorda::cad::Lista &l = *descricao_.lista;
    cds_->setCommandText(l.sqlDetalhe);
    cds_->UpdateOptions().updateTable = descricao_.tabela;
    // The keys are joined with ';', so {"ID", "ANO"} becomes "ID;ANO".
    cds_->UpdateOptions().keyFields = l.chaves.join(QLatin1Char(';'));
    cds_->UpdateOptions().updateMode = vorda::data::UpdateMode::WhereKeyOnly;
    // No key given: the detail opens without a row.
    for (const QString &chave : l.chaves) cds_->setParam(chave, QVariant());
    // Each valoresNovos entry is written into every appended row. For example, a map {"TIPO": "L"}
    // sets TIPO to "L".
    cds_->OnNewRecord = [this](vorda::data::DataSet &ds) {
      const QVariantMap &novos = descricao_.lista->valoresNovos;
      for (auto it = novos.begin(); it != novos.end(); ++it) ds.FieldByName(it.key())->setValue(it.value());
    };
  } else {
    // Plain flavour: the explicit select, or the whole table.
    cds_->setCommandText(descricao_.Sql());
    cds_->UpdateOptions().updateTable = descricao_.tabela;
  }
  ReabreTabela();
  // A whole record came into view (field -1), not one value typed or filled.
  connect(cds_, &vorda::data::DataSet::recordChanged, this, [this](int campo) {
    if (campo < 0) MostraRotulos();
  });
}

TDM_Cadastro::~TDM_Cadastro() = default;

void TDM_Cadastro::ReabreTabela() {
  cds_->Close();
  cds_->Open();
}

void TDM_Cadastro::ComandoTela(const QString &tipo, const QString &acao, QVariant &resultado, const QVariant &valor,
                               QObject *controle) {
  ExecutaComandoTela(tipo, acao, resultado, valor, controle);
}

// Date controls stay of kind EDIT but prefix the action, so PEGA_TEXTO becomes DATE_PEGA_TEXTO.
// Combo and memo controls change the kind instead. Every other type is a plain EDIT.
void TDM_Cadastro::ComandoControle(const Controle &c, const QString &acao, QVariant &resultado) {
  QString tipo = QStringLiteral("EDIT");
  QString acaoDoTipo = acao;
  switch (c.tipo) {
    case TipoControle::Data: acaoDoTipo = QStringLiteral("DATE_") + acao; break;
    case TipoControle::Combo: tipo = QStringLiteral("COMBO"); break;
    case TipoControle::Memo: tipo = QStringLiteral("MEMO"); break;
    default: break;
  }
  ComandoTela(tipo, acaoDoTipo, resultado, {}, Tela[c.nome]);
}

QString TDM_Cadastro::LeControle(const Controle &c) {
  QVariant r;
  ComandoControle(c, QStringLiteral("PEGA_TEXTO"), r);
  return r.toString();
}

void TDM_Cadastro::FocaControle(const Controle &c) {
  QVariant r;
  ComandoControle(c, QStringLiteral("FOCO"), r);
}

// With no initial control named and no controls described, nothing is focused.
void TDM_Cadastro::FocaPrimeiro() {
  const QString nome = descricao_.lista ? descricao_.lista->focoInicial : QString();
  const Controle *c = nome.isEmpty() ? (descricao_.controles.empty() ? nullptr : &descricao_.controles.front())
                                     : descricao_.controle(nome);
  if (c) FocaControle(*c);
}

// Only Integer and LargeInt fields convert. Others get the trimmed text. For example, " 42 " gives
// int 42, while "12a" and "3000000000" give nothing, the last being outside int's range.
std::optional<QVariant> TDM_Cadastro::Parametro(const Controle &c, const QString &texto) const {
  const vorda::data::Field *f = cds_->FindField(c.campo);
  const bool inteiro =
      f && (f->DataType() == vorda::data::FieldType::Integer || f->DataType() == vorda::data::FieldType::LargeInt);
  if (!inteiro) return QVariant(texto.trimmed());
  bool ok = false;
  const qlonglong n = texto.trimmed().toLongLong(&ok);
  // A text that is no integer of the column's range finds nothing.
  if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
  return QVariant(int(n));
}

// Every name is dereferenced without a null test, and Verifica has already required each parameter
// name to be a control. A blank ends the loop at once with vazio set. A non-integer does not end
// it, so a later blank still reports vazio. For example, A holding "x" in an integer field and B
// left blank give nothing with vazio true.
std::optional<QVariantList> TDM_Cadastro::Parametros(const QStringList &controles, const QString &proprio,
                                                     const QString &textoProprio, bool *vazio) {
  QVariantList valores;
  *vazio = false;
  bool achavel = true;
  for (const QString &nome : controles) {
    const Controle &c = *descricao_.controle(nome);
    const QString texto = nome == proprio ? textoProprio : LeControle(c);
    if (Vazio(texto)) {
      *vazio = true;
      return std::nullopt;
    }
    const std::optional<QVariant> p = Parametro(c, texto);
    if (!p) achavel = false;
    else valores << *p;
  }
  if (!achavel) return std::nullopt;
  return valores;
}

// A check with `quando` applies only when that control has text. An existence check passes only
// when its select returns a row, so a blank or non-integer parameter fails it. Otherwise the
// `aceita` predicate decides, or else non-blank text.
bool TDM_Cadastro::Passa(const vorda::cad::Checagem &ch) {
  const Controle &c = *descricao_.controle(ch.controle);
  if (!ch.quando.isEmpty() && Vazio(LeControle(*descricao_.controle(ch.quando)))) return true;
  if (!ch.sqlExiste.isEmpty()) {
    bool vazio = false;
    const std::optional<QVariantList> p =
        Parametros(ch.parametros.isEmpty() ? QStringList{ch.controle} : ch.parametros, {}, {}, &vazio);
    return p && Consulta(ch.sqlExiste, *p).has_value();
  }
  const QString texto = LeControle(c);
  return ch.aceita ? ch.aceita(texto) : !Vazio(texto);
}

// On leaving an edit, a check with its own title shows a titled box. Otherwise it shows the usual
// warning.
void TDM_Cadastro::Falhou(const vorda::cad::Checagem &ch, bool naSaida) {
  const Controle &c = *descricao_.controle(ch.controle);
  if (naSaida && !ch.tituloNaSaida.isEmpty())
    vorda::ui::caixa(ch.mensagem, ch.tituloNaSaida, vorda::ui::Icone::Aviso, vorda::ui::Botao::Ok);
  else MostraMensagem(ch.mensagem, mtWarning);
  // The field and the screen edit are both emptied, and only while editing. The focus moves last,
  // so the user lands on the failing control.
  if (ch.limpaCampo && EmEdicao()) {
    cds_->FieldByName(c.campo)->Clear();
    QVariant r;
    ComandoTela(QStringLiteral("EDIT"), QStringLiteral("ATRIBUIR"), r, QString(), Tela[c.nome]);
  }
  FocaControle(c);
}

bool TDM_Cadastro::Verifica() {
  for (const vorda::cad::Checagem &ch : descricao_.checagens) {
    if (Passa(ch)) continue;
    Falhou(ch, false);
    return false;
  }
  return true;
}

// Only checks that list `controle` in aoSairDe run. One is skipped when the user is moving into
// the very control it checks, so no message interrupts the step into the field being corrected.
bool TDM_Cadastro::VerificaNaSaida(const QString &controle, const QWidget *destino) {
  for (const vorda::cad::Checagem &ch : descricao_.checagens) {
    if (!ch.aoSairDe.contains(controle)) continue;
    if (destino && destino == Tela[ch.controle]) continue;
    if (Passa(ch)) continue;
    Falhou(ch, true);
    return false;
  }
  return true;
}

bool TDM_Cadastro::EmEdicao() const {
  return cds_->State() == DataSetState::Edit || cds_->State() == DataSetState::Insert;
}

// A refused insert or edit was posted and left the dataset in browse state with the change
// pending. Edit puts the row back in edit, so the window stays in edit mode.
void TDM_Cadastro::RetomaEdicao() {
  const auto &erros = cds_->UpdateErrors();
  const bool soExclusoes = !erros.empty() && std::all_of(erros.begin(), erros.end(), [](const auto &e) {
    return e.kind == vorda::data::PendingChange::Kind::Delete;
  });
  // A refused delete was undone: the row is back and nothing is being edited.
  if (soExclusoes) return;
  if (!EmEdicao() && !cds_->IsEmpty()) cds_->Edit();
}

// Cancels the row in edit, then drops every pending change. The ROLLBACK is sent in every case
// once the dataset is active.
void TDM_Cadastro::Descarta() {
  if (!cds_->Active()) return;
  cds_->Cancel();
  if (cds_->ChangeCount() > 0) cds_->CancelUpdates();
  Transacao(QStringLiteral("ROLLBACK"));
}

void TDM_Cadastro::Incluir() {
  cds_->Append();
  FocaPrimeiro();
  QVariant r;
  // BtnFechar now reads "Cancelar", so it discards the new row instead of closing.
  ComandoTela(QStringLiteral("BOTAO"), QStringLiteral("RENOMEIA"), r, kCancelar, Tela[kBtnFechar]);
}

bool TDM_Cadastro::Alterar() {
  if (cds_->IsEmpty()) {
    MostraMensagem(QStringLiteral("Não há Registros para Alterar!"), mtWarning);
    return false;
  }
  cds_->Edit();
  QVariant r;
  ComandoTela(QStringLiteral("BOTAO"), QStringLiteral("RENOMEIA"), r, kCancelar, Tela[kBtnFechar]);
  return true;
}

void TDM_Cadastro::Excluir() {
  if (cds_->IsEmpty()) {
    MostraMensagem(QStringLiteral("Não há Registros para Excluir!"), mtWarning);
    return;
  }
  if (MostraPergunta(QStringLiteral("Deseja realmente Excluir o Registro?"), mtConfirmation,
                     vorda::ui::Botao::Yes | vorda::ui::Botao::No) != vorda::ui::mrYes)
    return;
  // A refused delete brings the row back, and it is again the current one:
  // a second "Excluir" must never hit the next record.
  const int posicao = cds_->RecNo();
  // CancelUpdates drops the pending delete, which brings the row back. The position is restored
  // only while it is still in range. For example, deleting record 3 of 5 leaves record 3 current.
  const auto recupera = [this, posicao] {
    cds_->CancelUpdates();
    if (posicao > 0 && posicao <= cds_->RecordCount()) cds_->setRecNo(posicao);
  };
  Transacao(QStringLiteral("BEGIN"));
  try {
    cds_->Delete();
    // QtdErros counts the changes the database refused. maxErros limits how many are tolerated
    // before applying stops.
    QtdErros = cds_->ApplyUpdates(descricao_.maxErros);
  } catch (...) {
    Transacao(QStringLiteral("ROLLBACK"));
    recupera();
    // The dataset is restored before rethrowing, so the caller's handler sees the original
    // exception.
    throw;
  }
  if (QtdErros != 0) {
    Transacao(QStringLiteral("ROLLBACK"));
    recupera();
    MostraMensagem(QStringLiteral("Erro ao Excluir o Registro!"), mtWarning);
    return;
  }
  try {
    Transacao(QStringLiteral("COMMIT"));
  } catch (const vorda::db::DbError &e) {
    // The commit was refused and rolled back: the row is still in the
    // database, so it comes back here too, and no delete stays pending for
    // a later save to apply.
    recupera();
    if (e.conexaoPerdida()) throw;
    MostraMensagem(QStringLiteral("Erro ao Excluir o Registro!"), mtWarning);
  }
}

bool TDM_Cadastro::Confirmar() {
  // A failed check returns before anything is posted, so the record stays in edit.
  if (!Verifica()) return false;
  if (EmEdicao()) cds_->Post();
  Transacao(QStringLiteral("BEGIN"));
  try {
    // With no pending change, nothing is applied and QtdErros is 0, so an empty transaction is
    // committed.
    QtdErros = cds_->ChangeCount() > 0 ? cds_->ApplyUpdates(descricao_.maxErros) : 0;
  } catch (...) {
    Transacao(QStringLiteral("ROLLBACK"));
    // The row is put back in edit even when the apply threw, and the changes stay pending.
    RetomaEdicao();
    throw;
  }
  if (QtdErros != 0) {
    Transacao(QStringLiteral("ROLLBACK"));
    RetomaEdicao();
    MostraMensagem(QStringLiteral("Erro ao Gravar o Registro!"), mtWarning);
    return false;
  }
  try {
    Transacao(QStringLiteral("COMMIT"));
  } catch (const vorda::db::DbError &e) {
    // The commit was refused and rolled back: nothing was saved.
    RetomaEdicao();
    // A lost connection goes on to the failure handler, which says so and
    // reconnects; the changes stay pending for the next confirm.
    if (e.conexaoPerdida()) throw;
    MostraMensagem(QStringLiteral("Erro ao Gravar o Registro!"), mtWarning);
    return false;
  }
  QVariant r;
  // Back to "Fechar" only after the commit succeeded.
  ComandoTela(QStringLiteral("BOTAO"), QStringLiteral("RENOMEIA"), r, kFechar, Tela[kBtnFechar]);
  MostraMensagem(QStringLiteral("Registro Gravado com Sucesso!"), mtWarning);
  return true;
}

// An enabled BtnIncluir means browse mode. Cancelar then returns false and discards nothing, and
// the window closes.
bool TDM_Cadastro::Cancelar() {
  QVariant habilitado = false;
  ComandoTela(QStringLiteral("BOTAO"), QStringLiteral("PEGA_ENABLED"), habilitado, {}, Tela[kBtnIncluir]);
  if (habilitado.toBool()) return false;
  QVariant r;
  ComandoTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), r, true, Tela[kBtnFechar]);
  ComandoTela(QStringLiteral("BOTAO"), QStringLiteral("RENOMEIA"), r, kFechar, Tela[kBtnFechar]);
  Descarta();
  return true;
}

void TDM_Cadastro::Preenche(const std::vector<vorda::cad::Copia> &copias, const vorda::cad::LinhaConsulta *linha) {
  if (!EmEdicao()) return;
  for (const vorda::cad::Copia &c : copias) {
    vorda::data::Field *f = cds_->FieldByName(c.campo);
    if (!linha) {
      f->Clear();
      continue;
    }
    // Consulta stores column names upper-cased, so the column name is upper-cased to match. A
    // column the row lacks gives an invalid QVariant.
    const QVariant v = linha->value(c.coluna.toUpper());
    // Text copies marked soDigitos pass through SoNumeros before being stored.
    if (c.soDigitos) f->setValue(SoNumeros(v.toString()));
    else f->setValue(v);
  }
}

// Reads the dataset's fields, not the screen, so browsing never shows a message. The caller has
// already made sure `saida` exists.
QString TDM_Cadastro::TextoDoRotulo(const Controle &c) {
  const vorda::cad::ChecagemSaida &s = *c.saida;
  if (!s.textoRotulo || !cds_->Active()) return {};
  QVariantList valores;
  // With no parameters listed, the control's own field is the single parameter.
  for (const QString &nome : s.parametros.isEmpty() ? QStringList{c.nome} : s.parametros) {
    const Controle &p = *descricao_.controle(nome);
    const vorda::data::Field *f = cds_->FindField(p.campo);
    const QString texto = f ? f->AsString() : QString();
    if (Vazio(texto)) return {};
    const std::optional<QVariant> valor = Parametro(p, texto);
    if (!valor) return {};
    valores << *valor;
  }
  try {
    const std::optional<vorda::cad::LinhaConsulta> linha = Consulta(s.sql, valores);
    return linha ? s.textoRotulo(*linha) : QString();
  } catch (const vorda::db::DbError &) {
    // Nothing to show rather than a message while the user only browses.
    return {};
  }
}

// `feitos` sets each label once. The first control whose exit check names a label fills it, and
// because this loop runs first, an exit-check label is never emptied by the lookup pass below.
void TDM_Cadastro::MostraRotulos() {
  QSet<QString> feitos;
  QVariant r;
  for (const Controle &c : descricao_.controles) {
    if (c.saida && !c.saida->rotulo.isEmpty() && !feitos.contains(c.saida->rotulo)) {
      feitos.insert(c.saida->rotulo);
      if (QObject *rotulo = Tela[c.saida->rotulo])
        ComandoTela(QStringLiteral("LABEL"), QStringLiteral("ATRIBUIR"), r, TextoDoRotulo(c), rotulo);
    }
  }
  // A label only a lookup fills cannot be worked out from the record.
  for (const Controle &c : descricao_.controles)
    if (c.pesquisa && !c.pesquisa->rotulo.isEmpty() && !feitos.contains(c.pesquisa->rotulo)) {
      feitos.insert(c.pesquisa->rotulo);
      ComandoTela(QStringLiteral("LABEL"), QStringLiteral("ATRIBUIR"), r, QString(), Tela[c.pesquisa->rotulo]);
    }
}

// An unknown control, or one without an exit check, is accepted with nothing changed.
vorda::cad::Saida TDM_Cadastro::ValidaSaida(const QString &controle, const QString &texto) {
  const Controle *c = descricao_.controle(controle);
  if (!c || !c->saida) return vorda::cad::Saida::Aceita;
  const vorda::cad::ChecagemSaida &s = *c->saida;
  QVariant r;
  const auto rotulo = [&](const QString &t) {
    if (!s.rotulo.isEmpty()) ComandoTela(QStringLiteral("LABEL"), QStringLiteral("ATRIBUIR"), r, t, Tela[s.rotulo]);
  };
  // The edit's own text as the window read it; the others through the screen.
  bool vazio = false;
  const std::optional<QVariantList> parametros =
      Parametros(s.parametros.isEmpty() ? QStringList{controle} : s.parametros, controle, texto, &vazio);
  // A blank empties the label and is accepted, or accepted with a warning when mensagemVazio is
  // set. The copies are left untouched.
  if (vazio) {
    rotulo(QString());
    if (s.mensagemVazio.isEmpty()) return vorda::cad::Saida::Aceita;
    MostraMensagem(s.mensagemVazio, mtWarning);
    return vorda::cad::Saida::Avisada;
  }
  // A non-integer parameter gives no row and counts as not found. The label is then emptied, the
  // copies are cleared, and the result is Recusada.
  const std::optional<vorda::cad::LinhaConsulta> linha = parametros ? Consulta(s.sql, *parametros) : std::nullopt;
  rotulo(linha && s.textoRotulo ? s.textoRotulo(*linha) : QString());
  Preenche(s.copias, linha ? &*linha : nullptr);
  if (linha) return vorda::cad::Saida::Aceita;
  // Clears the field only in edit state, and the screen edit is not written here.
  if (s.limpaCampo && EmEdicao()) cds_->FieldByName(c->campo)->Clear();
  if (!s.mensagem.isEmpty()) MostraMensagem(s.mensagem, mtWarning);
  return vorda::cad::Saida::Recusada;
}

// Only the first row is read. Column names are upper-cased, so "Nome" becomes the key "NOME".
std::optional<vorda::cad::LinhaConsulta> TDM_Cadastro::Consulta(const QString &sql, const QVariantList &parametros) {
  vorda::db::Leitura q(dm->Conexao, sql, parametros);
  vorda::db::Statement &Qr = q.linhas();
  if (!Qr.next()) return std::nullopt;
  vorda::cad::LinhaConsulta linha;
  for (int i = 0; i < Qr.columnCount(); ++i) linha.insert(Qr.column(i).name.toUpper(), Qr.get(i));
  return linha;
}
