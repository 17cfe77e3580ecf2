/*
 * Tests how the application's exception handling turns failures into message boxes: real database
 * errors, bare error codes, conversion and other exceptions, dataset messages, lost connections,
 * and the text tests of TrataErroBanco. A DialogRecorder records each box the code asks for, so
 * every test asserts on the recorded title, text and icon instead of on a visible window. The
 * ComPrograma fixture prepares a program folder with a year's database, an ini file and
 * configuration rows. It also swaps TerminaAplicacao for a counter, so a test can see that the
 * program asked to end without ending the test run. The last test checks that an exception thrown
 * inside a modal dialog's loop becomes a message while the dialog carries on.
 */
#include <gtest/gtest.h>

#include <QProcess>

#include <QFile>

#include <QDialog>
#include <QTimer>

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/uAppException.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/DbFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ProgramaFixture.h"

using vorda::test::DialogRecorder;
using vorda::ui::Icone;

namespace {

// The error a real statement raises on the fixture database.
vorda::db::DbError erroDe(vorda::test::DbFixture &db, const QString &sql) {
  // The statement runs on the real connection, so the DbError carries the server's own message and
  // codes. A statement that succeeds is reported as a test failure and yields an empty error.
  try {
    vorda::db::executeAndCommit(db.connection(), sql);
  } catch (const vorda::db::DbError &e) {
    return e;
  }
  ADD_FAILURE() << "no error from " << sql.toStdString();
  return vorda::db::DbError(QString());
}

// This is the shared middle line of both structure-error texts below.
const QString kAtualize = QStringLiteral("Atualize a estrutura dos arquivos!!!");

TEST(Falhas, ErrosReaisDoBancoViramMensagensFixas) {
  // Parent row 1, with a child row pointing at it, sets up both the duplicate-key insert and the
  // delete that the foreign key blocks.
  vorda::test::DbFixture db({QStringLiteral("CREATE TABLE PAI (ID INTEGER NOT NULL PRIMARY KEY)"),
                             QStringLiteral("CREATE TABLE FILHO (ID INTEGER, PAI INTEGER, "
                                            "CONSTRAINT FK_FILHO_PAI FOREIGN KEY (PAI) REFERENCES PAI (ID))"),
                             QStringLiteral("INSERT INTO PAI VALUES (1)"),
                             QStringLiteral("INSERT INTO FILHO VALUES (1, 1)")});
  struct Caso {
    const char *sql;
    const char *titulo;
    QString texto;
  };
  // The missing-table and missing-field texts differ in their closing sentence, so each is spelled
  // out in full.
  const Caso casos[] = {
      {"SELECT * FROM NAO_EXISTE", "ERRO DE ESTRUTURA",
       QStringLiteral("A Tabela \"NAO_EXISTE\" não foi encontrada no banco de dados !! \r") + kAtualize +
           QStringLiteral("\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!"
                          "\r\rCaso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                          "\"TABDEF\" pelo atualizador automático ou pela internet no site. ")},
      {"SELECT SUMIU FROM PAI", "ERRO DE ESTRUTURA",
       QStringLiteral("O Campo \"SUMIU\" não foi encontrado na tabela !! \r") + kAtualize +
           QStringLiteral("\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!"
                          "\r\rCaso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                          "\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site.")},
      {"INSERT INTO PAI VALUES (1)", "Atenção",
       QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado")},
      {"DELETE FROM PAI", "Atenção",
       QStringLiteral("Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram "
                      "excluídos")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.sql);
    // A fresh recorder for each case keeps pedidos down to that case's single box.
    DialogRecorder dialogos;
    AppException(std::make_exception_ptr(erroDe(db, QString::fromLatin1(c.sql))));
    ASSERT_EQ(dialogos.pedidos.size(), 1);
    EXPECT_EQ(dialogos.pedidos[0].titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(dialogos.pedidos[0].icone, Icone::Informacao);
    EXPECT_EQ(dialogos.pedidos[0].texto, c.texto);
  }
}

TEST(Falhas, CodigoForaDaTabelaMostraAMensagemGeral) {
  DialogRecorder dialogos;
  // An error code that is not among the handled ones falls back to the general text, with the raw
  // message appended.
  AppException(std::make_exception_ptr(vorda::db::DbError(QStringLiteral("algo raro"), {335544999})));
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("O seguinte erro ocorreu...\rErro:algo raro"));
}

TEST(Falhas, ConversaoEOutrasExcecoes) {
  DialogRecorder dialogos;
  // A conversion error gets its own text with the original message appended; a plain std exception
  // gets the general text.
  AppException(std::make_exception_ptr(EConvertError(QStringLiteral("'3,x' is not a valid floating point value"))));
  AppException(std::make_exception_ptr(std::runtime_error("qualquer")));
  ASSERT_EQ(dialogos.pedidos.size(), 2);
  EXPECT_EQ(dialogos.pedidos[0].texto,
            QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                           "permitida! O seguinte Erro Ocorreu:'3,x' is not a valid floating point value"));
  EXPECT_EQ(dialogos.pedidos[1].texto, QStringLiteral("O seguinte erro ocorreu...\rErro:qualquer"));
}

TEST(Falhas, MensagensDeDataSet) {
  struct Caso {
    const char *mensagem;
    const char *texto;
    Icone icone;
  };
  const Caso casos[] = {
      {"Field 'NOME' must have a value", "O Campo 'NOME' deve ser preenchido!!", Icone::Informacao},
      {"Key violation", "Não foi possível inserir este Registro. Violação de Chave!!", Icone::Aviso},
      {"Cannot perform this operation on a closed dataset", "Um Arquivo utilizado por esta janela não está Aberto!!",
       Icone::Informacao},
      {"cdsLista: Cannot perform this operation on an empty dataset", "Operação inválida em uma tabela vazia!!",
       Icone::Informacao},
      {"Record/Key deleted", "Este registro foi excluído por outro usuário!!", Icone::Informacao},
      {"Dataset not in edit or insert mode", "O Arquivo não está em modo edição ou inserção!!", Icone::Informacao},
      {"'150' is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100",
       "O Valor Informado de: <'150'%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve estar entre  "
       "<0>  e  <100%>",
       Icone::Informacao},
      // The bounds are read after "The allowed range is", not at the first "to".
      {"'9' is not a valid value for field 'TOTAL'. The allowed range is 1 to 5",
       "O Valor Informado de: <'9'%> é Inválido!!  O Valor do Campo  <TOTAL>  deve estar entre  <1>  e  <5%>",
       Icone::Informacao},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mensagem);
    // MensagemErroDataSet only builds the message and shows nothing, so this test needs no
    // recorder.
    const MensagemErro m = MensagemErroDataSet(QString::fromUtf8(c.mensagem));
    EXPECT_EQ(m.texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(m.titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(m.icone, c.icone);
  }
  // Both the quoted field name and the dataset name before the colon are carried into the
  // structure-error text.
  const MensagemErro campo = MensagemErroDataSet(QStringLiteral("cdsGestor: Field 'CPF' not found"));
  EXPECT_EQ(campo.titulo, QStringLiteral("ERRO DE ESTRUTURA"));
  EXPECT_TRUE(campo.texto.startsWith(QStringLiteral("O Campo \"CPF\" não foi encontrado na tabela cdsGestor!! \r")));
  // An empty message yields a result whose mostra flag is false.
  EXPECT_FALSE(MensagemErroDataSet(QString()).mostra);
}

TEST(Falhas, CopiaAteAspas) {
  // In these cases index 2 lands on the F. Copying runs through the next double quote inclusive,
  // or to the end when there is none, with a newline in front; a start past the end gives the
  // newline alone.
  EXPECT_EQ(CopiaAteAspas(2, QStringLiteral("x FK_A\" resto")), QStringLiteral("\nFK_A\""));
  EXPECT_EQ(CopiaAteAspas(2, QStringLiteral("x FK_A resto")), QStringLiteral("\nFK_A resto"));
  EXPECT_EQ(CopiaAteAspas(20, QStringLiteral("curto")), QStringLiteral("\n"));
}

class ComPrograma : public ::testing::Test {
 protected:
  // The CADCLI row carries the block user and block message that BancoBloqueadoDizQuemBloqueou
  // expects to see in its text.
  ComPrograma()
      : fx(QStringLiteral("2022"), true,
           {QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, BLOQBANCO, BLOQNOME, BLOQMSG) "
                           "VALUES ('2022', 'X', 'S', 'JOSE', 'Fechamento do mês')"),
            QStringLiteral("INSERT INTO CONFIG_PLUV VALUES ('CONTAS', 'RECEITA_DETALHE', 'me')")}) {
    DefineDiretorioPrograma(fx.programa());
    // The ini file gives the year under both ano and Ano, uses CR LF line ends, and points
    // Caminho_Base_Dados at the fixture's data folder.
    fx.gravaPluvIni(QStringLiteral("[PLUV]\r\nano=2022\r\nAno=2022\r\nCaminho_Base_Dados=") + fx.dados());
    // The previous hook is kept so the destructor can put it back; otherwise later tests would
    // call into this fixture after it is gone.
    terminaAntes = TerminaAplicacao;
    TerminaAplicacao = [this] { ++terminou; };
  }
  // Undoes the constructor's changes: first the end hook, then the program folder.
  ~ComPrograma() override {
    TerminaAplicacao = terminaAntes;
    DefineDiretorioPrograma(QString());
  }
  vorda::test::ProgramaFixture fx;
  std::function<void()> terminaAntes;
  int terminou = 0;
  DialogRecorder dialogos;
};

TEST_F(ComPrograma, ConexaoPerdidaEReabertaComOAnoRelido) {
  Tdm modulo;
  modulo.Conexao.open();
  // Changing the year before the error lets the test prove that the reconnection read the year
  // from the ini file again.
  AnoExercicio = QStringLiteral("outro");
  // The open global transaction must be gone once the connection is reopened, as the check below
  // expects.
  modulo.Conexao.beginGlobal();
  AppException(std::make_exception_ptr(
      vorda::db::DbError(QStringLiteral("Unable to complete network request to host \"srv\""), {335544721})));
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].texto,
            QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to host \"srv\""));
  EXPECT_TRUE(modulo.Conexao.connected());
  EXPECT_EQ(modulo.Conexao.globalTransaction(), nullptr);
  EXPECT_EQ(AnoExercicio, QStringLiteral("2022")) << "the before-connect handler ran again";
}

TEST_F(ComPrograma, ConexaoPerdidaComABaseRemovidaEncerraComUmaSoMensagem) {
  Tdm modulo;
  modulo.Conexao.open();
  // With the database file removed the reconnection fails, which brings the closing message and
  // exactly one call to the end hook.
  ASSERT_TRUE(QFile::remove(fx.base()));
  AppException(std::make_exception_ptr(
      vorda::db::DbError(QStringLiteral("Unable to complete network request to host \"srv\""), {335544721})));
  // The lost-connection box, then the one that says the program ends; it
  // ends, and nothing more is shown.
  ASSERT_EQ(dialogos.pedidos.size(), 2);
  EXPECT_EQ(dialogos.pedidos[1].texto,
            QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."));
  EXPECT_EQ(dialogos.pedidos[1].titulo, QStringLiteral("Erro na Base de Dados"));
  EXPECT_EQ(terminou, 1);
}

TEST_F(ComPrograma, BaseAbertaPorOutroProgramaNaoEDadaComoNaoEncontrada) {
  // Another program on this computer holds the year's database.
  QProcess outro;
  // isql-fb, Firebird's command-line client, keeps the database open while it waits for further
  // input on stdin.
  outro.setProgram(QStringLiteral("isql-fb"));
  outro.setArguments({QStringLiteral("-q"), fx.base()});
  outro.start();
  ASSERT_TRUE(outro.waitForStarted());
  outro.write("SELECT COUNT(*) FROM CADCLI;\n");
  // Waiting for the query's output ensures the other process really holds the database before the
  // module tries to open it.
  ASSERT_TRUE(outro.waitForReadyRead(20000)) << "the other program did not open the database";
  outro.readAll();

  Tdm modulo;
  // The open fails with BaseNaoEncontrada, yet the box must carry the in-use text and not the
  // not-found text.
  EXPECT_THROW(modulo.Conexao.open(), BaseNaoEncontrada);
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("A Base de Dados do sistema está em uso por outro programa neste "
                                                      "computador !!! O Sistema será finalizado."));
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Erro na Base de Dados"));
  // Closing stdin lets the client exit, and the wait for it is bounded to ten seconds.
  outro.closeWriteChannel();
  outro.waitForFinished(10000);
}

TEST_F(ComPrograma, TrataErroBancoMostraCadaTesteQueCasaEmOrdem) {
  // This text matches both the foreign-key and the primary-key tests, so two boxes appear in that
  // order. The first ends with a newline and the constraint name up to its closing quote; the
  // second repeats the whole text in upper case.
  EXPECT_TRUE(TrataErroBanco(QStringLiteral("violation of FOREIGN KEY constraint \"FK_X\" and PK_Y")));
  ASSERT_EQ(dialogos.pedidos.size(), 2);
  EXPECT_EQ(
      dialogos.pedidos[0].texto,
      QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
                     "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:\nFK_X\""));
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Erro"));
  EXPECT_EQ(dialogos.pedidos[0].icone, Icone::Erro);
  EXPECT_EQ(dialogos.pedidos[1].texto,
            QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será "
                           "cancelada.\rVIOLATION OF FOREIGN KEY CONSTRAINT \"FK_X\" AND PK_Y"));
  dialogos.pedidos.clear();
  // Text that matches no test gets the generic text with the message appended.
  TrataErroBanco(QStringLiteral("nada conhecido"));
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("Ocorreram Problemas...\rnada conhecido"));
}

TEST_F(ComPrograma, DeadlockDesfazETermina) {
  Tdm modulo;
  modulo.Conexao.beginGlobal();
  // A deadlock shows one warning, rolls back the open global transaction and asks the program to
  // end once.
  TrataErroBanco(QStringLiteral("deadlock\nupdate conflicts with concurrent update"));
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Atenção"));
  EXPECT_EQ(dialogos.pedidos[0].icone, Icone::Aviso);
  EXPECT_EQ(terminou, 1);
  EXPECT_EQ(modulo.Conexao.globalTransaction(), nullptr);
}

TEST_F(ComPrograma, BancoBloqueadoDizQuemBloqueou) {
  // The expected text pulls in the block user and the block message from the CADCLI row that the
  // fixture inserted.
  TrataErroBanco(QStringLiteral("exception 1\nOperação não permitida, banco de dados bloqueado!"));
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].texto,
            QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\r"
                           "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: JOSE\r"
                           "Mensagem do usuário: Fechamento do mês\r\rErro:exception 1\nOperação não permitida, "
                           "banco de dados bloqueado!"));
}

TEST_F(ComPrograma, DetalhamentoDeDescontoConformeAConfiguracao) {
  // Only the start and the end of the resulting text are pinned; its middle is not checked here.
  const QString texto = QStringLiteral("UNQ1_DESCON_DETALHE CHK_RECEIT_DESCON_DETALHE X_DESCSUB Y_SUBORD");
  TrataErroBanco(texto);
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Atenção"));
  EXPECT_TRUE(dialogos.pedidos[0].texto.startsWith(
      QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!")));
  EXPECT_TRUE(dialogos.pedidos[0].texto.endsWith(QStringLiteral("Descrição do problema: \r") + texto));
}

}  // namespace

namespace {
TEST(Falhas, ExcecaoDentroDeJanelaModalViraMensagemEOProgramaSegue) {
  // This must run before exec, so that an exception thrown from a timer slot during the modal loop
  // reaches the handler instead of escaping exec.
  AtivaTratamentoExcecao();
  DialogRecorder dialogos;
  QDialog janela;
  // The throw fires as soon as the modal loop starts; the second timer can close the dialog with 1
  // only if the loop survived the throw.
  QTimer::singleShot(0, &janela, [] { throw std::runtime_error("falhou no clique"); });
  QTimer::singleShot(20, &janela, [&janela] { janela.done(1); });
  EXPECT_EQ(janela.exec(), 1) << "the modal loop goes on after the failure";
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("O seguinte erro ocorreu...\rErro:falhou no clique"));
}
}  // namespace
