// A database server that goes away in the middle of a save: the failure
// handler reconnects, the user's pending changes stay, and the next save
// succeeds. Against a real server started by the test.
#include <gtest/gtest.h>

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/Configuracao.h"
#include "core/Transacao.h"
#include "core/uAppException.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Leitura.h"
#include "platform/db/Statement.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ProgramaFixture.h"
#include "tests/support/ServidorFirebird.h"

using vorda::data::ClientDataSet;

namespace {

// Start of the message the failure handler shows; the test only checks that the dialog text begins
// with it.
const QString kFalha = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");

// Each row builds a DbError from a message and its status codes, then checks whether it is classed
// as a lost connection.
TEST(ConexaoPerdida, TodoStatusDeRedePerdidaReconecta) {
  struct Caso {
    qint64 codigo;
    const char *texto;
    bool perdida;
  };
  const Caso casos[] = {
      {335544721, "Unable to complete network request to host \"srv\"", true},
      {335544722, "Failed to establish a connection.", true},
      {335544726, "Error reading data from the connection.", true},
      {335544727, "Error writing data to the connection.", true},
      {335544741, "Connection lost to database", true},
      {335544856, "connection shutdown", true},
      {335544375, "unavailable database", true},
      {335544648, "Connection lost to pipe server", true},
      {335544971, "Server shutdown", true},
      {0, "unable to complete network request", true},
      {335544665, "violation of PRIMARY or UNIQUE KEY constraint", false},
      {335544321, "arithmetic exception, numeric overflow, or string truncation", false},
  };
  for (const Caso &c : casos) {
    QList<qint64> codigos;
    // A zero code gives an empty code list, so that row tests recognition by message text alone.
    if (c.codigo) codigos << c.codigo;
    EXPECT_EQ(vorda::db::DbError(QString::fromUtf8(c.texto), codigos).conexaoPerdida(), c.perdida) << c.texto;
  }
}

// The year's database reached through a server of the test's own.
class ComServidor : public ::testing::Test {
 protected:
  // Skips when no server is running. Otherwise it points the program folder at the fixture and
  // writes a configuration whose server entry uses the test server's port and whose database path
  // is the fixture's data folder.
  void SetUp() override {
    if (!servidor.ativo()) GTEST_SKIP() << "no database server for this test: " << servidor.motivo().toStdString();
    DefineDiretorioPrograma(fx.programa());
    fx.gravaPluvIni(QStringLiteral("[PLUV]\r\nano=2022\r\nAno=2022\r\nSO_Servidor=LINUX\r\nServidor=127.0.0.1/%1\r\n"
                                   "Caminho_Base_Dados=%2\r\n")
                        .arg(servidor.porta())
                        .arg(fx.dados()));
    // The exit hook is swapped for a counter, so a handler that would end the program only
    // increments terminou; TearDown puts the old hook back.
    terminaAntes = TerminaAplicacao;
    TerminaAplicacao = [this] { ++terminou; };
  }
  void TearDown() override {
    // TearDown still runs after a skip in SetUp, but then nothing was swapped, so nothing is
    // restored.
    if (!servidor.ativo()) return;
    TerminaAplicacao = terminaAntes;
    DefineDiretorioPrograma(QString());
  }
  // Counts the rows for company 77 straight from the database, giving -1 if the query returns no
  // row.
  int linhas(Tdm &modulo) {
    vorda::db::Leitura q(modulo.Conexao, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = 77"));
    vorda::db::Statement &s = q.linhas();
    return s.next() ? s.get(0).toInt() : -1;
  }

  vorda::test::ProgramaFixture fx{QStringLiteral("2022"), true};
  vorda::test::ServidorFirebird servidor;
  std::function<void()> terminaAntes;
  // How many times the application would have ended; every case expects 0.
  int terminou = 0;
  // Records dialog requests instead of showing them, so the test can count message boxes.
  vorda::test::DialogRecorder dialogos;
};

TEST_F(ComServidor, ServidorQueCaiDuranteAGravacaoReconectaEAProximaGravacaoFunciona) {
  enum class Momento { AntesDeAplicar, EntreAplicarEConfirmar };
  struct Caso {
    Momento momento;
    bool tratador;  // the error reaches the failure handler (a registry may only say it did not save)
    const char *nome;
  };
  const Caso casos[] = {
      {Momento::AntesDeAplicar, true, "server lost before the apply"},
      {Momento::EntreAplicarEConfirmar, true, "server lost before the commit"},
      {Momento::EntreAplicarEConfirmar, false, "server lost before the commit, error kept by the registry"},
  };
  // Each case gets its own module, connection and dataset, and the dialog record is cleared, so
  // one case's reconnection does not carry into the next.
  for (const Caso &caso : casos) {
    const Momento momento = caso.momento;
    SCOPED_TRACE(caso.nome);
    dialogos.pedidos.clear();
    Tdm modulo;
    ClientDataSet cds(modulo.Conexao);
    cds.setCommandText(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = 77"));
    cds.UpdateOptions().keyFields = QStringLiteral("EMPRESA");
    cds.Open();
    ASSERT_EQ(cds.RecordCount(), 0);
    // Confirms the connection goes to the test's own server.
    ASSERT_TRUE(modulo.Conexao.params().database.startsWith(servidor.prefixo()))
        << modulo.Conexao.params().database.toStdString();
    cds.AppendRecord({77, QStringLiteral("Prefeitura")});

    // The save of a registry: begin, apply, commit; a failure rolls back and
    // reaches the application's handler.
    bool falhou = false;
    try {
      Transacao(QStringLiteral("BEGIN"));
      if (momento == Momento::AntesDeAplicar) {
        // Restarting the server before the apply makes it fail on the old connection, even though
        // a server is up again.
        servidor.derruba();
        ASSERT_TRUE(servidor.inicia()) << servidor.motivo().toStdString();
      }
      QtdErros = cds.ApplyUpdates(-1);
      ASSERT_EQ(QtdErros, 0);
      if (momento == Momento::EntreAplicarEConfirmar) {
        // Dropping the server after a successful apply makes the COMMIT the failing step.
        servidor.derruba();
        ASSERT_TRUE(servidor.inicia()) << servidor.motivo().toStdString();
      }
      Transacao(QStringLiteral("COMMIT"));
    } catch (const vorda::db::DbError &e) {
      falhou = true;
      EXPECT_TRUE(e.conexaoPerdida()) << e.mensagem().toStdString() << " codes "
                                      << ::testing::PrintToString(e.codigos());
      Transacao(QStringLiteral("ROLLBACK"));
      // In the registry case the handler is never called, so no dialog is expected and the
      // connection is not checked.
      if (caso.tratador) AppException(std::current_exception());
    }
    ASSERT_TRUE(falhou);
    const int caixas = caso.tratador ? 1 : 0;
    ASSERT_EQ(dialogos.pedidos.size(), caixas);
    if (caso.tratador) {
      EXPECT_TRUE(dialogos.pedidos[0].texto.startsWith(kFalha)) << dialogos.pedidos[0].texto.toStdString();
      EXPECT_TRUE(modulo.Conexao.connected());
    }
    // After the failure there must be no open transaction, the program must not have ended, the
    // appended record must still be pending, and the table must be empty.
    EXPECT_EQ(modulo.Conexao.globalTransaction(), nullptr);
    EXPECT_EQ(terminou, 0);
    EXPECT_EQ(cds.ChangeCount(), 1) << "the user's change is still pending";
    EXPECT_EQ(linhas(modulo), 0) << "nothing was saved";

    // The next save goes through on the new connection.
    Transacao(QStringLiteral("BEGIN"));
    // The retry applies the same pending change, which shows it survived the rollback.
    EXPECT_EQ(cds.ApplyUpdates(-1), 0);
    Transacao(QStringLiteral("COMMIT"));
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(linhas(modulo), 1);
    // Removes the saved row so the next case again starts with no company 77.
    vorda::db::executeAndCommit(modulo.Conexao, QStringLiteral("DELETE FROM TABEMPRESA WHERE EMPRESA = 77"));
    // The successful save opens no further dialog.
    EXPECT_EQ(dialogos.pedidos.size(), caixas);
  }
}

// Only a server that answers can say the year's database is missing; one
// that does not answer is a lost connection, whatever the file.
TEST_F(ComServidor, SoOServidorQueRespondeDizQueABaseNaoExiste) {
  struct Caso {
    bool noAr;
    const char *arquivo;
    EstadoBase estado;
  };
  const Caso casos[] = {
      {true, "PLUV2022.FDB", EstadoBase::Aberta},
      {true, "PLUV2031.FDB", EstadoBase::NaoEncontrada},
      {false, "PLUV2022.FDB", EstadoBase::SemServidor},
      {false, "PLUV2031.FDB", EstadoBase::SemServidor},
  };
  // The server is stopped only for the down cases and restarted after each, so every up case finds
  // it running.
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.arquivo);
    SCOPED_TRACE(c.noAr ? "server up" : "server down");
    if (!c.noAr) servidor.derruba();
    EXPECT_EQ(TestaEstadoBancoDados(BaseDoCodigo(QString::fromLatin1(c.arquivo), QStringLiteral("D"))), c.estado);
    if (!c.noAr) ASSERT_TRUE(servidor.inicia()) << servidor.motivo().toStdString();
  }
  // None of these checks may open a dialog.
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

}  // namespace
