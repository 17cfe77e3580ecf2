// The court's code lists: the fixed-column text read and written (exact
// bytes), the editor's import, export, search and save, and the
// extra-budget and funding-source link grids against a list.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "components/TPLUVDBGrid.h"
#include "core/Configuracao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/relacionamentos/ListaCodigos.h"
#include "registries/relacionamentos/UImportaXML.h"
#include "registries/relacionamentos/UPesquisaTCE.h"
#include "registries/relacionamentos/URelacionaExtra.h"
#include "registries/relacionamentos/URelacionaFonteRecurso.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using vorda::cad::ItemCodigo;
using vorda::test::BaseRegistro;
using vorda::test::mostra;
using vorda::test::QuandoModal;

namespace {

// Builds one line of the text layout. The code is padded or cut to 20 bytes, the description
// padded or cut to 250, and CR LF ends it, so every line is 272 bytes. For example, "999" becomes
// "999" followed by 17 spaces, then 250 description bytes.
QByteArray Linha(const QByteArray &codigo, const QByteArray &descricao) {
  return codigo.leftJustified(20, ' ', true) + descricao.leftJustified(250, ' ', true) + "\r\n";
}

}  // namespace

// One text covers the reader's cases: blanks before the code, a blank line, a line of only
// whitespace, a code with no description, a line past column 270, an LF-only end and a last line
// with no end. An empty input must give no items and no error.
TEST(TextoCodigos, LeAparaPulaLinhasVaziasECortaNaColuna270) {
  // After a 20-byte code column, 260 bytes reach column 280, so the reader must drop the last 10
  // and keep 250.
  const QByteArray longa = QByteArray("X").repeated(260);
  const QByteArray texto = QByteArray(
                               "  100000101         CONSIGNA\xC7\xD5"
                               "ES - INSS  \r\n") +
                           "\r\n" + "      \t  \r\n" + "218810199\r\n" + QByteArray("300").leftJustified(20) + longa +
                           "\n" + "400                 SEM FIM DE LINHA";
  // The first description loses its trailing blanks. The code-only line gives a null description,
  // and the long line keeps exactly 250 characters.
  const std::vector<ItemCodigo> esperado{{QStringLiteral("100000101"), QStringLiteral("CONSIGNAÇÕES - INSS")},
                                         {QStringLiteral("218810199"), QString()},
                                         {QStringLiteral("300"), QString(250, QLatin1Char('X'))},
                                         {QStringLiteral("400"), QStringLiteral("SEM FIM DE LINHA")}};
  EXPECT_EQ(vorda::cad::LeTextoCodigos(texto), esperado);
  EXPECT_TRUE(vorda::cad::LeTextoCodigos(QByteArray()).empty());
}

TEST(TextoCodigos, MarcaDeOrdemFinsDeLinhaETextoAlemDaColuna270) {
  struct Caso {
    const char *nome;
    QByteArray bytes;
    std::vector<ItemCodigo> itens;
  };
  const std::vector<ItemCodigo> dois{{QStringLiteral("100"), QStringLiteral("CONSIGNAÇÕES")},
                                     {QStringLiteral("200"), QStringLiteral("B")}};
  // Padding the code to 20 bytes makes the description start at byte 20, the 21st column.
  const QByteArray cem = QByteArray("100").leftJustified(20);
  const QByteArray duzentos = QByteArray("200").leftJustified(20);
  // Three inputs must all read to the same two items: a leading byte order mark with the
  // description in multi-byte form, lines ended by CR alone, and a first line whose only text lies
  // past column 270. That first line must be skipped like a blank one.
  const Caso casos[] = {
      {"UTF-8 com marca",
       "\xEF\xBB\xBF" + cem +
           "CONSIGNA\xC3\x87\xC3\x95"
           "ES\r\n" +
           duzentos + "B\r\n",
       dois},
      {"so CR",
       cem +
           "CONSIGNA\xC7\xD5"
           "ES\r" +
           duzentos + "B\r",
       dois},
      // Before, an empty entry, which the export wrote as a blank line.
      {"texto so alem da coluna 270",
       QByteArray(270, ' ') + "X\r\n" + cem +
           "CONSIGNA\xC7\xD5"
           "ES\r\n" +
           duzentos + "B",
       dois},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    const std::vector<ItemCodigo> itens = vorda::cad::LeTextoCodigos(c.bytes);
    EXPECT_EQ(itens, c.itens);
    // Reading back what EscreveTextoCodigos wrote must give the same items, so the reader and
    // writer agree on columns, code page and line ends.
    EXPECT_EQ(vorda::cad::LeTextoCodigos(vorda::cad::EscreveTextoCodigos(itens)), itens);
  }
  // A mark after a blank or on a later line: refused, as the export would
  // put it at the head of a line.
  const std::pair<QByteArray, const char *> marcas[] = {
      {" \xEF\xBB\xBF"
       "1  \xBF"
       "1",
       "A linha 1 do arquivo tem uma marca de ordem de bytes (\"ï»¿\") fora do início "
       "do arquivo."},
      {cem + "A\r\n\xFE\xFF\x00\xEC",
       "A linha 2 do arquivo tem uma marca de ordem de bytes (\"þÿ\") fora do início "
       "do arquivo."},
  };
  for (const auto &[bytes, mensagem] : marcas) {
    try {
      vorda::cad::LeTextoCodigos(bytes);
      ADD_FAILURE() << "read";
    } catch (const vorda::data::DataSetError &e) {
      EXPECT_EQ(e.mensagem(), QString::fromUtf8(mensagem));
    }
  }
  // Saved as Unicode with what the text layout cannot carry: refused.
  try {
    vorda::cad::LeTextoCodigos("\xEF\xBB\xBF" + cem + "A\r\n" + duzentos + "OHM \xCE\xA9\r\n");
    ADD_FAILURE() << "read";
  } catch (const vorda::data::DataSetError &e) {
    EXPECT_EQ(e.mensagem(),
              QStringLiteral("A linha 2 do arquivo contém o caractere \"Ω\", que a lista de códigos não aceita."));
  }
}

// The 24-digit code keeps its first 20 digits and the 300-character description its first 250. The
// accented letters are written as one byte each, matching the bytes the reader takes.
TEST(TextoCodigos, EscreveLinhasDe270BytesEmWindows1252ComCRLF) {
  const QByteArray escrito =
      vorda::cad::EscreveTextoCodigos({{QStringLiteral("100000101"), QStringLiteral("CONSIGNAÇÕES")},
                                       {QStringLiteral("123456789012345678901234"), QString(300, QLatin1Char('D'))}});
  EXPECT_EQ(escrito, Linha("100000101",
                           "CONSIGNA\xC7\xD5"
                           "ES") +
                         Linha("12345678901234567890", QByteArray(250, 'D')));
  // ArquivoDaLista turns a list name into its XML file name. GemeoTexto swaps the .XML extension
  // for .TXT and keeps the folder.
  EXPECT_EQ(vorda::cad::ArquivoDaLista(QStringLiteral("FONTE_RECURSO")), QStringLiteral("KORVI_FONTE_RECURSO.XML"));
  EXPECT_EQ(vorda::cad::GemeoTexto(QStringLiteral("/td/KORVI_EXTRA_ORC.XML")),
            QStringLiteral("/td/KORVI_EXTRA_ORC.TXT"));
}

namespace {

// Account 1 is linked to a listed code, 2 to a code missing from the list,
// 3 has none; account 4 has no revenue entry, so no grid lists it. The
// council shares account number 1 with the town hall.
const QStringList kLinhas{
    QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) VALUES (1, 1, '218810104', "
                   "'2.1881.0104', 'IRRF')"),
    QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) VALUES (1, 2, '218810108', '999', "
                   "'ISS RETIDO')"),
    QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) VALUES (1, 3, '218810199', NULL, "
                   "'CONSIGNAÇÕES')"),
    QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) VALUES (1, 4, '218810301', '888', "
                   "'SEM RECEITA')"),
    QStringLiteral(
        "INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) VALUES (2, 1, '218810401', NULL, 'CÂMARA')"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (101, 1, 'S', 1)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (102, 1, 'S', 2)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (103, 1, 'S', 3)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (104, 1, 'S', 4)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (105, 2, 'S', 1)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (201, 1, 'S', 1)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (202, 1, 'S', 2)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (203, 1, 'S', 3)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (205, 2, 'S', 1)"),
    QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO) VALUES ('001', '100', "
                   "'RECURSOS ORDINÁRIOS', 1)"),
    QStringLiteral(
        "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO) VALUES ('002', NULL, 'FUNDEB', 2)")};

// Seeds extra-budget accounts with their expense and revenue entries and two funding groups. It
// also fixes the TD folder and the XML path the editor is expected to use.
class ListaCodigos : public BaseRegistro {
 protected:
  ListaCodigos() : BaseRegistro(kLinhas) {
    td = RetornaCaminho(QStringLiteral("TD"));
    // The editor and gravaLista write into this folder, so it must exist before either runs.
    QDir().mkpath(td);
    xml = QDir(td).filePath(QStringLiteral("KORVI_EXTRA_ORC.XML"));
  }
  // Writes the extra-budget list with these entries.
  void gravaLista(const std::vector<ItemCodigo> &itens) {
    // Builds the list as the editor stores it: the fields from DefineCamposLista, one appended
    // record per item, then MergeChangeLog. This way the saved file holds plain rows with no
    // pending changes.
    vorda::data::ClientDataSet cds;
    vorda::cad::DefineCamposLista(cds);
    cds.CreateDataSet();
    for (const ItemCodigo &i : itens) cds.AppendRecord({i.codigo, i.descricao});
    cds.MergeChangeLog();
    cds.SaveToFile(xml);
  }
  // Returns the file's bytes, or an empty array when it can't be opened, so a missing file
  // compares as empty.
  static QByteArray conteudo(const QString &arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Sets the list name to EXTRA_ORC before showing the editor. The tests then expect its PathXML
  // to equal the fixture's xml.
  std::unique_ptr<TFrmPesquisaTCE> abreEditor() {
    auto e = std::make_unique<TFrmPesquisaTCE>();
    e->VarLISTA = QStringLiteral("EXTRA_ORC");
    mostra(e.get());
    return e;
  }
  // Joins the first two columns of each row as "code|description", in the data set's current row
  // order.
  static QStringList linhasDaLista(const vorda::data::ClientDataSet &cds) {
    QStringList r;
    for (int i = 0; i < cds.rowCount(); ++i)
      r << cds.rowValue(i, 0).toString() + QLatin1Char('|') + cds.rowValue(i, 1).toString();
    return r;
  }
  QString td, xml;
};

}  // namespace

// With no list file, opening the editor creates an empty one. Import then reads the text file
// after a Yes, skips the blank lines and holds the entries ordered by code. The text gives
// 200000101 first, yet the list shows 100000101 first.
TEST_F(ListaCodigos, EditorCriaAListaVaziaEImportaDoTexto) {
  auto editor = abreEditor();
  EXPECT_EQ(editor->PathXML, xml);
  ASSERT_TRUE(QFile::exists(xml)) << "created empty";
  EXPECT_EQ(editor->CdsDados->RecordCount(), 0);

  QFile txt(editor->PathTXT);
  ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
  txt.write(QByteArray("200000101           DEP\xD3SITOS DE TERCEIROS\r\n") + "\r\n" + "     \r\n" + "100000101\r\n");
  txt.close();
  // Queues Yes for the confirmation dialog, whose text and captions are checked below.
  dialogos.responde(vorda::ui::mrYes);
  QuandoModal<TFrmImportaXML>([](TFrmImportaXML *d) {
    EXPECT_EQ(d->CaminhoTXT->text(), d->PathTXT);
    d->BtnOk->click();
  });
  editor->BtnImportar->click();
  // Exactly two dialogs, in order: the confirmation, then the completion notice.
  ASSERT_EQ(dialogos.pedidos.size(), 2);
  EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("Deseja realmente importa os dados novamente deste XML?"));
  EXPECT_EQ(dialogos.pedidos[0].legendas, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não")}));
  EXPECT_EQ(dialogos.pedidos[1].texto, QStringLiteral("Importação Concluida!"));
  const QStringList esperado{QStringLiteral("100000101|"), QStringLiteral("200000101|DEPÓSITOS DE TERCEIROS")};
  EXPECT_EQ(linhasDaLista(*editor->CdsDados), esperado);
  // The file holds them too.
  vorda::data::ClientDataSet lido;
  lido.LoadFromFile(xml);
  lido.setIndexFieldNames(QStringLiteral("CODIGO"));
  EXPECT_EQ(linhasDaLista(lido), esperado);
}

// No TXT file exists in the folder. OK on the import dialog must warn and leave it open, and
// Voltar then leaves. Both the XML bytes and the editor's rows must stay as they were.
TEST_F(ListaCodigos, ImportacaoSemOTextoAvisaEDeixaAListaIntacta) {
  gravaLista({{QStringLiteral("100"), QStringLiteral("CAIXA D'AGUA")}});
  const QByteArray antes = conteudo(xml);
  auto editor = abreEditor();
  dialogos.responde(vorda::ui::mrYes);
  QuandoModal<TFrmImportaXML>([](TFrmImportaXML *d) {
    d->BtnOk->click();
    EXPECT_TRUE(d->isVisible()) << "stays open";
    d->BtnVoltar->click();
  });
  editor->BtnImportar->click();
  // The second dialog is the warning, since the first is the confirmation answered Yes.
  EXPECT_EQ(dialogos.textos().value(1),
            QStringLiteral("Arquivo TXT não foi encontrado na pasta Escolhida. Verifique!"));
  EXPECT_EQ(conteudo(xml), antes);
  EXPECT_EQ(linhasDaLista(*editor->CdsDados), QStringList{QStringLiteral("100|CAIXA D'AGUA")});
}

// The search text holds an apostrophe and differs in case from the stored description, yet must
// find only that row. Searching with the field cleared brings both rows back.
TEST_F(ListaCodigos, PesquisaPorDescricaoComApostrofo) {
  gravaLista(
      {{QStringLiteral("100"), QStringLiteral("CAIXA D'AGUA")}, {QStringLiteral("200"), QStringLiteral("BANCOS")}});
  auto editor = abreEditor();
  digita(editor->edDescricao, QStringLiteral("d'agua"));
  EXPECT_EQ(linhasDaLista(*editor->CdsDados), QStringList{QStringLiteral("100|CAIXA D'AGUA")});
  editor->edDescricao->clear();
  editor->BtnPesquisa->click();
  EXPECT_EQ(editor->CdsDados->rowCount(), 2);
}

// The list has one entry, and the accounts use more codes. Generating the TXT writes the list's
// entries, then each code in use but missing from the list, one line per distinct code and
// description pair.
TEST_F(ListaCodigos, GerarTXTJuntaOsCodigosUsadosQueFaltamNaLista) {
  gravaLista({{QStringLiteral("218810104"), QStringLiteral("IRRF RETIDO")}});
  // Code 999 used again with the same description, and with another one.
  for (const char *conta : {"5, '218810109', '999', 'ISS RETIDO'", "6, '218810110', '999', 'ISS DE TERCEIROS'"}) {
    // The first comma field of each tuple is the account number, which keys its expense and
    // revenue entries. For example, "5" gives entries 115 and 215.
    const QString extra = QString::fromLatin1(conta).section(QLatin1Char(','), 0, 0);
    outroUsuario(QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) VALUES (1, ") +
                 QString::fromLatin1(conta) + QLatin1Char(')'));
    outroUsuario(
        QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (11%1, 1, 'S', %1)").arg(extra));
    outroUsuario(
        QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (21%1, 1, 'S', %1)").arg(extra));
  }
  auto editor = abreEditor();
  // The button starts hidden; Ctrl+F10 on the editor shows it.
  EXPECT_FALSE(editor->BtnGerarTXT->isVisible());
  QTest::keyClick(editor.get(), Qt::Key_F10, Qt::ControlModifier);
  ASSERT_TRUE(editor->BtnGerarTXT->isVisible());
  editor->BtnGerarTXT->click();
  EXPECT_EQ(dialogos.textos(),
            QStringList{QStringLiteral("Arquivo TXT criado com Sucesso!\rGravado na Pasta: ") + editor->PathTXT});
  // "2.1881.0104" is not the list's "218810104" as text; 999 is missing, once
  // per description; the account without code and the one without revenue
  // entry give nothing.
  EXPECT_EQ(conteudo(editor->PathTXT), Linha("218810104", "IRRF RETIDO") + Linha("2.1881.0104", "IRRF") +
                                           Linha("999", "ISS RETIDO") + Linha("999", "ISS DE TERCEIROS"));
}

// A save into a folder that refuses writes must fail without harm. The old XML must stay byte for
// byte and loadable, and the save button stays enabled. Once the folder is restored, a second try
// must succeed.
TEST_F(ListaCodigos, GravacaoInterrompidaDeixaAListaAntigaLegivel) {
  gravaLista({{QStringLiteral("100"), QStringLiteral("ANTIGA")}});
  const QByteArray antes = conteudo(xml);
  auto editor = abreEditor();
  editor->BtnInserir->click();
  EXPECT_TRUE(editor->BtnSalvar->isEnabled());
  editor->CdsDados->FieldByName(QStringLiteral("CODIGO"))->setAsString(QStringLiteral("200"));
  editor->CdsDados->FieldByName(QStringLiteral("DESCRICAO"))->setAsString(QStringLiteral("NOVA"));

  // The folder can take no file: read-only, or immutable for root.
  const int pasta = ::open(QFile::encodeName(td).constData(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(pasta, 0);
  int flags = 0;
  // Root ignores permission bits, so for root the folder is locked through the file-system flags
  // instead of its mode.
  const bool raiz = ::geteuid() == 0;
  if (raiz) {
    // The test is skipped where the file system has no such flags. The flags variable keeps the
    // folder's original attributes so they can be put back.
    if (::ioctl(pasta, FS_IOC_GETFLAGS, &flags) != 0) GTEST_SKIP() << "no file attributes here";
    int imutavel = flags | FS_IMMUTABLE_FL;
    if (::ioctl(pasta, FS_IOC_SETFLAGS, &imutavel) != 0) GTEST_SKIP() << "cannot make the folder immutable";
  } else {
    QFile::setPermissions(td, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  }
  // Called directly to get whether the save wrote.
  const bool gravou = editor->BtnSalvarClick();
  // The folder is restored before any assertion, so a failing expectation cannot leave it locked.
  if (raiz) ::ioctl(pasta, FS_IOC_SETFLAGS, &flags);
  else QFile::setPermissions(td, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ::close(pasta);

  EXPECT_FALSE(gravou);
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Erro ao Gravar a Informação. Tente Novamente!")});
  EXPECT_TRUE(editor->BtnSalvar->isEnabled());
  // Unchanged bytes show the failed save neither truncated nor partly overwrote the list.
  EXPECT_EQ(conteudo(xml), antes);
  vorda::data::ClientDataSet lido;
  lido.LoadFromFile(xml);
  EXPECT_EQ(linhasDaLista(lido), QStringList{QStringLiteral("100|ANTIGA")});

  // Saved on the next try, and closing then writes nothing more.
  dialogos.pedidos.clear();
  EXPECT_TRUE(editor->BtnSalvarClick());
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Dados Gravados com Sucesso!")});
  lido.LoadFromFile(xml);
  lido.setIndexFieldNames(QStringLiteral("CODIGO"));
  EXPECT_EQ(linhasDaLista(lido), (QStringList{QStringLiteral("100|ANTIGA"), QStringLiteral("200|NOVA")}));
  const QByteArray depois = conteudo(xml);
  editor->close();
  // Closing after a good save must not write again, so the bytes stay identical.
  EXPECT_EQ(conteudo(xml), depois);
}

// Eight fixed bytes are put where the list belongs. The editor must show the unreadable-list
// message, disable Inserir, and leave the file untouched on close.
TEST_F(ListaCodigos, ListaEmFormatoBinarioERecusadaSemSobrescrever) {
  QFile f(xml);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray("\x96\x19\xE0\xBD\x01\x00\x00\x00", 8));
  f.close();
  auto editor = abreEditor();
  EXPECT_EQ(dialogos.textos(), QStringList{vorda::cad::MensagemListaIlegivel(xml)});
  EXPECT_FALSE(editor->BtnInserir->isEnabled());
  editor->close();
  EXPECT_EQ(conteudo(xml), QByteArray("\x96\x19\xE0\xBD\x01\x00\x00\x00", 8));
}

// The extra-budget grid is checked for title font, row order and code colours against the list. It
// then covers the description panel, the empty-code filter, picking with F2, saving, and a save
// refused after a row is removed.
TEST_F(ListaCodigos, GradeExtraPintaFiltraGravaERecusa) {
  gravaLista({{QStringLiteral("218810104"), QStringLiteral("IRRF RETIDO")},
              {QStringLiteral("218810199"), QStringLiteral("CONSIGNAÇÕES")}});
  auto janela = std::make_unique<TFrmRelacionaExtra>();
  mostra(janela.get());
  const auto contas = [&] {
    QStringList r;
    auto *m = janela->dsGrade;
    for (int i = 0; i < m->rowCount(); ++i)
      r << m->data(m->index(i, 0)).toString() + QLatin1Char('/') + m->data(m->index(i, 1)).toString();
    return r;
  };
  EXPECT_EQ(janela->Grade->TitleFont().family(), QStringLiteral("Verdana"));
  EXPECT_TRUE(janela->Grade->TitleFont().bold());
  EXPECT_EQ(janela->Grade->TitleFontColor(), QColor(128, 0, 0));
  // Ordered by the accounting code; account 4 has no revenue entry.
  EXPECT_EQ(contas(),
            (QStringList{QStringLiteral("1/1"), QStringLiteral("1/2"), QStringLiteral("1/3"), QStringLiteral("2/1")}));
  // Finds the column by field name, not by header title.
  const int codigo = janela->dsGrade->columnOf(QStringLiteral("BALCO_TCE"));
  EXPECT_EQ(janela->CorCelula(0, codigo, false), CorBGR(12966618)) << "listed once reduced to digits";
  EXPECT_EQ(janela->CorCelula(1, codigo, false), CorBGR(8454143)) << "missing from the list";
  EXPECT_EQ(janela->CorCelula(2, codigo, false), CorBGR(8421631)) << "empty";
  EXPECT_EQ(janela->CorCelula(1, 0, true), CorBGR(7124735));
  EXPECT_EQ(janela->CorCelula(2, 0, true), CorBGR(255));
  // The panel shows, after 17 spaces, the list's entry for row 0: "218810104" with its list
  // description, not the stored dotted code.
  EXPECT_EQ(janela->pnDescricao->text(), QString(17, QLatin1Char(' ')) + QStringLiteral("218810104  IRRF RETIDO"));

  // Account 2 has a code, though one missing from the list, so only the rows with no code at all
  // remain.
  janela->CheckVazios->setChecked(true);
  EXPECT_EQ(contas(), (QStringList{QStringLiteral("1/3"), QStringLiteral("2/1")}));

  // F2 on the first row without code picks the second entry of the list.
  janela->Grade->setFocus();
  // Row 0 of the filtered grid is account 1/3, which has no code.
  janela->Grade->setCurrentIndex(janela->dsGrade->index(0, codigo));
  QuandoModal<TFrmPesquisaTCE>([](TFrmPesquisaTCE *e) {
    EXPECT_EQ(e->PNome->text(), QStringLiteral("Relação de Conta Extra-Orçamentária do DUD"));
    EXPECT_EQ(e->LblStatus->text(), QStringLiteral("218810199 - CONSIGNAÇÕES"));
    e->Grade->setCurrentIndex(e->Grade->model()->index(1, 0));
    e->BtnSelecionar->click();
  });
  QTest::keyClick(janela->Grade, Qt::Key_F2);
  // The chosen code fills the cell and the panel follows it.
  EXPECT_EQ(janela->dsGrade->data(janela->dsGrade->index(0, codigo)).toString(), QStringLiteral("218810199"));
  EXPECT_EQ(janela->pnDescricao->text(), QString(17, QLatin1Char(' ')) + QStringLiteral("218810199  CONSIGNAÇÕES"));
  janela->BtnOk->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Informações Salvas Com Sucesso!")});
  // Only 1/3 gets the picked code. Account 1/1 keeps its dotted form, and the council's 2/1 stays
  // NULL.
  EXPECT_EQ(
      linhas(QStringLiteral("SELECT EMPRESA, EXTRA, BALCO_TCE FROM EXTRA WHERE EXTRA IN (1, 3) ORDER BY 1, 2")),
      (QStringList{QStringLiteral("1|1|2.1881.0104"), QStringLiteral("1|3|218810199"), QStringLiteral("2|1|NULL")}));
  // With 1/3 now coded, the filter keeps only the council's row.
  EXPECT_EQ(contas(), QStringList{QStringLiteral("2/1")}) << "reloaded with the filter";

  // The council's account goes away meanwhile: the save is refused and kept.
  dialogos.pedidos.clear();
  mostra(janela.get());
  janela->Grade->setFocus();
  // Row 0 is now 2/1. Typing "1" and Return posts the change, and the other user's delete makes
  // the save fail. The change then stays pending, with ChangeCount at 1, and the cell keeps "1".
  janela->Grade->setCurrentIndex(janela->dsGrade->index(0, codigo));
  QTest::keyClick(janela->Grade, Qt::Key_1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  outroUsuario(QStringLiteral("DELETE FROM EXTRA WHERE EMPRESA = 2"));
  janela->BtnOk->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Ocorreram erros! Operação cancelada!")});
  EXPECT_EQ(janela->Modulo()->Cds()->ChangeCount(), 1);
  EXPECT_EQ(janela->dsGrade->data(janela->dsGrade->index(0, codigo)).toString(), QStringLiteral("1"));
}

// In the funding groups only FONGRUPOTCE takes typing. The empty code on row 1 gets the empty
// colour, while row 0's code gets the plain colour because no list file is checked.
TEST_F(ListaCodigos, GradeDeFontesEditaSoOCodigoDoTCE) {
  auto janela = std::make_unique<TFrmRelacionaFonteRecurso>();
  mostra(janela.get());
  auto *m = janela->dsGrade;
  QStringList editaveis;
  for (int c = 0; c < m->columnCount(); ++c)
    if (m->flags(m->index(0, c)) & Qt::ItemIsEditable) editaveis << m->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(editaveis, QStringList{QStringLiteral("FONGRUPOTCE")});
  const int codigo = m->columnOf(QStringLiteral("FONGRUPOTCE"));
  EXPECT_EQ(janela->CorCelula(1, codigo, false), CorBGR(8421631));
  EXPECT_EQ(janela->CorCelula(0, codigo, false), CorBGR(12966618)) << "no list check";
  janela->Grade->setFocus();
  janela->Grade->setCurrentIndex(m->index(1, codigo));
  // Each key goes to the focused widget, so the first one opens the editor and the rest type into
  // it.
  for (const char ch : {'1', '0', '1'}) QTest::keyClick(QApplication::focusWidget(), ch);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  janela->BtnOk->click();
  // A good save shows one notice, titled Atenção, and stores 101 for group 002.
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Atenção"));
  EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("Alteração Salva Com Sucesso!"));
  EXPECT_EQ(linhas(QStringLiteral("SELECT FONGRUPO, FONGRUPOTCE FROM FONGRUPO ORDER BY 1")),
            (QStringList{QStringLiteral("001|100"), QStringLiteral("002|101")}));
}
