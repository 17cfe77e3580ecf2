/*
 * Builds a lookup on the shared dialog over a fixed base select joining VIEWLIQ, DESPES and
 * DESFOR. Filter edits sit above the grid, and the search button rebuilds the select with only the
 * conditions that were filled in. Pesquisa returns the current row as a map by field name, and
 * only after OK.
 */
#include "registries/LocalizaLiquidacao.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "components/Formato.h"
#include "components/TEvDateEdit.h"
#include "components/TPLUVDBGrid.h"
#include "core/Espacos.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroTitulo.h"

using namespace Qt::StringLiterals;
using vorda::data::FieldType;

namespace {
// The per-diem expenditure element: the pattern has no wild card.
const QString kBase =
    u"SELECT S.NEMPG, V.DATAE, V.PKEMP, V.NUMSUB, S.VADEM, D.NOME, D.INSMF FROM VIEWLIQ V "
    "INNER JOIN DESPES S ON S.PKEMP = V.PKEMP INNER JOIN DESFOR D ON S.CODIF = D.CODIF WHERE S.ELEMENTO LIKE '14'"_s;
}  // namespace

TFrmPesquisaLiquidacao::TFrmPesquisaLiquidacao(QWidget *parent)
    : TFrmLocalizaBase(u"Pesquisa"_s, kBase,
                       {{u"NEMPG"_s, FieldType::Integer, 0, u"NEMPG"_s},
                        {u"DATAE"_s, FieldType::Date, 0, u"DATAE"_s},
                        {u"PKEMP"_s, FieldType::Integer, 0, u"PKEMP"_s},
                        {u"NUMSUB"_s, FieldType::Integer, 0, u"NUMSUB"_s},
                        {u"VADEM"_s, FieldType::Float, 0, u"VADEM"_s},
                        {u"NOME"_s, FieldType::String, 50, u"NOME"_s},
                        {u"INSMF"_s, FieldType::String, 18, u"INSMF"_s}},
                       parent) {
  setObjectName(u"FrmPesquisaLiquidacao"_s);
  Lista->setObjectName(u"cdsLocLiq"_s);
  // The date and money columns get display formats for the grid.
  Lista->FieldByName(u"DATAE"_s)->setDisplayFormat(u"dd/mm/yyyy"_s);
  Lista->FieldByName(u"VADEM"_s)->setDisplayFormat(u"###,##0.00"_s);
  resize(760, 460);

  auto *filtros = new QWidget(this);
  auto *g = new QGridLayout(filtros);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(vorda::espaco::EntreColunas);
  edEmpenho = new EditLinha(filtros);
  edEmpenho->setObjectName(u"edEmpenho"_s);
  edEmpenho->setFixedWidth(vorda::espaco::LarguraEdit);
  edNome = new EditLinha(filtros);
  edNome->setObjectName(u"edNome"_s);
  evDTINI = new TEvDateEdit(filtros);
  evDTINI->setObjectName(u"evDTINI"_s);
  evDTFIM = new TEvDateEdit(filtros);
  evDTFIM->setObjectName(u"evDTFIM"_s);
  for (TEvDateEdit *d : {evDTINI, evDTFIM}) d->setFixedWidth(vorda::espaco::LarguraEdit);
  BtnPesquisar = CriaBotaoCadastro("BtnPesquisar", u"Pesquisar"_s, 0, filtros);
  g->addWidget(new QLabel(u"Empenho:"_s, filtros), 0, 0);
  g->addWidget(edEmpenho, 1, 0);
  g->addWidget(new QLabel(u"Nome:"_s, filtros), 0, 1);
  g->addWidget(edNome, 1, 1);
  g->addWidget(new QLabel(u"Data:"_s, filtros), 0, 2);
  g->addWidget(evDTINI, 1, 2);
  g->addWidget(new QLabel(u"até"_s, filtros), 1, 3);
  g->addWidget(evDTFIM, 1, 4);
  g->addWidget(BtnPesquisar, 1, 5);
  g->setColumnStretch(1, 1);

  auto *cabecalho = CriaPainelTitulo(u"Pesquisa de Liquidações"_s, this);
  // The title and the filters are inserted at positions 0 and 1 of the base layout, above what it
  // already holds, so the grid stays below them.
  Layout()->insertWidget(0, cabecalho);
  Layout()->insertWidget(1, filtros);
  connect(BtnPesquisar, &QPushButton::clicked, this, &TFrmPesquisaLiquidacao::BtnPesquisarClick);
}

void TFrmPesquisaLiquidacao::BtnPesquisarClick() {
  // Each search starts again from kBase, so conditions from an earlier search never pile up.
  // Parameters are appended in the same order as their "?" marks.
  QString sql = kBase;
  QVariantList parametros;
  const QString empenho = edEmpenho->text().trimmed();
  if (!empenho.isEmpty()) {
    bool ok = false;
    const int numero = empenho.toInt(&ok);
    // A commitment number that is no number finds nothing.
    sql += u" AND (S.NEMPG = ?)"_s;
    // A null parameter makes "S.NEMPG = ?" unknown for every row, so a number that does not parse
    // lists nothing. For example, "12a" gives ok false.
    parametros << (ok ? QVariant(numero) : QVariant());
  }
  const QString nome = edNome->text().trimmed();
  if (!nome.isEmpty()) {
    // Cast wide: a search longer than the column still finds its rows.
    sql += u" AND (D.NOME LIKE CAST(? AS VARCHAR(32765)))"_s;
    // Wrapped in "%" so that it matches anywhere in the name: "ab" becomes "%ab%".
    parametros << u"%"_s + nome + u"%"_s;
  }
  // A range with one date only is ignored.
  if (!evDTINI->DateEmpty() && !evDTFIM->DateEmpty()) {
    sql += u" AND (V.DATAE >= ? AND V.DATAE <= ?)"_s;
    // Both bounds are inclusive; a start date after the end date lists nothing.
    parametros << vorda::comp::Formato::DataDe(evDTINI->DateValue())
               << vorda::comp::Formato::DataDe(evDTFIM->DateValue());
  }
  // The list is closed before its command and parameters change, then reopened to run the new
  // select.
  Lista->Close();
  Lista->setCommandText(sql);
  Lista->setParams(parametros);
  Lista->Open();
  Grade->resizeColumnsToContents();
}

vorda::cad::LinhaConsulta TFrmPesquisaLiquidacao::Escolhida() const {
  vorda::cad::LinhaConsulta linha;
  // An empty map, not an absent one, stands for no row, so Pesquisa can return an empty map after
  // OK.
  if (!Lista->Active() || Lista->IsEmpty()) return linha;
  for (int i = 0; i < Lista->FieldCount(); ++i)
    linha.insert(Lista->Fields(i)->FieldName().toUpper(), Lista->Fields(i)->Value());
  return linha;
}

std::optional<vorda::cad::LinhaConsulta> TFrmPesquisaLiquidacao::Pesquisa(QWidget *pai) {
  TFrmPesquisaLiquidacao janela(pai);
  if (janela.exec() != QDialog::Accepted) return std::nullopt;
  return janela.Escolhida();
}
