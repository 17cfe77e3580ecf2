/*
 * Checks the two window-mode walkers, HabilitaEdicao and DesabilitaEdicao, against a table of
 * controls. Each row gives a control class, a tag, an IME name, and the enabled state, base colour
 * and emptying expected after each walker. The fixture builds one window that holds every row's
 * control, putting alternate rows in a child panel so the walker must descend into it. confere
 * resets every control to a known state, runs a walker on the window and compares each control
 * with its row, once with all controls disabled beforehand and once with all enabled. The last
 * tests pin the BGR colour reading and the default tag and IME name.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/funcoes.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Printers.h"

// The date and number edits come from another library; the walkers know them
// by class name only, also when they sit in a namespace.
namespace outra {
// Q_OBJECT gives each class its own meta-object name; without it the class would report itself as
// QLineEdit and the walkers could not tell it apart.
class TEvDBDateEdit : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;
};
class TEvDBNumEdit : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;
};
}  // namespace outra

namespace {

// These integers are read blue-green-red by CorBGR, as the CorBGR test below shows for the same
// values.
constexpr int kBege = 14215660;
constexpr int kClaro = 15134703;
constexpr int kBranco = 16777215;
// The value -1 lies outside every 24-bit colour, so no real colour can be taken for it.
constexpr int kIntocada = -1;  // the walker leaves the colour alone
// Every control starts in this colour, so an untouched one still shows it.
const QColor kMarca(255, 0, 255);

// Intocado means the walker must leave the enabled state as it found it, which confere checks
// against the state it set before the walk.
enum class Estado { Hab, Desab, Intocado };

// cor defaults to kIntocada and esvaziado to false, so a row written as {H} checks only the
// enabled state.
struct Esperado {
  Estado estado;
  int cor = kIntocada;
  bool esvaziado = false;
};

// tag and ime are stored on the control in SetUp before any walk; ime stays empty unless a row
// sets it.
struct Controle {
  const char *nome;
  std::function<QWidget *(QWidget *)> cria;
  int tag;
  Esperado edicao;
  Esperado navegacao;
  const char *ime = "";
};

// The parent passed in takes ownership through Qt's parent-child tree, so every control is
// destroyed with janela_.
template <class T>
std::function<QWidget *(QWidget *)> De() {
  return [](QWidget *pai) { return new T(pai); };
}

constexpr Estado H = Estado::Hab, D = Estado::Desab, I = Estado::Intocado;

// Row order matters: SetUp appends widgets in this order, and confere pairs widgets_[i] with
// kControles[i]. Rows of one class that differ only in tag or IME name show how those values
// change the outcome.
const Controle kControles[] = {
    // name                  class                          tag  edit mode                   browse mode
    {"grdLista", De<TPLUVDBGrid>(), 0, {D, kBege}, {H, kBranco}},
    {"grdLiberada", De<TPLUVDBGrid>(), 99, {H, kClaro}, {H, kClaro}, "LIBERA"},
    {"grdDados", De<TDBGrid>(), 0, {H, kBege}, {H, kBranco}, "LIBERA"},
    {"grdFixa", De<TDBGrid>(), 99, {D, kClaro}, {H, kClaro}},
    {"dbeNome", De<TDBEdit>(), 0, {H, kBranco}, {D, kBege}},
    {"dbeBusca", De<TDBEdit>(), 55, {D, kBege}, {H, kBranco}},
    {"dbeCodigo", De<TDBEdit>(), 66, {D, kBege}, {D, kBege}},
    {"dbmObs", De<TDBMemo>(), 0, {H, kBranco}, {D, kBege}},
    {"dbmBusca", De<TDBMemo>(), 55, {D, kBege}, {D, kBege}},  // a later browse rule wins
    {"chkAtivo", De<TCheckBox>(), 0, {H}, {D}},
    {"rgTipo", De<TRzDBRadioGroup>(), 0, {H}, {D}},
    {"rgBusca", De<TRzDBRadioGroup>(), 55, {D}, {H}},
    {"lcbOrgao", De<TDBLookupComboBox>(), 0, {H, kBranco}, {D, kBege}},
    {"memTexto", De<TMemo>(), 66, {H, kBranco, true}, {D, kBege, true}},
    {"medData", De<TMaskEdit>(), 0, {H, kBranco, true}, {D, kBege, true}},
    {"medPesquisa", De<TMaskEdit>(), 55, {D, kBege, true}, {H, kBranco, true}},
    {"edtNome", De<TEdit>(), 0, {H, kBranco, true}, {D, kBege, true}},
    {"edtPesquisa", De<TEdit>(), 55, {D, kBege, true}, {H, kBranco, true}},
    {"edtCodigo", De<TEdit>(), 66, {D, kBege}, {D, kBege}},
    {"dteData", De<outra::TEvDBDateEdit>(), 0, {H, kBranco}, {D, kBege}},
    {"nedValor", De<outra::TEvDBNumEdit>(), 55, {H, kBranco}, {D, kBege}},
    {"spbLocaliza", De<TSpeedButton>(), 0, {D}, {H}},
    {"spbFixo", De<TSpeedButton>(), 99, {H}, {H}},
    {"cbxSituacao", De<TComboBox>(), 0, {I}, {D, kBege}},
    {"cbxFiltro", De<TComboBox>(), 55, {I}, {H, kBranco}},
    {"dbcTipo", De<TRzDBComboBox>(), 0, {H, kBranco}, {D, kBege}},
    {"dbcBusca", De<TRzDBComboBox>(), 55, {D, kBege}, {H, kBranco}},
    {"dbcCodigo", De<TRzDBComboBox>(), 66, {D, kBege}, {D, kBege}},
    {"btnNovo", De<TRzBitBtn>(), 0, {D}, {H}},
    {"btnGravar", De<TRzBitBtn>(), 55, {H}, {D}},
    {"BtnFechar", De<TRzBitBtn>(), 55, {H}, {H}},
    {"btnImprimir", De<TRzBitBtn>(), 66, {D}, {D}},
    {"btnFechar", De<TRzBitBtn>(), 66, {D}, {H}},
    {"rfbProximo", De<TRzRapidFireButton>(), 0, {D}, {H}},
    {"rfbBusca", De<TRzRapidFireButton>(), 55, {H}, {D}},
    {"rfbCodigo", De<TRzRapidFireButton>(), 66, {D}, {D}},
    // Not one of the window library's classes: never touched.
    {"linhaSimples", De<QLineEdit>(), 0, {I}, {I}},
};

// Any other widget gives a marker text, which confere never compares because it reads text only
// from these two kinds.
QString TextoDe(QWidget *w) {
  if (auto *l = qobject_cast<QLineEdit *>(w)) return l->text();
  if (auto *m = qobject_cast<QPlainTextEdit *>(w)) return m->toPlainText();
  return QStringLiteral("n/a");
}

// Widgets of other kinds are skipped, so confere can call this on every control.
void DefineTexto(QWidget *w, const QString &t) {
  if (auto *l = qobject_cast<QLineEdit *>(w)) l->setText(t);
  if (auto *m = qobject_cast<QPlainTextEdit *>(w)) m->setPlainText(t);
}

// A registration window holding one control per row of the table; half of them
// sit in a panel, as on a page of the window.
class EdicaoTest : public ::testing::Test {
 protected:
  // With i % 2, odd rows go in the panel and even rows go directly in the window, so the walkers
  // must recurse to reach half of the controls.
  void SetUp() override {
    janela_ = std::make_unique<QWidget>();
    auto *painel = new QWidget(janela_.get());
    for (size_t i = 0; i < std::size(kControles); ++i) {
      const Controle &c = kControles[i];
      QWidget *w = c.cria(i % 2 ? painel : janela_.get());
      w->setObjectName(QString::fromLatin1(c.nome));
      DefineTag(w, c.tag);
      DefineImeName(w, QString::fromLatin1(c.ime));
      widgets_.push_back(w);
    }
  }

  // Runs `modo` with every control first disabled, then enabled, and checks
  // the outcome: an untouched control keeps the state it started in.
  void confere(void (*modo)(QWidget *), Esperado Controle::*qual) {
    for (const bool habilitadosAntes : {false, true}) {
      SCOPED_TRACE(habilitadosAntes ? "all enabled before" : "all disabled before");
      confere(modo, qual, habilitadosAntes);
    }
  }

  // Every control is reset first (enabled flag, magenta Base colour, text abc), so one run cannot
  // leak into the next.
  void confere(void (*modo)(QWidget *), Esperado Controle::*qual, bool habilitadosAntes) {
    for (QWidget *w : widgets_) {
      w->setEnabled(habilitadosAntes);
      QPalette p = w->palette();
      p.setColor(QPalette::Base, kMarca);
      w->setPalette(p);
      DefineTexto(w, "abc");
    }
    modo(janela_.get());
    for (size_t i = 0; i < widgets_.size(); ++i) {
      QWidget *w = widgets_[i];
      const Esperado &e = kControles[i].*qual;
      SCOPED_TRACE(kControles[i].nome);
      // For an Intocado row the expected state is whatever was set before the walk; for example,
      // linhaSimples must come out disabled in the first run and enabled in the second.
      EXPECT_EQ(w->isEnabled(), e.estado == Estado::Intocado ? habilitadosAntes : e.estado == Estado::Hab);
      // The colour a control paints with in its current state.
      const QColor cor = w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base);
      // An untouched colour must still be the magenta mark. Otherwise the row's integer is read as
      // BGR, and both colours are compared as #rrggbb names.
      EXPECT_EQ(cor.name(), (e.cor == kIntocada ? kMarca : CorBGR(e.cor)).name());
      // Only editors have text to check: esvaziado true means the walker must clear it, and false
      // means abc must survive.
      if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
        EXPECT_EQ(TextoDe(w), e.esvaziado ? QString() : QStringLiteral("abc"));
      }
    }
  }

  std::unique_ptr<QWidget> janela_;
  std::vector<QWidget *> widgets_;
};

// The member pointer chooses which column of the table the walker's result is checked against.
TEST_F(EdicaoTest, HabilitaEdicaoSwitchesToEditMode) { confere(&HabilitaEdicao, &Controle::edicao); }

TEST_F(EdicaoTest, DesabilitaEdicaoSwitchesToBrowseMode) { confere(&DesabilitaEdicao, &Controle::navegacao); }

// Red sits in the lowest byte and blue in the third byte, as the last two cases isolate.
TEST(CorBGR, ReadsBlueGreenRed) {
  const std::pair<int, QColor> casos[] = {
      {14215660, QColor(236, 233, 216)}, {15134703, QColor(239, 239, 230)}, {16777215, QColor(255, 255, 255)},
      {12639424, QColor(192, 220, 192)}, {0x000000FF, QColor(255, 0, 0)},   {0x00FF0000, QColor(0, 0, 255)},
  };
  for (const auto &[numero, cor] : casos) EXPECT_EQ(CorBGR(numero).name(), cor.name()) << numero;
}

// A widget never given a tag reads 0, and one never given an IME name reads an empty string.
TEST(Tags, UnsetTagIsZero) {
  QWidget w;
  EXPECT_EQ(Tag(&w), 0);
  DefineTag(&w, 55);
  EXPECT_EQ(Tag(&w), 55);
  EXPECT_EQ(ImeName(&w), QString());
}

}  // namespace

#include "EdicaoTest.moc"
