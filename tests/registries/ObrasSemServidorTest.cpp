// The public works registry over a database server that goes down: the
// user's "Ok" meets the server down, the failure handler finds it still down
// when it reconnects, the program and the typed record stay, and once the
// server is back the next "Ok" saves the record exactly once. Against a real
// server started by the test.
#include <QPlainTextEdit>
#include <QTest>

#include "components/TPLUVDBGrid.h"

#include "core/uAppException.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aplicacao.h"
#include "platform/ui/Widgets.h"
#include "registries/UCadObras.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/ServidorFirebird.h"

namespace {

const QString kFalha = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");

class ObrasSemServidor : public vorda::test::BaseRegistro {
 protected:
  ObrasSemServidor()
      : BaseRegistro({QStringLiteral("INSERT INTO KORVI_OBRA (CODIGO_OBR, DESCRICAO_OBR, TIPO_OBR) "
                                     "VALUES (0, 'REFORMA DA ESCOLA', 'O')")}) {}
  void SetUp() override {
    if (!servidor.ativo()) GTEST_SKIP() << "no database server for this test: " << servidor.motivo().toStdString();
    programa.gravaPluvIni(QStringLiteral("[PLUV]\r\nano=2022\r\nAno=2022\r\nSO_Servidor=LINUX\r\n"
                                         "Servidor=127.0.0.1/%1\r\nCaminho_Base_Dados=%2\r\n")
                              .arg(servidor.porta())
                              .arg(programa.dados()));
    outra.params().database = servidor.prefixo() + programa.base();
    terminaAntes = TerminaAplicacao;
    TerminaAplicacao = [this] { ++terminou; };
    janela = std::make_unique<TFrmCadObras>();
    vorda::test::mostra(janela.get());
    ASSERT_TRUE(dados->Conexao.params().database.startsWith(servidor.prefixo()))
        << dados->Conexao.params().database.toStdString();
  }
  void TearDown() override {
    janela.reset();
    if (terminaAntes) TerminaAplicacao = terminaAntes;
  }
  // What pressing "Ok" runs: an error escaping it reaches the application's
  // failure handler, as it does from the event loop.
  void confirma() {
    try {
      janela->BtnOkClick();
    } catch (...) {
      vorda::ui::Aplicacao::trata(std::current_exception());
    }
  }
  QStringList obras() {
    outra.close();  // an attachment from before the server went down is dead
    return linhas(QStringLiteral("SELECT CODIGO_OBR, CAST(DESCRICAO_OBR AS VARCHAR(100)) FROM KORVI_OBRA ORDER BY 1"));
  }

  vorda::test::ServidorFirebird servidor;
  std::function<void()> terminaAntes;
  int terminou = 0;
  std::unique_ptr<TFrmCadObras> janela;
};

TEST_F(ObrasSemServidor, ServidorAindaForaNaReconexaoMantemOProgramaEARegistroQueOProximoOkGravaUmaVez) {
  struct Caso {
    bool novo;  // a new work, or a change to the one the list holds
    const char *descricao;
    QStringList esperadas;
  };
  const Caso casos[] = {
      {true, "PONTE SOBRE O RIO", {QStringLiteral("1|REFORMA DA ESCOLA"), QStringLiteral("2|PONTE SOBRE O RIO")}},
      {false,
       "REFORMA DA ESCOLA MUNICIPAL",
       {QStringLiteral("1|REFORMA DA ESCOLA MUNICIPAL"), QStringLiteral("2|PONTE SOBRE O RIO")}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.descricao);
    dialogos.pedidos.clear();
    if (c.novo) {
      janela->BtnInserir->click();
    } else {
      vorda::test::duploClique(janela->GridLista, 0);
      janela->BtnAlterar->click();
      janela->edDescricao->clear();
    }
    digita(janela->edDescricao, QString::fromUtf8(c.descricao));

    servidor.derruba();
    confirma();  // the server is down while the handler reconnects
    ASSERT_EQ(dialogos.pedidos.size(), 1) << dialogos.textos().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(dialogos.pedidos[0].texto.startsWith(kFalha)) << dialogos.pedidos[0].texto.toStdString();
    EXPECT_EQ(terminou, 0) << "the program goes on";
    EXPECT_TRUE(janela->BtnOk->isEnabled()) << "the record is still being edited";
    EXPECT_EQ(janela->edDescricao->toPlainText(), QString::fromUtf8(c.descricao));

    ASSERT_TRUE(servidor.inicia()) << servidor.motivo().toStdString();
    confirma();
    EXPECT_EQ(dialogos.pedidos.size(), 1) << dialogos.textos().join(QStringLiteral(" / ")).toStdString();
    EXPECT_FALSE(janela->BtnOk->isEnabled()) << "saved";
    EXPECT_EQ(obras(), c.esperadas);
    EXPECT_EQ(terminou, 0);
  }
}

}  // namespace
