// The folder picker and the editor path window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "core/KorviParam.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Widgets.h"
#include "registries/UCaminhoNotas.h"
#include "registries/UOpenDiretorio.h"
#include "tests/support/BaseDoAno.h"
#include "tests/support/DbFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using vorda::test::DialogRecorder;
using vorda::test::QuandoModal;

namespace {

// The notice shown when Selecionar or Deletar acts on a path that is not an existing folder.
const QString kInvalido = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");

class Pasta : public ::testing::Test {
 protected:
  // dir is declared before base, so it is built first and base can use dir->path() in the
  // initializer.
  Pasta() : dir(vorda::test::novaPastaTemporaria()), base(dir->path() + QStringLiteral("/Dados")) {
    QDir().mkpath(base);
    // Replaces the text prompt with a stub that records "title | prompt | default". It returns
    // nullopt when desiste is set, otherwise nome, or the default when nome is empty.
    janela.PerguntaTexto = [this](const QString &titulo, const QString &prompt, const QString &padrao) {
      perguntas << titulo + QStringLiteral(" | ") + prompt + QStringLiteral(" | ") + padrao;
      if (desiste) return std::optional<QString>();
      return std::optional<QString>(nome.isEmpty() ? padrao : nome);
    };
    janela.show();
  }

  std::unique_ptr<QTemporaryDir> dir;
  QString base;
  DialogRecorder dialogos;
  // Constructed after the dialog recorder, so it is destroyed before it.
  TfrmOpenDiretorio janela;
  bool desiste = false;  // the user closes the input box
  QString nome;          // the answer typed; empty keeps the default
  QStringList perguntas;
};

TEST_F(Pasta, NovaPastaComONomePadrao) {
  janela.SelecionaPasta(base);
  // The current path always ends with a slash.
  EXPECT_EQ(janela.CaminhoAtual(), base + QStringLiteral("/"));
  janela.btnNovaPasta->click();
  EXPECT_EQ(perguntas, QStringList{QStringLiteral("Nova Pasta | Digite o Nome: | Nova Pasta")});
  EXPECT_TRUE(QFileInfo(base + QStringLiteral("/Nova Pasta")).isDir());
  EXPECT_TRUE(dialogos.pedidos.isEmpty());

  janela.btnNovaPasta->click();
  // The second click asks for the same default name again; the folder already exists, so the
  // notice appears.
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Diretório Já Existe!")});

  nome = QStringLiteral("Ano/2022");  // missing parents are made too
  janela.btnNovaPasta->click();
  EXPECT_TRUE(QFileInfo(base + QStringLiteral("/Ano/2022")).isDir());

  desiste = true;
  const QStringList antes = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  janela.btnNovaPasta->click();
  // Closing the prompt leaves the folder list unchanged.
  EXPECT_EQ(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot), antes);
}

TEST_F(Pasta, SelecionarSoUmaPastaQueExiste) {
  const QString some = base + QStringLiteral("/some");
  QDir().mkpath(some);
  janela.SelecionaPasta(some);
  // The folder is removed after it was selected, so Selecionar finds it gone.
  QDir().rmdir(some);
  janela.btnSelecionar->click();
  EXPECT_EQ(dialogos.textos(), QStringList{kInvalido});
  EXPECT_TRUE(janela.isVisible()) << "the picker stays open";
  EXPECT_EQ(janela.DiretorioSelecionado, QString());

  janela.SelecionaPasta(base);
  janela.btnSelecionar->click();
  EXPECT_EQ(janela.DiretorioSelecionado, base + QStringLiteral("/"));
  // A valid choice stores the path with its trailing slash and accepts the dialog.
  EXPECT_EQ(janela.result(), QDialog::Accepted);
}

TEST_F(Pasta, SairNaoEscolheNada) {
  janela.SelecionaPasta(base);
  janela.btnSair->click();
  EXPECT_EQ(janela.DiretorioSelecionado, QString());
  // Sair rejects the dialog and leaves the choice empty.
  EXPECT_EQ(janela.result(), QDialog::Rejected);
}

TEST_F(Pasta, DeletarSoPastaVazia) {
  const QString vazia = base + QStringLiteral("/vazia");
  const QString cheia = base + QStringLiteral("/cheia");
  QDir().mkpath(vazia);
  QDir().mkpath(cheia);
  // The temporary QFile opened for writing creates an empty file, so cheia is not empty.
  QFile(cheia + QStringLiteral("/dado.txt")).open(QIODevice::WriteOnly);

  janela.SelecionaPasta(vazia);
  janela.btnDeletar->click();
  EXPECT_FALSE(QFileInfo::exists(vazia));
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  // Deleting the empty folder moves the current path up to its parent.
  EXPECT_EQ(janela.CaminhoAtual(), base + QStringLiteral("/"));

  janela.SelecionaPasta(cheia);
  janela.btnDeletar->click();
  EXPECT_TRUE(QFileInfo::exists(cheia + QStringLiteral("/dado.txt"))) << "a folder with files is never removed";
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_TRUE(dialogos.pedidos[0].texto.startsWith(QStringLiteral("Não foi possível excluir o diretório")))
      << "the failure is told, not silent";

  // cheia, still the current path after the failed delete, is now removed outside the picker, so
  // the next delete meets a missing folder.
  QDir(cheia).removeRecursively();
  dialogos.pedidos.clear();
  janela.btnDeletar->click();
  EXPECT_EQ(dialogos.textos(), QStringList{kInvalido});
}

// The name a new folder is asked for is one line: pasted over two, it is
// joined.
TEST(PastaNova, NomeColadoEmDuasLinhasFicaNumaLinha) {
  auto dir = vorda::test::novaPastaTemporaria();
  DialogRecorder dialogos;
  // No stub is set here, so the picker shows its real input box, which QuandoModal<QDialog>
  // drives.
  TfrmOpenDiretorio janela;
  janela.show();
  janela.SelecionaPasta(dir->path());
  QuandoModal<QDialog>([](QDialog *caixa) {
    auto *nome = caixa->findChild<QLineEdit *>();
    ASSERT_NE(nome, nullptr);
    // Ctrl+A selects the default name, so the paste replaces it rather than adding to it.
    QTest::keyClick(nome, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("Entrega de \r\nmarço\r\n"));
    QTest::keySequence(nome, QKeySequence::Paste);
    QTest::mouseClick(caixa->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  janela.btnNovaPasta->click();
  EXPECT_EQ(QDir(dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Entrega de março")});
  EXPECT_EQ(dialogos.textos(), QStringList());
}

TEST(PastaSobreFundo, EscolheComecaNaPastaDadaEDevolveAEscolha) {
  auto dir = vorda::test::novaPastaTemporaria();
  const QString inicial = dir->path() + QStringLiteral("/saida");
  QDir().mkpath(inicial);
  QuandoModal<TfrmOpenDiretorio>([&inicial](TfrmOpenDiretorio *j) {
    EXPECT_EQ(j->CaminhoAtual(), inicial + QStringLiteral("/"));
    j->btnSelecionar->click();
  });
  // Escolhe opens the picker at the given folder, and returns the chosen path with a slash, or an
  // empty string after Sair.
  EXPECT_EQ(TfrmOpenDiretorio::Escolhe(inicial), inicial + QStringLiteral("/"));

  QuandoModal<TfrmOpenDiretorio>([](TfrmOpenDiretorio *j) { j->btnSair->click(); });
  EXPECT_EQ(TfrmOpenDiretorio::Escolhe(inicial), QString());
}

class CaminhoNotas : public ::testing::Test, public vorda::test::BaseDoAno {};

TEST_F(CaminhoNotas, MostraESalvaOEditorNaPastaDoAno) {
  // The parameter file sits in the year folder ARQ2022 under the data directory. A value is
  // written there first, so the window must read it when shown.
  const QString ini = programa.dados() + QStringLiteral("ARQ2022/KORVIPARAM.ini");
  vorda::ini::IniFile(ini).writeString(QStringLiteral("KORVI"), QStringLiteral("BLOCO_NOTAS"),
                                       QStringLiteral("/usr/bin/antigo"));
  {
    TfrmCaminhoNotas janela;
    EXPECT_EQ(janela.windowTitle(),
              QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));
    janela.show();
    EXPECT_EQ(janela.edCaminho->text(), QStringLiteral("/usr/bin/antigo"));
    // Stands in for the program chooser. It receives the field's current text and returns the new
    // path.
    janela.EscolhePrograma = [](const QString &atual) {
      EXPECT_EQ(atual, QStringLiteral("/usr/bin/antigo"));
      return QStringLiteral("/opt/editor/bin/editor");
    };
    janela.btnProcurar->click();
    EXPECT_EQ(janela.edCaminho->text(), QStringLiteral("/opt/editor/bin/editor"));
    janela.btnSalvar->click();
    // Saving shows one confirmation, and the window stays open.
    ASSERT_EQ(dialogos.pedidos.size(), 1);
    EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("Parâmetro Salvo Com Sucesso!"));
    EXPECT_TRUE(janela.isVisible()) << "the window stays open";
  }
  // After the window is destroyed at the end of the block, the parameter file path and the saved
  // editor path both read back, and a new window shows the saved value.
  EXPECT_EQ(ArquivoKorviParam(), ini);
  EXPECT_EQ(LeBlocoNotas(), QStringLiteral("/opt/editor/bin/editor"));
  TfrmCaminhoNotas outra;
  outra.show();
  EXPECT_EQ(outra.edCaminho->text(), QStringLiteral("/opt/editor/bin/editor"));
}

}  // namespace
