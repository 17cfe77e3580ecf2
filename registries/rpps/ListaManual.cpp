/*
 * Builds the pension-regime item list and opens the registry of the chosen item. Each entry's
 * caption starts with a three-digit court file code. The event filter turns a double click on the
 * tree's viewport, or a plain Enter on the current item, into ListaManualDblClick. That method
 * parses the code and gets a dialog from CriaRegistro, which it runs modally and then deletes.
 * Codes with no registry get a notice instead.
 */
#include "registries/rpps/ListaManual.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "components/CabeNaTela.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TeclasPresas.h"
#include "registries/cadastro/CadastroTitulo.h"
#include "registries/rpps/URPPSAlocacaoRecursos.h"
#include "registries/rpps/URPPSComite.h"
#include "registries/rpps/URPPSComiteMembro.h"
#include "registries/rpps/URPPSConselho.h"
#include "registries/rpps/URPPSConselhoMembro.h"
#include "registries/rpps/URPPSInvestimento.h"
#include "registries/rpps/URPPSLegislacao.h"
#include "registries/rpps/URPPSParcelamento.h"

// QPointer reads as null once the window it holds is destroyed.
QPointer<TFrmListaManual> FrmListaManual;

namespace {

// The captions' first three characters are the codes ListaManualDblClick reads; CriaRegistro has
// no registry for 973 and 974.
const char *const kItens[] = {"965 - Comitê de Investimentos", "966 - Membros do Comitê de Investimentos",
                              "967 - Investimentos",           "968 - Conselho",
                              "969 - Membros do Conselho",     "970 - Legislação",
                              "971 - Alocação de Recursos",    "972 - Parcelamentos",
                              "973 - Beneficios Segurado",     "974 - Pensionistas"};

// The registry of a court file code; null while the code has none.
QDialog *CriaRegistro(int codigo, QWidget *dono) {
  // Each new registry is stored in its global pointer and that same object is returned.
  switch (codigo) {
    case 965: return FrmRPPSComite = new TFrmRPPSComite(dono);
    case 966: return FrmRPPSComiteMembro = new TFrmRPPSComiteMembro(dono);
    case 967: return FrmRPPSInvestimento = new TFrmRPPSInvestimento(dono);
    case 968: return FrmRPPSConselho = new TFrmRPPSConselho(dono);
    case 969: return FrmRPPSConselhoMembro = new TFrmRPPSConselhoMembro(dono);
    case 970: return FrmRPPSLegislacao = new TFrmRPPSLegislacao(dono);
    case 971: return FrmRPPSAlocacaoRecursos = new TFrmRPPSAlocacaoRecursos(dono);
    case 972: return FrmRPPSParcelamento = new TFrmRPPSParcelamento(dono);
    default: return nullptr;
  }
}

void Atencao(const QString &texto, QWidget *dono) {
  vorda::ui::caixa(texto, QStringLiteral("Atenção"), vorda::ui::Icone::Nenhum, vorda::ui::Botao::Ok, dono);
}

}  // namespace

TFrmListaManual::TFrmListaManual(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmListaManual"));
  // The title panel's text is also the caption a minimised tree shows.
  const QString titulo = QStringLiteral("Lista de Itens para Lançamentos de Registros Manuais Referente ao RPPS");
  setWindowTitle(titulo);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  v->addWidget(CriaPainelTitulo(titulo, this));

  ListaManual = new QTreeWidget(this);
  ListaManual->setObjectName(QStringLiteral("ListaManual"));
  ListaManual->setHeaderHidden(true);
  ListaManual->setIndentation(19);
  ListaManual->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A double click must not fold or unfold anything; the event filter takes it over.
  ListaManual->setExpandsOnDoubleClick(false);
  const QIcon icone = style()->standardIcon(QStyle::SP_FileIcon);
  for (const char *texto : kItens) {
    auto *item = new QTreeWidgetItem(ListaManual, {QString::fromUtf8(texto)});
    item->setIcon(0, icone);
  }
  // The viewport receives the mouse events and the tree itself the key events, so both need the
  // filter.
  ListaManual->viewport()->installEventFilter(this);
  ListaManual->installEventFilter(this);
  v->addWidget(ListaManual, 1);

  auto *rodape = new QLabel(QStringLiteral("Clique duplo para abrir os itens com uma \">\" seta. Os Itens com 2 "
                                           "setas \">>\", clique simples para abrir mais opções."),
                            this);
  rodape->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; padding: 6px;"));
  v->addWidget(rodape);
}

void TFrmListaManual::closeEvent(QCloseEvent *e) {
  // As a child window it only minimises; the main window's "Sair" frees it.
  e->ignore();
  // Ignoring the event keeps the window alive; the parent is minimised if there is one, otherwise
  // this window.
  if (parentWidget()) parentWidget()->showMinimized();
  else showMinimized();
}

bool TFrmListaManual::eventFilter(QObject *objeto, QEvent *evento) {
  if (objeto == ListaManual->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
    // The tree selects the item under the pointer first.
    ListaManual->viewport()->removeEventFilter(this);
    QCoreApplication::sendEvent(objeto, evento);
    ListaManual->viewport()->installEventFilter(this);
    ListaManualDblClick();
    // Returning true stops the viewport from receiving the same double click a second time.
    return true;
  }
  if (objeto == ListaManual && evento->type() == QEvent::KeyPress) {
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    // Only Return or Enter count, with no modifier besides the keypad one; Shift+Enter and the
    // like go on to the tree.
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
        !(tecla->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))) {
      // The item the keyboard is on opens, selected or not; a key held
      // since a registry closed opens nothing again.
      if (QTreeWidgetItem *item = ListaManual->currentItem();
          item && !vorda::ui::TeclasPresas::instancia().repeticao(*tecla)) {
        ListaManual->setCurrentItem(item);
        ListaManualDblClick();
      }
      // Enter is consumed even when there is no current item or the key is a repeat.
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// Works on the first selected item and skips items with children. "967 - Investimentos" gives 967
// and opens TFrmRPPSInvestimento. "973 - Beneficios Segurado" is inside 965–974 but gets no
// dialog, so it shows the in-development notice. A caption not starting with a number in that
// range gets the not-found warning.
void TFrmListaManual::ListaManualDblClick() {
  const QList<QTreeWidgetItem *> escolhidos = ListaManual->selectedItems();
  if (escolhidos.isEmpty()) {
    Atencao(QStringLiteral("Clique duas vezes para abrir o item escolhido!"), this);
    ListaManual->setFocus();
    return;
  }
  const QTreeWidgetItem *item = escolhidos.first();
  if (item->childCount() > 0) return;
  bool ok = false;
  const int codigo = item->text(0).left(3).toInt(&ok);
  if (ok && codigo >= 965 && codigo <= 974) {
    if (QDialog *janela = CriaRegistro(codigo, this)) {
      vorda::comp::CabeNaTela(janela);
      // exec blocks until the registry closes; the dialog is deleted right after.
      janela->exec();
      delete janela;
    } else {
      vorda::ui::caixa(QStringLiteral("Em Desenvolvimento. Aguarde nova versão!"), QCoreApplication::applicationName(),
                       vorda::ui::Icone::Nenhum, vorda::ui::Botao::Ok, this);
    }
    return;
  }
  Atencao(QStringLiteral("Item de Menu não Encontrado. Contate o Suporte!"), this);
  ListaManual->setFocus();
}
