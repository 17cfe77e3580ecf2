/*
 * Checks MostraModalComFundo, which shows a dialog modally over a backing level and returns the
 * dialog's result. Each test builds Janela dialogs whose action runs once the dialog is shown, so
 * a dialog can end itself or open another one from inside its own modal loop. Nested calls must
 * take the FrmFundo globals in order. A sixth nested call must show nothing and return 0. Every
 * global must be null again once the calls return.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <functional>

#include "core/UFundo.h"

namespace {

// A hosted window that runs `acao` once it is shown.
class Janela : public QDialog {
 public:
  explicit Janela(std::function<void(Janela *)> acao) : acao_(std::move(acao)) {}
  void showEvent(QShowEvent *e) override {
    QDialog::showEvent(e);
    // The zero-delay timer queues the action, so it runs from the event loop after the show
    // completes rather than inside showEvent itself.
    QTimer::singleShot(0, this, [this] { acao_(this); });
  }

 private:
  std::function<void(Janela *)> acao_;
};

TEST(Fundo, ResultadoDaJanelaHospedada) {
  Janela ok([](Janela *j) { j->done(1); });
  EXPECT_EQ(MostraModalComFundo(&ok), 1);
  Janela fechada([](Janela *j) { j->close(); });  // the close box
  // A close through the close box, with no done() call, is expected to come back as 2.
  EXPECT_EQ(MostraModalComFundo(&fechada), 2);
  EXPECT_EQ(FrmFundo, nullptr);
}

TEST(Fundo, NiveisAninhadosEmPilha) {
  int interno = -1;
  TFundoBase *nivelInterno = nullptr;
  Janela segunda([&](Janela *j) {
    nivelInterno = FrmFundo2;
    j->done(1);
  });
  Janela primeira([&](Janela *j) {
    interno = MostraModalComFundo(&segunda);
    j->done(2);
  });
  EXPECT_EQ(MostraModalComFundo(&primeira), 2);
  EXPECT_EQ(interno, 1);
  EXPECT_NE(nivelInterno, nullptr) << "the inner window used the second level";
  EXPECT_EQ(FrmFundo, nullptr);
  EXPECT_EQ(FrmFundo2, nullptr);
}

TEST(Fundo, SextoNivelNaoMostraNada) {
  int sexto = -1;
  bool sextoMostrado = false;
  Janela j6([&](Janela *j) {
    sextoMostrado = true;
    j->done(1);
  });
  std::function<void(Janela *)> abre;
  std::vector<std::unique_ptr<Janela>> janelas;
  int profundidade = 0;
  abre = [&](Janela *j) {
    if (++profundidade < 5) {
      janelas.push_back(std::make_unique<Janela>(abre));
      MostraModalComFundo(janelas.back().get());
    } else {
      // At depth five the fifth level is taken, so the next call has no free level left.
      EXPECT_NE(FrmFundo5, nullptr);
      sexto = MostraModalComFundo(&j6);
    }
    j->done(1);
  };
  Janela j1(abre);
  EXPECT_EQ(MostraModalComFundo(&j1), 1);
  EXPECT_EQ(sexto, 0);
  EXPECT_FALSE(sextoMostrado);
  for (TFundoBase *g : {FrmFundo, FrmFundo2, FrmFundo3, FrmFundo4, FrmFundo5}) EXPECT_EQ(g, nullptr);
}

}  // namespace
