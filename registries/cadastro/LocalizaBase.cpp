/*
 * Sets up a lookup dialog: a read-only dataset over the given select, a grid bound to it through a
 * model, and Ok/Voltar buttons wired to accept and reject. Layout() and ValorAtual are protected,
 * for derived dialogs to extend the layout and read the chosen row.
 */
#include "registries/cadastro/LocalizaBase.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/TPLUVDBGrid.h"
#include "core/Espacos.h"
#include "core/BaseDados.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "registries/cadastro/CadastroGrade.h"

using vorda::data::ClientDataSet;

TFrmLocalizaBase::TFrmLocalizaBase(const QString &legenda, const QString &sql, const QList<Coluna> &colunas,
                                   QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(legenda);
  resize(720, 420);

  Lista = new ClientDataSet(dm->Conexao, this);
  Lista->setCommandText(sql);
  Lista->setReadOnly(true);
  for (const Coluna &c : colunas) {
    // Fields come from the column list. A field with an empty title stays in the dataset but is
    // hidden from the grid.
    vorda::data::Field *f = Lista->AddField({c.campo, c.tipo, c.tamanho});
    f->setReadOnly(true);
    f->setVisible(!c.titulo.isEmpty());
    if (!c.titulo.isEmpty()) f->setDisplayLabel(c.titulo);
  }

  Grade = new vorda::comp::TPLUVDBGrid(this);
  Grade->setObjectName(QStringLiteral("Grade"));
  Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  PintaGradeCadastro(Grade);
  auto *modelo = new vorda::data::DataSetModel(Lista, Grade);
  modelo->attach(Grade);

  btnOk = new QPushButton(QStringLiteral("&Ok"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  // Being the default button, Ok is what Enter presses in the dialog.
  btnOk->setDefault(true);
  btnVoltar = new QPushButton(QStringLiteral("&Voltar"), this);
  btnVoltar->setObjectName(QStringLiteral("btnVoltar"));
  // Escape rejects the dialog, which is what "&Voltar" does.
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
  // A double click goes through Ok's click, so it accepts exactly as the button does.
  connect(Grade, &QAbstractItemView::doubleClicked, btnOk, &QPushButton::click);

  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(vorda::espaco::EntrePartes, vorda::espaco::EntrePartes, vorda::espaco::EntrePartes,
                              vorda::espaco::EntrePartes);
  layout_->setSpacing(vorda::espaco::EntrePartes);
  layout_->addWidget(Grade, 1);
  auto *botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(btnOk);
  botoes->addWidget(btnVoltar);
  layout_->addLayout(botoes);
}

TFrmLocalizaBase::~TFrmLocalizaBase() { Lista->Close(); }

void TFrmLocalizaBase::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The list opens and its columns are sized only on the first show. A later show keeps the rows,
  // but the grid takes the focus every time.
  if (!Lista->Active()) {
    Lista->Open();
    Grade->resizeColumnsToContents();
  }
  Grade->setFocus();
}

QVariant TFrmLocalizaBase::ValorAtual(const QString &campo) const {
  // Guards against an inactive or empty list, where there is no current row.
  if (!Lista->Active() || Lista->IsEmpty()) return {};
  return Lista->FieldByName(campo)->Value();
}
