#pragma once
// What the main window's tests share: the program folder with its year
// database, the main window started as the program starts it (active on
// the display, where the window system's keys reach it), and typing on X.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "app/GrupoBarra.h"
#include "app/Inicio.h"
#include "app/PrincipalVORDA.h"
#include "core/Caminhos.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/Interacao.h"
#include "tests/support/ProgramaFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TecladoX.h"

using vorda::test::DialogRecorder;
using vorda::test::digita;
using vorda::test::ProgramaFixture;

inline const QStringList kMunicipio{
    QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2021', 'PREFEITURA MUNICIPAL DE TESTE')")};

class Principal : public ::testing::Test {
 protected:
  explicit Principal(bool criaBase = true) : fx(QStringLiteral("2022"), criaBase, kMunicipio) {
    DefineDiretorioPrograma(fx.programa());
  }
  ~Principal() override { DefineDiretorioPrograma(QString()); }

  std::unique_ptr<TFrmPrincipalVORDA> inicia(const QStringList &args) {
    int codigo = -1;
    auto janela = IniciaPrograma(&codigo);
    EXPECT_EQ(codigo, 0);
    if (janela) {
      janela->argumentos = args;
      janela->larguraTela = [] { return 1280; };
      janela->show();
    }
    return janela;
  }

  // Started and active, as on a desktop: the window system's keys reach it.
  std::unique_ptr<TFrmPrincipalVORDA> iniciaAtiva() {
    auto janela = inicia({});
    if (!janela) return janela;
    janela->activateWindow();
    if (!QTest::qWaitForWindowActive(janela.get())) ADD_FAILURE() << "the main window never became active";
    return janela;
  }

  // The side-bar button of `acao`.
  static QToolButton *botaoDe(TFrmPrincipalVORDA *janela, QAction *acao) {
    for (QToolButton *b : janela->RzGroupBar1->findChildren<QToolButton *>())
      if (b->defaultAction() == acao) return b;
    ADD_FAILURE() << "no side-bar button for " << acao->text().toStdString();
    return nullptr;
  }

  ProgramaFixture fx;
  DialogRecorder dialogos;
};

// Closes every modal window that opens and notes its class: a key that went
// astray fails the test instead of holding it.
struct RecusaModais {
  QStringList abertos;
  vorda::test::AtendeModais atende{[this](QWidget *modal) {
    abertos << QString::fromLatin1(modal->metaObject()->className());
    if (auto *d = qobject_cast<QDialog *>(modal)) d->reject();
  }};
};

// The class of the window a key opened: the modal one, or the active child.
inline QString janelaAberta(TFrmPrincipalVORDA *principal) {
  if (QWidget *modal = QApplication::activeModalWidget()) return QString::fromLatin1(modal->metaObject()->className());
  QMdiSubWindow *sub = principal->mdi()->currentSubWindow();
  return sub && sub->widget() ? QString::fromLatin1(sub->widget()->metaObject()->className()) : QString();
}
