/*
 * Tests how the configuration code finds folders and database files from the program's ini file.
 * The fixture gives each test a program folder with an ini, points the program directory at it,
 * and clears APPDATA and USERDOMAIN through Ambiente, which restores them when it is destroyed.
 * TearDown resets the program directory. The path cases form a table in which %T is replaced by a
 * temporary folder in both the keys and the expected result. Other tests cover the per-user copy
 * of the ini, files saved by editors, and checks for an existing database.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Caminhos.h"
#include "core/Configuracao.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/ProgramaFixture.h"

namespace {

// Sets environment variables for one test and puts them back afterwards.
class Ambiente {
 public:
  // Only the first value seen for a name is saved, so defining a variable twice still restores the
  // value from before the test. A null value unsets the variable rather than setting it empty.
  void define(const char *nome, const QByteArray &valor) {
    if (!antes_.contains(nome)) antes_.insert(nome, qgetenv(nome));
    if (valor.isNull()) qunsetenv(nome);
    else qputenv(nome, valor);
  }
  // A saved null value is restored by unsetting the variable; any other saved value is put back.
  ~Ambiente() {
    for (auto it = antes_.cbegin(); it != antes_.cend(); ++it)
      if (it.value().isNull()) qunsetenv(it.key().constData());
      else qputenv(it.key().constData(), it.value());
  }

 private:
  QHash<QByteArray, QByteArray> antes_;
};

class Configuracao : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared so the machine's own values cannot change where the ini is looked for.
    ambiente.define("APPDATA", QByteArray());
    ambiente.define("USERDOMAIN", QByteArray());
    DefineDiretorioPrograma(fx.programa());
  }
  void TearDown() override { DefineDiretorioPrograma(QString()); }
  // Rewrites the fixture's ini as a [PLUV] section holding the given CRLF-separated keys.
  void ini(const QString &chaves) { fx.gravaPluvIni(QStringLiteral("[PLUV]\r\n") + chaves); }

  vorda::test::ProgramaFixture fx{QStringLiteral("2022"), false};
  Ambiente ambiente;
};

struct CasoCaminho {
  const char *nome;
  const char *chaves;  // %T stands for a temporary folder
  const char *codigo;
  const char *esperado;
};

// With Servidor set, B gives server:path. TD cuts the path after its PLUV_8 part, in any case, and
// adds TABDEF. For example, %T/s/Pluv_8/C/ with a blank TABDEF key falls back to
// Diretorio_Servidor and gives %T/s/Pluv_8/TABDEF/. A path with no marker just gets TABDEF
// appended, and an unknown code gives an empty string.
const CasoCaminho kCasos[] = {
    {"servidor windows", "Ano=2022\r\nServidor=srv\r\nCaminho_Base_Dados=C:\\PLUV_8\\Cidade\\", "B",
     "srv:C:\\PLUV_8\\Cidade\\ARQ2022\\"},
    {"servidor linux", "Ano=2022\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/", "B",
     "srv:/dados/ARQ2022/"},
    {"codigo em minusculas", "Ano=2022\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/", "b",
     "srv:/dados/ARQ2022/"},
    {"dados na rede", "Ano=2022\r\nServidor=srv\r\nDiretorio_Servidor=/mnt/srv/PLUV_8/Cidade/", "D",
     "/mnt/srv/PLUV_8/Cidade/ARQ2022/"},
    {"tabdef na rede cortado", "Ano=2022\r\nServidor=srv\r\nDiretorio_Servidor_TABDEF=%T/srv/PLUV_8/Cidade/", "TD",
     "%T/srv/PLUV_8/TABDEF/"},
    {"tabdef cai no diretorio do servidor",
     "Ano=2022\r\nServidor=srv\r\nDiretorio_Servidor=%T/s/Pluv_8/C/\r\n"
     "Diretorio_Servidor_TABDEF=  ",
     "TD", "%T/s/Pluv_8/TABDEF/"},
    {"tabdef sem marcador", "Ano=2022\r\nServidor=srv\r\nDiretorio_Servidor_TABDEF=%T/outro", "TD", "%T/outro/TABDEF/"},
    {"local", "Ano=2022\r\nCaminho_Base_Dados=/dados/", "B", "/dados/ARQ2022/"},
    {"local dados", "Ano=2022\r\nCaminho_Base_Dados=/dados/", "D", "/dados/ARQ2022/"},
    {"local tabdef", "Ano=2022\r\nCaminho_Base_Dados=/dados/", "TD", "/dados/TABDEF/"},
    {"local tabdef cortado", "Ano=2022\r\nCaminho_Base_Dados=/x/PLUV_8/Cidade/", "TD", "/x/PLUV_8/TABDEF/"},
    {"ano vazio", "Caminho_Base_Dados=/dados/", "B", "/dados/ARQ/"},
    {"codigo desconhecido", "Ano=2022\r\nCaminho_Base_Dados=/dados/", "X", ""},
};

TEST_F(Configuracao, RetornaCaminhoPorCodigo) {
  auto tmp = vorda::test::novaPastaTemporaria();
  for (const CasoCaminho &c : kCasos) {
    SCOPED_TRACE(c.nome);
    // Each case rewrites the whole ini, so no keys carry over from the case before.
    ini(QString::fromUtf8(c.chaves).replace(QStringLiteral("%T"), tmp->path()));
    const QString esperado = QString::fromUtf8(c.esperado).replace(QStringLiteral("%T"), tmp->path());
    EXPECT_EQ(RetornaCaminho(QString::fromLatin1(c.codigo)), esperado);
    // Only TD paths inside the temporary folder are checked on disk, because building that path
    // creates the server's table folder.
    if (QString::fromLatin1(c.codigo) == QLatin1String("TD") && esperado.startsWith(tmp->path()))
      EXPECT_TRUE(QFileInfo(esperado).isDir()) << "the server's table folder is created";
  }
}

TEST_F(Configuracao, TabdefQueNaoPodeSerCriadaLevantaErro) {
  auto tmp = vorda::test::novaPastaTemporaria();
  // A plain file named arquivo blocks any folder beneath it, so creating the TABDEF folder must
  // fail.
  QFile bloqueio(tmp->path() + QStringLiteral("/arquivo"));
  bloqueio.open(QIODevice::WriteOnly);
  bloqueio.close();
  ini(QStringLiteral("Ano=2022\r\nServidor=srv\r\nDiretorio_Servidor_TABDEF=") + tmp->path() +
      QStringLiteral("/arquivo/PLUV_8/"));
  try {
    RetornaCaminho(QStringLiteral("TD"));
    // Reached only when no exception was thrown.
    FAIL();
  } catch (const std::runtime_error &e) {
    // The message names the full folder that could not be created, ending in TABDEF/.
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Não é possível criar o diretório: ") + tmp->path() +
                                               QStringLiteral("/arquivo/PLUV_8/TABDEF/"));
  }
}

TEST_F(Configuracao, DiretorioIniFicaNoProgramaSemTerminalServices) {
  // The ini stays in the program folder when TERMINAL_SERVICES is anything but upper-case S, or
  // when APPDATA holds only blanks.
  ini(QStringLiteral("TERMINAL_SERVICES=N\r\n"));
  auto appData = vorda::test::novaPastaTemporaria();
  ambiente.define("APPDATA", appData->path().toLocal8Bit());
  EXPECT_EQ(DiretorioIni(QStringLiteral("PLUV.INI"), false), fx.programa());
  ini(QStringLiteral("TERMINAL_SERVICES=s\r\n"));  // only an upper-case S counts
  EXPECT_EQ(DiretorioIni(QStringLiteral("PLUV.INI"), false), fx.programa());
  ini(QStringLiteral("TERMINAL_SERVICES=S\r\n"));
  ambiente.define("APPDATA", "   ");
  EXPECT_EQ(DiretorioIni(QStringLiteral("PLUV.INI"), false), fx.programa());
}

TEST_F(Configuracao, DiretorioIniCopiaParaAPastaDoUsuario) {
  // The program sits in ".../Program Files/PLUV/VORDA/": the copy goes under
  // the name of its parent folder.
  auto raiz = vorda::test::novaPastaTemporaria();
  // The program sits two folders below a parent, so the copy's folder can be named after that
  // parent, PLUV.
  const QString programa = raiz->path() + QStringLiteral("/Program Files/PLUV/VORDA/");
  QDir().mkpath(programa);
  QFile::copy(fx.programa() + QStringLiteral("Pluv.ini"), programa + QStringLiteral("Pluv.ini"));
  DefineDiretorioPrograma(programa);
  QFile f(programa + QStringLiteral("Pluv.ini"));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  // Blanks around the key and value are tolerated, so TERMINAL_SERVICES = S still turns on the
  // per-user copy.
  f.write("[PLUV]\r\n TERMINAL_SERVICES = S \r\nano=2022\r\n");
  f.close();
  auto appData = vorda::test::novaPastaTemporaria();
  ambiente.define("APPDATA", appData->path().toLocal8Bit());

  const QString esperado = appData->path() + QStringLiteral("/Brevano/PLUV/PLUV_8/");
  EXPECT_EQ(DiretorioIni(QStringLiteral("PLUV.INI"), false), esperado);
  EXPECT_TRUE(QFileInfo::exists(esperado + QStringLiteral("PLUV.INI")));
  // A second call finds the copy; forcing a new copy over it fails and keeps
  // the program folder, as the copy never overwrites.
  EXPECT_EQ(DiretorioIni(QStringLiteral("PLUV.INI"), false), esperado);
  EXPECT_EQ(DiretorioIni(QStringLiteral("PLUV.INI"), true), programa);

  // With USERDOMAIN set, the parent folder's segment is left out of the path.
  ambiente.define("USERDOMAIN", "brevano");
  EXPECT_EQ(DiretorioIni(QStringLiteral("PLUV.INI"), false), appData->path() + QStringLiteral("/Brevano/PLUV_8/"));
}

TEST_F(Configuracao, TestaBancoDadosAbreSoABaseQueExiste) {
  // This second fixture, built with its default arguments, supplies the database file the checks
  // expect to open.
  vorda::test::ProgramaFixture comBase;
  DefineDiretorioPrograma(comBase.programa());
  EXPECT_TRUE(TestaBancoDados(QStringLiteral("PLUV2022.FDB"), QStringLiteral("D")));
  EXPECT_FALSE(TestaBancoDados(QStringLiteral("PLUV2021.FDB"), QStringLiteral("D")));
  EXPECT_EQ(AnoDoProgramaIni(), QStringLiteral("2022"));
}

TEST_F(Configuracao, PluvIniComMarcaDeOrdemELinhasSoComCRELido) {
  vorda::test::ProgramaFixture comBase;
  DefineDiretorioPrograma(comBase.programa());
  // As an editor saves it: a UTF-8 mark, lines ended by CR alone.
  QFile f(comBase.programa() + QStringLiteral("Pluv.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  f.close();
  // Turns every CRLF into a lone CR before the file is written back behind the mark.
  bytes.replace("\r\n", "\r");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("\xEF\xBB\xBF" + bytes);
  f.close();
  // Both the year lookup and the database check must still read the rewritten file.
  EXPECT_EQ(AnoDoProgramaIni(), QStringLiteral("2022"));
  EXPECT_TRUE(TestaBancoDados(QStringLiteral("PLUV2022.FDB"), QStringLiteral("D")));
}

}  // namespace
