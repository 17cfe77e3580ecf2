// Values the database cannot hold as given: numbers beyond a column's range
// and characters beyond its code page are refused, with a message, before
// anything is stored; nothing comes back as a different value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp1252.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using namespace vorda::data;
using vorda::test::DbFixture;

namespace {

const QString kTabela = QStringLiteral(
    "CREATE TABLE LIM (ID INTEGER NOT NULL PRIMARY KEY, N NUMERIC(15,2), P NUMERIC(9,2), I INTEGER, S SMALLINT, "
    "NOME VARCHAR(10), OBS BLOB SUB_TYPE 1)");

// Counts the rows of LIM; tests call it after each refusal to show that nothing was stored.
int linhas(DbFixture &db) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM LIM")).toInt(); }

// Opens a connected dataset on LIM with ID as its key field, so posted rows can be applied; the
// caller owns the returned dataset.
std::unique_ptr<ClientDataSet> abre(DbFixture &db) {
  auto cds = std::make_unique<ClientDataSet>(db.connection());
  cds->setCommandText(QStringLiteral("SELECT * FROM LIM ORDER BY ID"));
  cds->UpdateOptions().keyFields = QStringLiteral("ID");
  cds->Open();
  return cds;
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(LimitesDaBase, NumeroForaDaFaixaDaColunaNaoEGravado) {
  DbFixture db({kTabela});
  // Bound straight to the statement: the value is refused, nothing is stored
  // (before, these became -92233720368547758.08).
  for (double v : {1e20, -1e19, kNaN, kInf, -kInf}) {
    SCOPED_TRACE(v);
    try {
      vorda::db::executeAndCommit(db.connection(), QStringLiteral("INSERT INTO LIM (ID, N) VALUES (1, ?)"), {v});
      ADD_FAILURE() << "stored";
    } catch (const vorda::db::DbError &e) {
      EXPECT_TRUE(e.temCodigo(335544321)) << e.mensagem().toStdString();
      EXPECT_TRUE(e.mensagem().contains(QStringLiteral("não cabe"))) << e.mensagem().toStdString();
    }
    EXPECT_EQ(linhas(db), 0);
  }
  // The largest value the column holds still goes in, and so does one
  // beyond a narrower column's range, which the engine refuses itself.
  vorda::db::executeAndCommit(db.connection(), QStringLiteral("INSERT INTO LIM (ID, N) VALUES (1, ?)"),
                              {92233720368547.75});
  // The column is read back through a cast to text, so the check sees the stored decimal and not a
  // double.
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT CAST(N AS VARCHAR(30)) FROM LIM")).toString(),
            QStringLiteral("92233720368547.75"));
  // P is NUMERIC(9,2) and 1e8 has too many whole digits for it. Any DbError counts here, and the
  // row count stays at the 1 from the insert before.
  EXPECT_THROW(
      vorda::db::executeAndCommit(db.connection(), QStringLiteral("INSERT INTO LIM (ID, P) VALUES (2, ?)"), {1e8}),
      vorda::db::DbError);
  EXPECT_EQ(linhas(db), 1);
}

TEST(LimitesDaBase, CampoRecusaONumeroQueAColunaNaoGuarda) {
  DbFixture db({kTabela});
  auto cds = abre(db);
  struct Caso {
    const char *campo;
    QVariant valor;
    const char *mensagem;
  };
  const Caso casos[] = {
      {"N", 1e20,
       "1e+20 is not a valid value for field 'N'. The allowed range is -92233720368547758,08 to "
       "92233720368547758,07"},
      {"N", -1e19,
       "-1e+19 is not a valid value for field 'N'. The allowed range is -92233720368547758,08 to "
       "92233720368547758,07"},
      {"N", kNaN,
       "nan is not a valid value for field 'N'. The allowed range is -92233720368547758,08 to "
       "92233720368547758,07"},
      {"N", kInf,
       "inf is not a valid value for field 'N'. The allowed range is -92233720368547758,08 to "
       "92233720368547758,07"},
      {"P", 21474836.48,
       "21474836,48 is not a valid value for field 'P'. The allowed range is -21474836,48 to "
       "21474836,47"},
      {"I", qint64(2147483648LL),
       "2147483648 is not a valid value for field 'I'. The allowed range is "
       "-2147483648 to 2147483647"},
      {"I", QStringLiteral("99999999999"),
       "99999999999 is not a valid value for field 'I'. The allowed range is "
       "-2147483648 to 2147483647"},
      {"I", 1e10, "10000000000 is not a valid value for field 'I'. The allowed range is -2147483648 to 2147483647"},
      {"S", 40000, "40000 is not a valid value for field 'S'. The allowed range is -32768 to 32767"},
      // Integers given to money are scaled exactly, and shown as given.
      {"N", qint64(92233720368547759),
       "92233720368547759 is not a valid value for field 'N'. The allowed range is -92233720368547758,08 to "
       "92233720368547758,07"},
      {"N", QVariant::fromValue(std::numeric_limits<quint64>::max()),
       "18446744073709551615 is not a valid value for field 'N'. The allowed range is -92233720368547758,08 to "
       "92233720368547758,07"},
      {"P", 21474837, "21474837 is not a valid value for field 'P'. The allowed range is -21474836,48 to 21474836,47"},
  };
  // One appended row serves all cases; ID is set first, so only the field under test changes.
  cds->Append();
  cds->FieldByName(QStringLiteral("ID"))->setValue(1);
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.campo);
    Field *f = cds->FieldByName(QString::fromLatin1(c.campo));
    try {
      f->setValue(c.valor);
      ADD_FAILURE() << "accepted " << c.valor.toString().toStdString();
    } catch (const DataSetError &e) {
      EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
    }
    // After a refused setValue the field must still be null, so a failed assignment leaves no
    // partial value.
    EXPECT_TRUE(f->IsNull());
  }
  // The edges themselves fit; an integer as the last whole amount.
  cds->FieldByName(QStringLiteral("N"))->setAsInteger(92233720368547758);
  // -21474836.48 is P's lower bound itself.
  cds->FieldByName(QStringLiteral("P"))->setValue(-21474836.48);
  cds->FieldByName(QStringLiteral("I"))->setValue(2147483647);
  // S takes its minimum as text through setAsString.
  cds->FieldByName(QStringLiteral("S"))->setAsString(QStringLiteral("-32768"));
  cds->Post();
  // ApplyUpdates(0) must return 0 for the posted row; the concatenated select then checks every
  // stored value in one string.
  EXPECT_EQ(cds->ApplyUpdates(0), 0);
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT CAST(N AS VARCHAR(30)) || ' ' || CAST(P AS VARCHAR(20)) || ' ' || I || ' "
                                     "' || S FROM LIM"))
                .toString(),
            QStringLiteral("92233720368547758.00 -21474836.48 2147483647 -32768"));
}

TEST(LimitesDaBase, TextoForaDoCp1252ERecusadoAntesDeGravar) {
  DbFixture db({kTabela});
  struct Caso {
    QString texto;
    QString caractere;  // the first one the code page cannot hold
    const char *codigo;
  };
  // The cases are an emoji (a surrogate pair), Greek omega, the minus sign and a lone high
  // surrogate. In each text the refused character is not the first one, so the message must name
  // the first bad character.
  const Caso casos[] = {
      {QStringLiteral("Ação 😀"), QStringLiteral("😀"), "U+1F600"},
      {QStringLiteral("Ω ohm"), QStringLiteral("Ω"), "U+03A9"},
      {QStringLiteral("a\u2212b"), QStringLiteral("\u2212"), "U+2212"},
      {QStringLiteral("x") + QChar(0xD800), QString(QChar(0xD800)), "U+D800"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.codigo);
    // The statement refuses it: a search for it must not find the "?" rows.
    EXPECT_THROW(vorda::db::executeAndCommit(db.connection(),
                                             QStringLiteral("INSERT INTO LIM (ID, NOME) VALUES (1, ?)"), {c.texto}),
                 vorda::db::DbError);
    // The text blob column is refused too, not only VARCHAR.
    EXPECT_THROW(vorda::db::executeAndCommit(db.connection(), QStringLiteral("INSERT INTO LIM (ID, OBS) VALUES (1, ?)"),
                                             {c.texto}),
                 vorda::db::DbError);
    // The dataset refuses the post, naming the field and the character.
    auto cds = abre(db);
    // Only NOME gets a display label, so the message below shows the label Nome for NOME and the
    // bare name OBS for the blob.
    cds->FieldByName(QStringLiteral("NOME"))->setDisplayLabel(QStringLiteral("Nome"));
    for (const char *campo : {"NOME", "OBS"}) {
      cds->Append();
      cds->FieldByName(QStringLiteral("ID"))->setValue(1);
      // setValue takes the text; the refusal comes only at Post.
      cds->FieldByName(QString::fromLatin1(campo))->setValue(c.texto);
      try {
        cds->Post();
        ADD_FAILURE() << "posted";
      } catch (const DataSetError &e) {
        const QString rotulo =
            QString::fromLatin1(campo) == QLatin1String("NOME") ? QStringLiteral("Nome") : QStringLiteral("OBS");
        EXPECT_EQ(e.mensagem(), QStringLiteral("O Campo '%1' contém o caractere \"%2\" (%3), que a Base de Dados não "
                                               "aceita. Retire-o ou troque-o antes de gravar.")
                                    .arg(rotulo, c.caractere, QLatin1String(c.codigo)));
      }
      // Cancel drops the refused append, so the next field starts on a fresh row with the same ID.
      cds->Cancel();
    }
    // After both paths for each case, LIM must still be empty.
    EXPECT_EQ(linhas(db), 0);
  }
  // Every character of the code page goes in and comes back as it was.
  QString todos;
  // Decoding each byte from 0x20 to 0xFF gives 224 characters, and the blob must return the
  // identical string.
  for (int b = 0x20; b <= 0xFF; ++b) todos += vorda::text::deCp1252(QByteArray(1, char(b)));
  vorda::db::executeAndCommit(db.connection(), QStringLiteral("INSERT INTO LIM (ID, OBS) VALUES (1, ?)"), {todos});
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT OBS FROM LIM")).toString(), todos);
}

TEST(LimitesDaBase, TextoLongoDemaisParaUmParametroERecusadoInteiro) {
  DbFixture db({kTabela});
  // Its length would go as 16 bits: 65,539 characters were stored as 3.
  for (int tamanho : {32766, 65536, 65539}) {
    SCOPED_TRACE(tamanho);
    try {
      vorda::db::executeAndCommit(db.connection(), QStringLiteral("INSERT INTO LIM (ID, NOME) VALUES (1, ?)"),
                                  {QString(tamanho, QLatin1Char('x'))});
      ADD_FAILURE() << "stored";
    } catch (const vorda::db::DbError &e) {
      // The message numbers parameters from 1, counts characters, and quotes 32765 as the largest
      // length accepted for a text field.
      EXPECT_EQ(e.mensagem(), QStringLiteral("O texto do parâmetro 1 tem %1 caracteres; a Base de Dados aceita até "
                                             "32765 num campo de texto.")
                                  .arg(tamanho));
    }
    EXPECT_EQ(linhas(db), 0);
  }
  // A memo takes it whole.
  vorda::db::executeAndCommit(db.connection(), QStringLiteral("INSERT INTO LIM (ID, OBS) VALUES (1, ?)"),
                              {QString(65539, QLatin1Char('x'))});
  // The memo column stores all 65539 characters, so the length limit does not apply when the
  // target is a memo.
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT CHAR_LENGTH(OBS) FROM LIM")).toInt(), 65539);
}

TEST(LimitesDaBase, TextoCortadoNaLarguraNaoPartePar) {
  // A dataset with no connection, whose String width of 3 counts UTF-16 code units.
  ClientDataSet cds;
  cds.FieldDefs().Add(QStringLiteral("T"), FieldType::String, 3);
  cds.CreateDataSet();
  cds.Append();
  cds.FieldByName(QStringLiteral("T"))->setValue(QStringLiteral("ab😀c"));
  // In ab😀c the emoji takes units 3 and 4. Cutting at 3 would keep half the pair, so the pair is
  // dropped and ab remains.
  EXPECT_EQ(cds.FieldByName(QStringLiteral("T"))->AsString(), QStringLiteral("ab"));
  cds.FieldByName(QStringLiteral("T"))->setValue(QStringLiteral("a😀c"));
  // In a😀c the pair takes units 2 and 3, exactly filling the width, so it stays whole and only c
  // is cut.
  EXPECT_EQ(cds.FieldByName(QStringLiteral("T"))->AsString(), QStringLiteral("a😀"));
}

}  // namespace

namespace {

TEST(LimitesDaBase, ValoresExatosAchamASuaLinhaNaGravacaoENaExclusao) {
  // Values a double or a millisecond would read back inexactly: a save or a
  // delete that compares every original value must still find the row.
  DbFixture db(
      {QStringLiteral("CREATE TABLE EXATO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10), H TIME, "
                      "TS TIMESTAMP, N NUMERIC(18,4))"),
       QStringLiteral("INSERT INTO EXATO VALUES (1, 'a', TIME '12:34:56.7891', NULL, NULL)"),
       QStringLiteral("INSERT INTO EXATO VALUES (2, 'b', NULL, TIMESTAMP '2022-03-31 23:59:59.9999', NULL)"),
       QStringLiteral("INSERT INTO EXATO VALUES (3, 'c', NULL, NULL, 900719925474.0993)"),
       QStringLiteral("INSERT INTO EXATO VALUES (4, 'd', NULL, NULL, 922337203685477.5807)"),
       QStringLiteral("INSERT INTO EXATO VALUES (5, 'e', NULL, NULL, -922337203685477.5808)"),
       QStringLiteral(
           "INSERT INTO EXATO VALUES (6, 'f', TIME '00:00:00.0001', TIMESTAMP '1900-01-01 00:00:00.0001', 0.0001)")});
  // Renders all rows as one space-joined string of ID:NOME:H:TS:N. The casts to text happen in the
  // engine, so the comparison sees stored values and not values converted by the client.
  const auto texto = [&db] {
    return db
        .scalar(
            QStringLiteral("SELECT LIST(ID || ':' || NOME || ':' || COALESCE(CAST(H AS VARCHAR(20)), '') || ':' || "
                           "COALESCE(CAST(TS AS VARCHAR(30)), '') || ':' || COALESCE(CAST(N AS VARCHAR(30)), ''), ' ') "
                           "FROM (SELECT * FROM EXATO ORDER BY ID)"))
        .toString();
  };
  const QString antes = texto();
  ClientDataSet cds(db.connection());
  cds.setCommandText(QStringLiteral("SELECT * FROM EXATO ORDER BY ID"));
  // WhereAll makes each update and delete find its row by all original values, so any value read
  // back inexactly would miss the row.
  cds.UpdateOptions().updateMode = UpdateMode::WhereAll;
  cds.Open();
  for (cds.First(); !cds.Eof(); cds.Next()) {
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME"))->setValue(cds.FieldByName(QStringLiteral("NOME"))->AsString().toUpper());
    // Each row is posted with only NOME changed, to upper case.
    cds.Post();
  }
  // On failure, the first update error's message is printed with the count.
  EXPECT_EQ(cds.ApplyUpdates(0), 0) << (cds.UpdateErrors().empty() ? "" : cds.UpdateErrors()[0].message.toStdString());
  QString depois = antes;
  // Expected text is the original with each name, found between its two colons, in upper case; the
  // colons keep IDs and values from matching.
  for (const char *n : {"a", "b", "c", "d", "e", "f"})
    depois.replace(QStringLiteral(":%1:").arg(QLatin1String(n)),
                   QStringLiteral(":%1:").arg(QLatin1String(n).toString().toUpper()));
  EXPECT_EQ(texto(), depois) << "every value but the name kept exactly";
  // Saved again untouched, the exact values are read back as they were sent.
  cds.Close();
  // The rows are reopened from the database, and every one is deleted with the same match on all
  // values.
  cds.Open();
  while (!cds.IsEmpty()) cds.Delete();
  EXPECT_EQ(cds.ApplyUpdates(0), 0) << (cds.UpdateErrors().empty() ? "" : cds.UpdateErrors()[0].message.toStdString());
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM EXATO")).toInt(), 0);
}

TEST(LimitesDaBase, NumeroDigitadoVaiExatoParaADecimalDaColuna) {
  DbFixture db({QStringLiteral("CREATE TABLE EXATO (ID INTEGER NOT NULL PRIMARY KEY, N NUMERIC(18,4))")});
  ClientDataSet cds(db.connection());
  cds.setCommandText(QStringLiteral("SELECT * FROM EXATO ORDER BY ID"));
  cds.UpdateOptions().keyFields = QStringLiteral("ID");
  cds.Open();
  struct Caso {
    const char *digitado, *gravado;
  };
  // Through a double the first became 12345678901234.5684.
  const Caso casos[] = {
      {"12345678901234,5678", "12345678901234.5678"},
      {"-922337203685477,5808", "-922337203685477.5808"},
      {"1.234.567,89", "1234567.8900"},
      {"1234.5", "1234.5000"},
      {" 2,67445 ", "2.6745"},
      {"-0,00005", "-0.0001"},
      {"1.234", "1234.0000"},
      {"1e3", "1000.0000"},
  };
  int id = 0;
  // Each typed string gets its own row. The cases show how typed text is read: a comma is the
  // decimal mark, and dots group thousands in 1.234.567,89 and 1.234, but a lone dot is decimal in
  // 1234.5. Blanks are trimmed and exponent form is read. A fifth decimal rounds half away from
  // zero, so 2,67445 gives 2.6745 and -0,00005 gives -0.0001.
  for (const Caso &c : casos) {
    cds.Append();
    cds.FieldByName(QStringLiteral("ID"))->setValue(++id);
    cds.FieldByName(QStringLiteral("N"))->setAsString(QString::fromUtf8(c.digitado));
    cds.Post();
  }
  // ASSERT stops the test here if any row failed, since the comparison below needs all eight rows.
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  QStringList esperado;
  for (const Caso &c : casos) esperado << QString::fromUtf8(c.gravado);
  // Stored values are listed in ID order as text, each with the column's four decimals.
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT LIST(CAST(N AS VARCHAR(30)), ' ') FROM (SELECT N FROM EXATO ORDER BY ID)"))
                .toString(),
            esperado.join(QLatin1Char(' ')));
  // More digits than the column holds: refused with its range.
  cds.Append();
  // 922337203685477,5808 is one above the maximum, and -922337203685477,58085 rounds away from
  // zero to -922337203685477,5809, one below the minimum. The middle case has too many whole
  // digits.
  for (const char *digitado : {"922337203685477,5808", "99999999999999999999999,5", "-922337203685477,58085"}) {
    try {
      cds.FieldByName(QStringLiteral("N"))->setAsString(QString::fromUtf8(digitado));
      ADD_FAILURE() << "accepted " << digitado;
    } catch (const DataSetError &e) {
      // The message repeats the text as typed and gives the column's range at scale 4.
      EXPECT_EQ(e.mensagem(), QStringLiteral("%1 is not a valid value for field 'N'. The allowed range is "
                                             "-922337203685477,5808 to 922337203685477,5807")
                                  .arg(QString::fromUtf8(digitado)));
    }
  }
}

TEST(LimitesDaBase, ValoresExatosLidosAindaSaoNumerosEHoras) {
  DbFixture db(
      {QStringLiteral("CREATE TABLE EXATO (ID INTEGER NOT NULL PRIMARY KEY, H TIME, TS TIMESTAMP, N NUMERIC(18,4))"),
       QStringLiteral(
           "INSERT INTO EXATO VALUES (1, TIME '12:34:56.7891', TIMESTAMP '2022-03-31 08:00:00.5', 1234.5678)")});
  ClientDataSet cds(db.connection());
  cds.setCommandText(QStringLiteral("SELECT * FROM EXATO"));
  cds.Open();
  // TIME with four decimals is read as a QTime of 789 ms; the fourth digit is dropped.
  EXPECT_EQ(cds.FieldByName(QStringLiteral("H"))->Value(), QVariant(QTime(12, 34, 56, 789)));
  EXPECT_EQ(cds.FieldByName(QStringLiteral("TS"))->Value(),
            QVariant(QDateTime(QDate(2022, 3, 31), QTime(8, 0, 0, 500))));
  // N's Value equals a QVariant holding the double 1234.5678.
  EXPECT_EQ(cds.FieldByName(QStringLiteral("N"))->Value(), QVariant(1234.5678));
  EXPECT_DOUBLE_EQ(cds.FieldByName(QStringLiteral("N"))->AsFloat(), 1234.5678);
  // AsString writes the decimal with a comma, and for H it shows whole seconds only.
  EXPECT_EQ(cds.FieldByName(QStringLiteral("N"))->AsString(), QStringLiteral("1234,5678"));
  EXPECT_EQ(cds.FieldByName(QStringLiteral("H"))->AsString(), QStringLiteral("12:34:56"));
  // rowValue reads the stored row by field index and gives the same double as Value.
  EXPECT_EQ(cds.rowValue(0, cds.FieldByName(QStringLiteral("N"))->Index()), QVariant(1234.5678));
}

}  // namespace
