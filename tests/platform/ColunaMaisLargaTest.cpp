// A persistent text field declared narrower than its column, as in a user's
// database whose columns are wider than the program declares them: what the
// database holds is loaded, written back and saved to a file whole, and the
// update still finds its row; a text set beyond the column is cut to the
// column, not to the declared size.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/data/ClientDataSet.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using namespace Qt::StringLiterals;
using namespace vorda::data;
using vorda::test::DbFixture;

namespace {

// 60 characters, among them Windows-1252 letters beyond Latin-1 ("–", "Œ", "€").
const QString kNome = u"MARIA JOSÉ DA CONCEIÇÃO ÁVILA – ŒUVRE € SÃO JOÃO DO PIAUÍ 1º"_s;

const QStringList kLinhas{
    u"CREATE TABLE PESSOA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), CIDADE VARCHAR(20))"_s,
    u"INSERT INTO PESSOA (ID, NOME, CIDADE) VALUES (1, '"_s + kNome + u"', 'CRATO')"_s};

// NOME declared 40, CIDADE 20, as a registry declares them.
std::unique_ptr<ClientDataSet> pessoas(vorda::db::Connection *conexao, UpdateMode modo = UpdateMode::WhereAll) {
  auto cds = conexao ? std::make_unique<ClientDataSet>(*conexao) : std::make_unique<ClientDataSet>();
  cds->setObjectName(u"cdsPessoa"_s);
  cds->AddField({u"ID"_s, FieldType::Integer});
  cds->AddField({u"NOME"_s, FieldType::String, 40});
  cds->AddField({u"CIDADE"_s, FieldType::String, 20});
  if (conexao) {
    cds->setCommandText(u"SELECT ID, NOME, CIDADE FROM PESSOA"_s);
    cds->UpdateOptions().keyFields = u"ID"_s;
    cds->UpdateOptions().updateMode = modo;
    cds->Open();
  }
  return cds;
}

}  // namespace

TEST(ColunaMaisLarga, ONomeLidoVoltaInteiroQuandoOutroCampoEGravado) {
  ASSERT_EQ(kNome.size(), 60);
  DbFixture db(kLinhas);
  const struct {
    const char *nome;
    UpdateMode modo;
  } casos[] = {{"where all", UpdateMode::WhereAll},
               {"where changed", UpdateMode::WhereChanged},
               {"where key only", UpdateMode::WhereKeyOnly}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    auto cds = pessoas(&db.connection(), c.modo);
    Field *nome = cds->FieldByName(u"NOME"_s);
    EXPECT_EQ(nome->AsString(), kNome);
    EXPECT_EQ(nome->Size(), 40) << "what an edit lets the user type";
    EXPECT_EQ(nome->Width(), 60);
    cds->Edit();
    cds->FieldByName(u"CIDADE"_s)->setAsString(QString::fromLatin1(c.nome).left(20));
    EXPECT_EQ(nome->OldValue(), QVariant(kNome));
    cds->Post();
    ASSERT_EQ(cds->ApplyUpdates(0), 0) << (cds->UpdateErrors().empty()
                                               ? std::string()
                                               : cds->UpdateErrors().front().message.toStdString());
    EXPECT_EQ(db.scalar(u"SELECT NOME FROM PESSOA WHERE ID = 1"_s).toString(), kNome);
    EXPECT_EQ(db.scalar(u"SELECT CIDADE FROM PESSOA WHERE ID = 1"_s).toString(), QString::fromLatin1(c.nome).left(20));
  }
}

TEST(ColunaMaisLarga, OArquivoGuardaALarguraDaColunaEOTextoAlemDelaECortadoNela) {
  DbFixture db(kLinhas);
  auto lida = pessoas(&db.connection());
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(u"PESSOA.XML"_s);
  lida->SaveToFile(arquivo);
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains(R"(attrname="NOME" fieldtype="string" WIDTH="60")"));

  // Read back into fields declared as narrow as before, and into fields made
  // from the file.
  auto declarada = pessoas(nullptr);
  declarada->LoadFromFile(arquivo);
  ClientDataSet livre;
  livre.LoadFromFile(arquivo);
  for (ClientDataSet *cds : {declarada.get(), &livre}) {
    Field *nome = cds->FieldByName(u"NOME"_s);
    EXPECT_EQ(nome->AsString(), kNome);
    EXPECT_EQ(nome->Width(), 60);
  }

  // A text set by the program keeps what the column holds, and no more.
  Field *nome = lida->FieldByName(u"NOME"_s);
  lida->Edit();
  nome->setAsString(kNome.left(50));
  EXPECT_EQ(nome->AsString(), kNome.left(50));
  nome->setAsString(kNome + u" FILHO"_s);
  EXPECT_EQ(nome->AsString(), kNome);
  lida->Cancel();
}
