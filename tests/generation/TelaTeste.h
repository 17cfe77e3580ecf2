/*
 * Builds a standalone QWidget that fills the control pointers of a TTELA with freshly created
 * child widgets, so the generation code can drive a window in tests without the application's real
 * window. The constructor must run before anything reads `t`, because it is the only place the
 * pointers are set. The constructor creates the tab widget with its four pages, fills the combos
 * from the shared item lists and leaves three of them unselected. `marcado` then answers the
 * per-file tick question from the `caixas` map.
 */
#pragma once
// A bare window with the controls the generation data module drives, for
// testing the engine without the real window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <map>

#include "generation/ArquivosTCE.h"
#include "generation/Tela.h"

class TelaTeste : public QWidget {
 public:
  TelaTeste() {
    // Every widget is created with this window as parent, so Qt deletes them with it; the layout
    // holds only the tab widget, the rest are parented but not laid out.
    auto *v = new QVBoxLayout(this);
    t.PgGeral = new QTabWidget(this);
    v->addWidget(t.PgGeral);
    // The comma expression appends the new page, then adds that same page as a tab, so
    // `paginas[i]` is always tab i.
    for (const char *nome : {"Geração de Arquivos", "Escolha os Arquivos", "Log de Erros", "SQL do Arquivo"})
      paginas.push_back(new QWidget), t.PgGeral->addTab(paginas.back(), QString::fromUtf8(nome));
    // Index 2 is the "Log de Erros" page; reordering the names above would point TabErros at a
    // different page.
    t.TabErros = paginas[2];
    t.LabContaErros = new QLabel(QStringLiteral("..."), this);
    t.ProgTotal = new QProgressBar(this);
    t.ProgParcial = new QProgressBar(this);
    t.Status = new QLabel(this);
    t.EdMunicipio = new QLineEdit(this);
    t.EdEmpresa = new QLineEdit(this);
    t.CboMesSIM = combo(ItensMesSIM());
    t.ComboResponsavel = combo(ItensResponsavel());
    t.ComboTipoEnvio = combo(ItensTipoEnvio());
    t.ComboTipoBalancete = combo(ItensTipoBalancete());
    t.CheckConsolidar = new QCheckBox(this);
    t.EdCaminho = new QLineEdit(this);
    t.Memo1 = new QPlainTextEdit(this);
    t.BtnGeraArq = new QPushButton(this);
    t.BtnEtiqueta = new QPushButton(this);
    t.BtnOficio = new QPushButton(this);
    t.BtnVisualizar = new QPushButton(this);
    t.BitParar = new QPushButton(this);
    // Holds the addresses of the fourteen group checkbox members, so the single loop below can
    // create all of them without a line each.
    QCheckBox **grupos[] = {&t.CheckBAS, &t.CheckORC, &t.CheckBAL, &t.CheckDCR, &t.CheckLCO, &t.CheckOSC, &t.CheckDCD,
                            &t.CheckCRD, &t.CheckOUT, &t.CheckOSE, &t.CheckCPF, &t.CheckRPP, &t.CheckPAT, &t.CheckCTR};
    for (QCheckBox **g : grupos) *g = new QCheckBox(this);
    t.LblNome = new QLabel(this);
    t.CheckTOD = new QCheckBox(this);
    t.ComboXML = combo({QStringLiteral("TODOS")});
    t.CheckBoxXML = new QCheckBox(this);
    // The fourth item is an empty string, and the current index 2 selects "Erros e Advertências".
    t.ComboFiltroErro = combo(
        {QStringLiteral("Erros"), QStringLiteral("Advertências"), QStringLiteral("Erros e Advertências"), QString()});
    t.ComboFiltroErro->setCurrentIndex(2);
    // Index -1 leaves these combos with no selection, so their current text is empty until a test
    // picks an item.
    t.CboMesSIM->setCurrentIndex(-1);
    t.ComboResponsavel->setCurrentIndex(-1);
    t.ComboTipoBalancete->setCurrentIndex(-1);
  }

  // Answers the data module's question "is this file's box ticked".
  bool marcado(const QString &layout, const QString &codigo) const {
    // Returns false when the layout is unknown or its code differs from `codigo`; a known file
    // whose number is missing from `caixas` counts as ticked, so an empty map ticks every known
    // file.
    const ArquivoTCE *a = ArquivoPorLayout(layout);
    if (!a || a->codigo() != codigo) return false;
    const auto it = caixas.find(a->numero);
    return it == caixas.end() ? true : it->second;
  }

  TTELA t;
  std::vector<QWidget *> paginas;
  std::map<int, bool> caixas;  // file boxes by court code; absent means ticked

 private:
  // Creates a combo parented to this window and loaded with `itens` in order, with Qt's default
  // first-item selection.
  QComboBox *combo(const QStringList &itens) {
    auto *c = new QComboBox(this);
    c->addItems(itens);
    return c;
  }
};
