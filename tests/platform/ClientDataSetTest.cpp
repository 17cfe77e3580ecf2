// The client dataset in memory: cursor, states, errors, events, fields,
// order, filter and search, and opening from a select.
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using namespace vorda::data;
using vorda::test::DbFixture;

namespace {

// CODIGO integer, NOME text 10 (required), VALOR money of 2 decimals.
std::unique_ptr<ClientDataSet> cadastro(const QList<QList<QVariant>> &linhas = {}) {
  // Builds an in-memory dataset with no connection. MergeChangeLog turns the given rows into
  // originals so ChangeCount starts at 0, and First leaves the cursor on record 1.
  auto cds = std::make_unique<ClientDataSet>();
  cds->setObjectName(QStringLiteral("cdsTeste"));
  cds->FieldDefs().Add(QStringLiteral("CODIGO"), FieldType::Integer);
  cds->FieldDefs().Add(QStringLiteral("NOME"), FieldType::String, 10, true);
  cds->FieldDefs().Add(QStringLiteral("VALOR"), FieldType::Money, 2);
  cds->CreateDataSet();
  for (const auto &l : linhas) cds->AppendRecord(l);
  cds->MergeChangeLog();
  cds->First();
  return cds;
}

// Returns the DataSetError's text, or a marker when nothing is thrown, so a missing error fails
// the comparison; other exceptions pass through.
QString mensagemDe(const std::function<void()> &acao) {
  try {
    acao();
  } catch (const DataSetError &e) {
    return e.mensagem();
  }
  return QStringLiteral("(no error)");
}

QStringList nomes(ClientDataSet &cds) {
  QStringList out;
  // Walks from First to Eof, so the cursor ends past the last record and callers must position it
  // again.
  for (cds.First(); !cds.Eof(); cds.Next()) out << cds.FieldByName(QStringLiteral("NOME"))->AsString();
  return out;
}

}  // namespace

// Three records: the cursor starts at record 1 with Bof already true.
TEST(ClientDataSet, CursorWalksTheRecordsAndStopsAtBothEnds) {
  auto cds = cadastro({{1, "A"}, {2, "B"}, {3, "C"}});
  EXPECT_TRUE(cds->Bof());
  EXPECT_FALSE(cds->Eof());
  EXPECT_EQ(cds->RecNo(), 1);
  EXPECT_EQ(cds->RecordCount(), 3);
  cds->Next();
  cds->Next();
  EXPECT_EQ(cds->RecNo(), 3);
  EXPECT_FALSE(cds->Eof());
  cds->Next();
  EXPECT_TRUE(cds->Eof());
  EXPECT_EQ(cds->RecNo(), 3);  // Next at the last record stays there
  cds->First();
  cds->Prior();
  EXPECT_TRUE(cds->Bof());
  cds->setRecNo(2);
  // Field names match in any case.
  EXPECT_EQ(cds->FieldByName(QStringLiteral("nome"))->AsString(), QStringLiteral("B"));
  // From record 2 of 3, a move of 5 stops at the last record and returns the 1 step it made.
  EXPECT_EQ(cds->MoveBy(5), 1);

  // An empty dataset is at both Bof and Eof, and its fields read as null.
  auto vazio = cadastro();
  EXPECT_TRUE(vazio->Eof());
  EXPECT_TRUE(vazio->Bof());
  EXPECT_TRUE(vazio->IsEmpty());
  EXPECT_TRUE(vazio->FieldByName(QStringLiteral("NOME"))->IsNull());
}

// Each case runs an action and compares the error text; the datasets are built first so that each
// state has its own dataset.
TEST(ClientDataSet, ErrorsCarryTheTextsTheFailureReportingReads) {
  auto cds = cadastro({{1, "A"}});
  auto fechado = cadastro();
  fechado->Close();
  auto vazio = cadastro();
  vazio->IndexDefs().Add(QStringLiteral("idxCodigo"), QStringLiteral("CODIGO")).unique = true;
  auto unico = cadastro({{1, "A"}});
  // unico's pk index makes a second CODIGO 1 a key violation.
  unico->IndexDefs().Add(QStringLiteral("pk"), QStringLiteral("CODIGO")).unique = true;

  const struct {
    const char *caso;
    std::function<void()> acao;
    QString texto;
  } casos[] = {
      {"closed", [&] { fechado->First(); }, QStringLiteral("Cannot perform this operation on a closed dataset")},
      {"closed count", [&] { (void)fechado->RecordCount(); }, Texts::DataSetClosed()},
      {"browse", [&] { cds->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("x")); },
       QStringLiteral("Dataset not in edit or insert mode")},
      {"post in browse", [&] { cds->Post(); }, Texts::NotEditing()},
      {"empty delete", [&] { vazio->Delete(); }, QStringLiteral("Cannot perform this operation on an empty dataset")},
      {"no field", [&] { cds->FieldByName(QStringLiteral("XYZ")); }, QStringLiteral("cdsTeste: Field 'XYZ' not found")},
      {"required",
       [&] {
         // The appended record has CODIGO but no NOME, which the dataset declares required.
         cds->Append();
         cds->FieldByName(QStringLiteral("CODIGO"))->setAsInteger(9);
         cds->Post();
       },
       QStringLiteral("Field 'NOME' must have a value")},
      {"key",
       [&] {
         unico->Append();
         unico->FieldByName(QStringLiteral("CODIGO"))->setAsInteger(1);
         unico->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("B"));
         unico->Post();
       },
       QStringLiteral("Key violation")},
      {"float",
       [&] {
         // VALOR is Money, so text that is not a number is refused while the record is in edit.
         cds->Edit();
         cds->FieldByName(QStringLiteral("VALOR"))->setAsString(QStringLiteral("abc"));
       },
       QStringLiteral("'abc' is not a valid floating point value")},
      {"integer",
       [&] {
         cds->Edit();
         cds->FieldByName(QStringLiteral("CODIGO"))->setAsString(QStringLiteral("x1"));
       },
       QStringLiteral("'x1' is not a valid integer value")},
      {"no index", [&] { cds->FindKey({1}); }, Texts::NoIndexActive()},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(mensagemDe(c.acao), c.texto);
    // Both datasets are cancelled after every case, so an Append or Edit left open by one case
    // does not reach the next.
    cds->Cancel();
    unico->Cancel();
  }
  // The refused key insert was cancelled, leaving unico with its one record.
  EXPECT_EQ(unico->RecordCount(), 1);
}

TEST(ClientDataSet, EditInsertCancelAndDeleteKeepTheCursorAndTheLog) {
  auto cds = cadastro({{1, "A"}, {2, "B"}});
  cds->Last();
  cds->Insert();  // before the current record
  EXPECT_EQ(cds->State(), DataSetState::Insert);
  // An unposted insert has no record number, and RecordCount leaves it out until Post.
  EXPECT_EQ(cds->RecNo(), -1);
  EXPECT_EQ(cds->RecordCount(), 2);
  cds->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Nome longo demais"));
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Nome longo"));  // cut to 10
  // Money with 2 decimals rounds 2.675 to 2.68.
  cds->FieldByName(QStringLiteral("VALOR"))->setAsFloat(2.675);
  EXPECT_DOUBLE_EQ(cds->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 2.68);
  cds->Post();
  // The insert was posted before B, the record the cursor was on.
  EXPECT_EQ(nomes(*cds), (QStringList{"A", "Nome longo", "B"}));
  EXPECT_EQ(cds->ChangeCount(), 1);

  cds->First();
  cds->Edit();
  cds->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Z"));
  // OldValue keeps the value the record had before Edit.
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->OldValue(), QVariant(QStringLiteral("A")));
  cds->Cancel();
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("A"));

  // Moving while editing posts a change; an edit that changed nothing is dropped.
  cds->Edit();
  cds->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("A2"));
  // Next posts the pending A2 and leaves the dataset in Browse.
  cds->Next();
  EXPECT_EQ(cds->State(), DataSetState::Browse);
  // The appended record with nothing set is dropped when Next leaves it, so the count stays 3.
  cds->Append();
  cds->Next();
  EXPECT_EQ(cds->RecordCount(), 3);

  cds->First();
  // This deletes A, which holds the posted A2 edit, and turns that change into a delete.
  cds->Delete();
  EXPECT_EQ(cds->ChangeCount(), 2);  // the insert and the change that became a delete
  cds->First();
  ASSERT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Nome longo"));
  cds->Delete();  // the unsaved insert: gone without a trace
  EXPECT_EQ(cds->ChangeCount(), 1);
  // CancelUpdates undoes that delete together with its A2 edit, bringing back the merged
  // originals.
  cds->CancelUpdates();
  EXPECT_EQ(nomes(*cds), (QStringList{"A", "B"}));
  EXPECT_EQ(cds->ChangeCount(), 0);
  EXPECT_EQ(cds->RecordStatus(), UpdateStatus::Unmodified);
}

TEST(ClientDataSet, EventsRunInOrderAndAbortOrRetryWhereAsked) {
  auto cds = cadastro({{1, "A"}});
  QStringList ordem;
  // OnNewRecord runs after Append's AfterScroll and can fill default values.
  cds->OnNewRecord = [&](DataSet &d) {
    ordem << "new";
    d.FieldByName(QStringLiteral("CODIGO"))->setAsInteger(0);
  };
  cds->BeforePost = [&](DataSet &) { ordem << "before"; };
  cds->AfterPost = [&](DataSet &) { ordem << "after"; };
  cds->AfterScroll = [&](DataSet &) { ordem << "scroll"; };
  cds->FieldByName(QStringLiteral("NOME"))->OnChange = [&](Field &f) { ordem << "change:" + f.AsString(); };
  int tentativas = 0;
  // The first error sets NOME and asks for Retry, which posts again; the second error asks for
  // Abort.
  cds->OnPostError = [&](DataSet &d, const std::exception &e) {
    ordem << QStringLiteral("error:%1").arg(QString::fromUtf8(e.what()));
    if (++tentativas == 1) {
      d.FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("X"));
      return ErrorAction::Retry;
    }
    return ErrorAction::Abort;
  };
  cds->Append();
  cds->Post();
  // The sequence shows the retry: the required-field error, the OnChange from the handler's fix,
  // then AfterPost once.
  EXPECT_EQ(ordem,
            (QStringList{"scroll", "new", "before", "error:Field 'NOME' must have a value", "change:X", "after"}));
  EXPECT_EQ(cds->FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 0);

  cds->Edit();
  cds->FieldByName(QStringLiteral("NOME"))->Clear();
  // Aborting throws Abort out of Post and leaves the record in Edit, so it must be cancelled.
  EXPECT_THROW(cds->Post(), Abort);
  EXPECT_EQ(cds->State(), DataSetState::Edit);
  cds->Cancel();

  cds->BeforeInsert = [](DataSet &) { throw Abort(); };  // a grid that refuses new rows
  // BeforeInsert throwing Abort stops Append before any record is added: the state is Browse, with
  // still only the two posted records.
  EXPECT_THROW(cds->Append(), Abort);
  EXPECT_EQ(cds->State(), DataSetState::Browse);
  EXPECT_EQ(cds->RecordCount(), 2);
}

TEST(ClientDataSet, IndexesOrderTheRecordsAndFollowEveryPost) {
  // Natural order is C, B, A, D; D's VALOR is null.
  auto cds = cadastro({{3, "C", 1.0}, {1, "B", 2.0}, {2, "A", 2.0}, {4, "D"}});
  // The index field list tolerates a blank after the semicolon. VALOR then NOME gives D (null), C
  // (1.0), then A and B (both 2.0, ordered by name).
  cds->setIndexFieldNames(QStringLiteral("VALOR; NOME"));
  EXPECT_EQ(nomes(*cds), (QStringList{"D", "C", "A", "B"}));  // NULL first
  IndexDef &desc = cds->IndexDefs().Add(QStringLiteral("idxDesc"), QStringLiteral("VALOR;NOME"));
  // NOME descending swaps A and B within VALOR 2.0.
  desc.descFields = QStringLiteral("NOME");
  cds->setIndexName(QStringLiteral("idxDesc"));
  EXPECT_TRUE(cds->IndexFieldNames().isEmpty());
  EXPECT_EQ(nomes(*cds), (QStringList{"D", "C", "B", "A"}));

  // FindKey searches the active index's fields, here VALOR and NOME.
  ASSERT_TRUE(cds->FindKey({2.0, QStringLiteral("B")}));
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("B"));
  // A failed search leaves the cursor where it was.
  EXPECT_FALSE(cds->FindKey({5.0}));
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("B"));

  // With VALOR cleared, B sorts among the nulls; NOME descending puts D before B, so B becomes
  // record 2.
  cds->Edit();
  cds->FieldByName(QStringLiteral("VALOR"))->Clear();
  cds->Post();  // moves to its new place and stays current
  EXPECT_EQ(cds->RecNo(), 2);
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("B"));
  EXPECT_THROW(cds->setIndexName(QStringLiteral("nao")), DataSetError);
  EXPECT_EQ(cds->IndexName(), QStringLiteral("idxDesc"));

  // An empty field list drops the named index too, returning to insertion order.
  cds->setIndexFieldNames(QString());
  EXPECT_EQ(nomes(*cds), (QStringList{"C", "B", "A", "D"}));  // natural order again
}

TEST(ClientDataSet, FilterAndLocate) {
  auto cds = cadastro({{1, "Maria"}, {2, "mario"}, {3, "Jose"}});
  // Partial and case-insensitive, MAR matches Maria at record 1 first.
  EXPECT_TRUE(cds->Locate(QStringLiteral("NOME"), QStringLiteral("MAR"),
                          LocateOption::CaseInsensitive | LocateOption::PartialKey));
  EXPECT_EQ(cds->RecNo(), 1);
  // Several field names are separated by semicolons and take their values in the same order.
  EXPECT_TRUE(cds->Locate(QStringLiteral("CODIGO;NOME"), {2, QStringLiteral("mario")}));
  EXPECT_EQ(cds->RecNo(), 2);
  // Without options the match is exact and case-sensitive, so MARIO finds nothing.
  EXPECT_FALSE(cds->Locate(QStringLiteral("NOME"), QStringLiteral("MARIO")));
  // A null value matches the first record whose VALOR is null, and VALOR is null in every record
  // here.
  EXPECT_TRUE(cds->Locate(QStringLiteral("VALOR"), QVariant()));

  // The filter tests each record through RecordRef; names containing ar in any case pass, here
  // Maria and mario.
  cds->setFilter([](const RecordRef &r) {
    return r.asString(QStringLiteral("NOME")).contains(QLatin1String("ar"), Qt::CaseInsensitive);
  });
  EXPECT_EQ(cds->RecordCount(), 3);  // not filtered until switched on
  cds->setFiltered(true);
  EXPECT_EQ(nomes(*cds), (QStringList{"Maria", "mario"}));
  // The last record of the filtered view is mario.
  cds->Last();
  cds->Edit();
  cds->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Pedro"));
  cds->Post();  // no longer passes: leaves the view
  EXPECT_EQ(cds->RecordCount(), 1);
  cds->setFiltered(false);
  EXPECT_EQ(cds->RecordCount(), 3);
  // With the filter off, Sum covers every record: 1 + 2 + 3.
  EXPECT_DOUBLE_EQ(cds->Sum(QStringLiteral("CODIGO")), 6.0);
}

TEST(ClientDataSet, FieldTextsAndConversions) {
  ClientDataSet cds;
  cds.FieldDefs().Add(QStringLiteral("D"), FieldType::Date);
  cds.FieldDefs().Add(QStringLiteral("DT"), FieldType::DateTime);
  cds.FieldDefs().Add(QStringLiteral("T"), FieldType::Time);
  cds.FieldDefs().Add(QStringLiteral("F"), FieldType::Float);
  cds.FieldDefs().Add(QStringLiteral("B"), FieldType::Boolean);
  cds.FieldDefs().Add(QStringLiteral("M"), FieldType::Money);
  cds.CreateDataSet();
  cds.Append();
  Field *d = cds.FieldByName(QStringLiteral("D"));
  // Dates are read as day/month/year, so 29/02/2024 is the leap day.
  d->setAsString(QStringLiteral("29/02/2024"));
  EXPECT_EQ(d->AsDate(), QDate(2024, 2, 29));
  EXPECT_EQ(mensagemDe([&] { d->setAsString(QStringLiteral("31/02/2024")); }),
            QStringLiteral("'31/02/2024' is not a valid date"));
  // Blank text clears the field.
  d->setAsString(QStringLiteral("  "));
  EXPECT_TRUE(d->IsNull());
  Field *dt = cds.FieldByName(QStringLiteral("DT"));
  dt->setAsDateTime(QDateTime(QDate(2022, 3, 1), QTime(8, 5)));
  // The text carries seconds although none were set.
  EXPECT_EQ(dt->AsString(), QStringLiteral("01/03/2022 08:05:00"));
  EXPECT_EQ(dt->AsDate(), QDate(2022, 3, 1));
  EXPECT_EQ(dt->AsTime(), QTime(8, 5));
  Field *t = cds.FieldByName(QStringLiteral("T"));
  EXPECT_FALSE(t->AsTime().isValid());
  t->setValue(QTime(14, 30));
  EXPECT_EQ(t->AsTime(), QTime(14, 30));
  // A time-only value read as a date gives 1899-12-30.
  EXPECT_EQ(t->AsDate(), QDate(1899, 12, 30));
  dt->setAsDate(QDate(2022, 3, 1));
  // Set from a date alone, the text drops the time.
  EXPECT_EQ(dt->AsString(), QStringLiteral("01/03/2022"));
  // In the display format, mm is the month and nn the minutes.
  dt->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
  EXPECT_EQ(dt->DisplayText(), QStringLiteral("01/03/2022 00:00"));
  cds.FieldByName(QStringLiteral("F"))->setAsString(QStringLiteral("1.5"));
  EXPECT_DOUBLE_EQ(cds.FieldByName(QStringLiteral("F"))->AsFloat(), 1.5);
  cds.FieldByName(QStringLiteral("B"))->setAsString(QStringLiteral("true"));
  EXPECT_TRUE(cds.FieldByName(QStringLiteral("B"))->AsBoolean());
  Field *m = cds.FieldByName(QStringLiteral("M"));
  m->setAsFloat(1500.123456);  // a currency keeps four decimals
  // 1500.123456 rounds up at the fourth decimal to 1500.1235.
  EXPECT_DOUBLE_EQ(m->AsCurrency(), 1500.1235);
  // The part before the semicolon formats positive values and the part after it negative ones;
  // 1500.1235 shows with a dot for thousands and a comma for decimals.
  m->setDisplayFormat(QStringLiteral("#,0.00;-#,0.00"));
  EXPECT_EQ(m->DisplayText(), QStringLiteral("1.500,12"));  // Brazilian whatever the machine's locale
}

TEST(ClientDataSetOpen, FieldsComeFromTheResultAndReadingHoldsNoTransaction) {
  DbFixture db({QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30) NOT NULL, "
                               "C CHAR(3), N NUMERIC(15,2), D DATE, H TIME, TS TIMESTAMP, M BLOB SUB_TYPE 1, "
                               "B BLOB, F DOUBLE PRECISION, G BIGINT, OK BOOLEAN)"),
                QStringLiteral("INSERT INTO T VALUES (1, 'Ana', 'ab', 1.25, '2022-01-31', '08:00', "
                               "'2022-01-31 08:00', 'memo', NULL, 0.5, 9000000000, TRUE)"),
                QStringLiteral("INSERT INTO T (ID, NOME) VALUES (2, 'Bia')")});
  ClientDataSet cds(db.connection());
  // The parameter name matches regardless of case: :MINIMO takes the value set as minimo.
  cds.setCommandText(QStringLiteral("select * from t where id >= :MINIMO order by id"));
  cds.setParam(QStringLiteral("minimo"), 1);
  cds.Open();
  ASSERT_EQ(cds.RecordCount(), 2);
  const struct {
    const char *campo;
    FieldType tipo;
    int tamanho;
    bool obrigatorio;
  } esperados[] = {{"id", FieldType::Integer, 0, true},   {"NOME", FieldType::String, 30, true},
                   {"C", FieldType::String, 3, false},    {"N", FieldType::Money, 2, false},
                   {"D", FieldType::Date, 0, false},      {"H", FieldType::Time, 0, false},
                   {"TS", FieldType::DateTime, 0, false}, {"M", FieldType::Memo, 0, false},
                   {"B", FieldType::Blob, 0, false},      {"F", FieldType::Float, 0, false},
                   {"G", FieldType::LargeInt, 0, false},  {"OK", FieldType::Boolean, 0, false}};
  // Each column's type maps to a field type: NUMERIC(15,2) becomes Money with size 2, CHAR(3) a
  // String of 3 and BIGINT a LargeInt, and NOT NULL makes the field required.
  for (const auto &e : esperados) {
    SCOPED_TRACE(e.campo);
    const Field *f = cds.FieldByName(QLatin1String(e.campo));
    EXPECT_EQ(f->DataType(), e.tipo);
    EXPECT_EQ(f->Size(), e.tamanho);
    EXPECT_EQ(f->Required(), e.obrigatorio);
  }
  // CHAR keeps its padding: 'ab' reads back as 'ab '.
  EXPECT_EQ(cds.FieldByName(QStringLiteral("C"))->AsString(), QStringLiteral("ab "));
  EXPECT_EQ(cds.FieldByName(QStringLiteral("M"))->AsString(), QStringLiteral("memo"));
  EXPECT_EQ(cds.FieldByName(QStringLiteral("G"))->AsLargeInt(), 9000000000LL);

  vorda::db::Connection outra;
  outra.params() = db.params();
  // A second connection counts, through the monitoring tables, the open transactions of the other
  // user attachments, the dataset's connection among them.
  vorda::db::Transaction tr(outra, vorda::db::Transaction::Mode::ReadOnly);
  vorda::db::Statement s(outra, tr,
                         QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS T JOIN MON$ATTACHMENTS A "
                                        "ON A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID "
                                        "WHERE A.MON$SYSTEM_FLAG = 0 AND A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
  s.execute();
  ASSERT_TRUE(s.next());
  EXPECT_EQ(s.getInt(0), 0);  // the dataset that only reads keeps no transaction open
}

TEST(ClientDataSetOpen, PersistentFieldsMustFindTheirColumns) {
  DbFixture db({QStringLiteral("CREATE TABLE T (ID INTEGER, NOME VARCHAR(30))"),
                QStringLiteral("INSERT INTO T VALUES (1, 'Ana')")});
  ClientDataSet cds(db.connection());
  cds.setObjectName(QStringLiteral("cdsT"));
  cds.setCommandText(QStringLiteral("SELECT * FROM T"));
  FieldDef nome{QStringLiteral("nome"), FieldType::String, 2};
  // Declared in lower case, nome still matches NOME; CIDADE is absent from the result.
  cds.AddField(nome);
  FieldDef falta{QStringLiteral("CIDADE"), FieldType::String, 10};
  cds.AddField(falta);
  // Open fails on the missing column with a message prefixed by the dataset's name, and the
  // dataset stays closed.
  EXPECT_EQ(mensagemDe([&] { cds.Open(); }), QStringLiteral("cdsT: Field 'CIDADE' not found"));
  EXPECT_FALSE(cds.Active());

  ClientDataSet tipo(db.connection());
  tipo.setObjectName(QStringLiteral("cdsTipo"));
  tipo.setCommandText(QStringLiteral("SELECT * FROM T"));
  // NOME exists but as text, so an Integer field for it is refused.
  tipo.AddField({QStringLiteral("NOME"), FieldType::Integer});
  EXPECT_EQ(mensagemDe([&] { tipo.Open(); }), QStringLiteral("cdsTipo: Field 'NOME' is not of the expected type"));

  ClientDataSet certo(db.connection());
  certo.setCommandText(QStringLiteral("SELECT * FROM T"));
  certo.AddField(nome);
  certo.Open();
  // Only the persistent field is created, though SELECT * also returns ID.
  EXPECT_EQ(certo.FieldCount(), 1);
  // A column wider than the persistent field: the value comes in whole.
  EXPECT_EQ(certo.Fields(0)->AsString(), QStringLiteral("Ana"));
  // Width follows the column, 30, not the field's size of 2.
  EXPECT_EQ(certo.Fields(0)->Width(), 30);
  certo.Close();
  EXPECT_EQ(certo.FieldCount(), 1);  // persistent fields outlive Close
}
