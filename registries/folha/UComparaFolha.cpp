/*
 * Compares a month's payroll liquidations, read from the database, with the lines of an external
 * payroll file FP, and shows whether their totals agree. "Pesquisar" runs a grouped select into
 * cdsLIQ. "Processar" parses every file line with LeLinhaFP into the in-memory set cdsDados and
 * saves that set to a scratch file. Both then call comparaTotais, which sums each side in whole
 * ten-thousandths and colours the result label; "Limpar" closes both sets and resets the label.
 * "Copiar Arquivo" builds a destination in a month folder under the export path and hands it to
 * TfrmCopiaArquivo. The file picker and the copy window are std::function members, so they can be
 * replaced.
 */
#include "registries/folha/UComparaFolha.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "core/Espacos.h"
#include "components/TEvEditBtn.h"
#include "components/TPLUVDBGrid.h"
#include "core/BaseDados.h"
#include "core/Configuracao.h"
#include "core/KorviParam.h"
#include "core/UFundo.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/text/Cp1252.h"
#include "platform/text/LayoutFolha.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/EditLinha.h"
#include "registries/cadastro/CadastroGrade.h"
#include "registries/cadastro/CadastroTitulo.h"

namespace espaco = vorda::espaco;

using vorda::data::FieldType;

namespace {

const QString kNaoConferem = QStringLiteral("Valores não Conferem - Analise com Atenção para Localizar as Diferênças");
const QString kConferem = QStringLiteral("Os Valores Conferem");
const QString kSemMes = QStringLiteral("Selecione o Mês de Referência Antes de Continuar!");

// Rounds to the nearest ten-thousandth, so 12.34567 becomes 123457. Adding these integers keeps
// float error out of the totals: 0.1 and 0.2 give 1000 + 2000, which equals 0.3's 3000 exactly.
qint64 DezMilesimos(double valor) { return std::llround(valor * 10000.0); }

// A decimal number with "." before the decimals, in ten-thousandths.
std::optional<qint64> ValorFP(const QString &texto) {
  const QString t = texto.trimmed();
  bool ok = false;
  int digitos = 0;
  // Any character other than a digit, a point or a sign rejects the text before conversion, so
  // "1,50", "1e3" and "12 34" give nothing.
  for (QChar c : t) {
    if (c.isDigit()) ++digitos;
    else if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+')) return std::nullopt;
  }
  const double v = t.toDouble(&ok);
  // A failed conversion (for example "1.2.3" or "--5"), a text with no digit (such as "+" or ".")
  // and a non-finite result all give nothing.
  if (!ok || digitos == 0 || !std::isfinite(v)) return std::nullopt;
  return DezMilesimos(v);
}

// Rows alternate between two colours and the focused row stands out in orange;
// PreparaGradeCadastro is applied first and these colours are set after it.
void PintaGrade(vorda::comp::TPLUVDBGrid *grade) {
  PreparaGradeCadastro(grade, false);
  grade->setCorImpar(QColor(0xDA, 0xDA, 0xC5));
  grade->setCorPar(QColor(0xD2, 0xE6, 0xD2));
  grade->setCorFoco(QColor(0xFF, 0xB6, 0x6C));
}

}  // namespace

std::optional<LinhaFP> LeLinhaFP(const QString &linha) {
  const vorda::text::LinhaFolha itens = vorda::text::DivideLinhaFolha(linha);
  // A split failure or fewer than ten items rejects the whole line. Items 2 and 8 are read but not
  // kept.
  if (itens.falha != vorda::text::FalhaLinhaFolha::Nenhuma || itens.itens.size() < 10) return std::nullopt;
  const QStringList &i = itens.itens;
  LinhaFP l;
  l.arq = i[0];
  l.mun = i[1];
  l.orgao = i[3];
  l.unid = i[4];
  // Item 5 begins with the year and then the month, so "202403" becomes "03/2024".
  l.ref = i[5].mid(4, 2) + QLatin1Char('/') + i[5].left(4);
  l.tipo = i[6].left(2);
  // The emission date must read as exactly yyyyMMdd after trimming. "20240315" is 15 March 2024,
  // while "2024-03-15" is invalid and rejects the line.
  l.data = QDate::fromString(i[7].trimmed(), QStringLiteral("yyyyMMdd"));
  if (!l.data.isValid()) return std::nullopt;
  const std::optional<qint64> valor = ValorFP(i[9]);
  if (!valor) return std::nullopt;
  // The value is held in ten-thousandths, the same unit comparaTotais uses, so the comparison
  // never works with floats.
  l.valor = *valor;
  return l;
}

TfrmComparaFolha::TfrmComparaFolha(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmComparaFolha"));
  setWindowTitle(QStringLiteral("Comparando Liquidações da Folha de Pagamento"));
  resize(980, 640);

  cboMesSIM = new QComboBox(this);
  cboMesSIM->setObjectName(QStringLiteral("cboMesSIM"));
  cboMesSIM->setLineEdit(new EditLinha(cboMesSIM));
  cboMesSIM->addItems({QStringLiteral("01 - Janeiro"), QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
                       QStringLiteral("04 - Abril"), QStringLiteral("05 - Maio"), QStringLiteral("06 - Junho"),
                       QStringLiteral("07 - Julho"), QStringLiteral("08 - Agosto"), QStringLiteral("09 - Setembro"),
                       QStringLiteral("10 - Outubro"), QStringLiteral("11 - Novembro"),
                       QStringLiteral("12 - Dezembro")});
  // With no item selected and a prompt as the edit text, mes() sees " <" as the first two
  // characters and returns empty until a month is chosen or typed.
  cboMesSIM->setCurrentIndex(-1);
  cboMesSIM->setEditText(QStringLiteral(" <Escolha o Mês>"));
  cboMesSIM->setMinimumWidth(160);
  BitPesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
  BitHelp = new QPushButton(QStringLiteral("Ajuda"), this);
  BitLimpar = new QPushButton(QStringLiteral("Limpar"), this);
  BitFechar = new QPushButton(QStringLiteral("Fechar"), this);
  EditArq = new TEvEditBtn(this);
  EditArq->setObjectName(QStringLiteral("EditArq"));
  EditArq->OnBtnClick = [this](QObject *) { EditArqBtnClick(); };
  BitProcesso = new QPushButton(QStringLiteral("Processar"), this);
  BitCopia = new QPushButton(QStringLiteral("Copiar Arquivo"), this);
  BitPesquisar->setObjectName(QStringLiteral("BitPesquisar"));
  BitHelp->setObjectName(QStringLiteral("BitHelp"));
  BitLimpar->setObjectName(QStringLiteral("BitLimpar"));
  BitFechar->setObjectName(QStringLiteral("BitFechar"));
  BitProcesso->setObjectName(QStringLiteral("BitProcesso"));
  BitCopia->setObjectName(QStringLiteral("BitCopia"));

  // cdsLIQ reads through the shared connection and is read-only. cdsDados has no connection: its
  // rows come only from the processed file, using the field definitions below.
  cdsLIQ = new vorda::data::ClientDataSet(dm->Conexao, this);
  cdsLIQ->setObjectName(QStringLiteral("cdsLIQ"));
  cdsLIQ->setReadOnly(true);
  cdsDados = new vorda::data::ClientDataSet(this);
  cdsDados->setObjectName(QStringLiteral("cdsDados"));
  auto &defs = cdsDados->FieldDefs();
  // The five identifying fields are fixed-width text of ten characters.
  for (const char *nome : {"ARQ", "MUN", "ORGAO", "UNID", "REF"})
    defs.Add(QLatin1String(nome), FieldType::String, 10).fixedChar = true;
  // In the grid's column order: the date before the kind.
  defs.Add(QStringLiteral("DATA"), FieldType::Date);
  defs.Add(QStringLiteral("TIPO"), FieldType::String, 2).fixedChar = true;
  defs.Add(QStringLiteral("VALOR"), FieldType::Money);

  GridLiq = new vorda::comp::TPLUVDBGrid(this);
  GridLiq->setObjectName(QStringLiteral("GridLiq"));
  auto *mLiq = new vorda::data::DataSetModel(cdsLIQ, this);
  GridLiq->setModel(mLiq);
  mLiq->attach(GridLiq);
  PintaGrade(GridLiq);
  GridArq = new vorda::comp::TPLUVDBGrid(this);
  GridArq->setObjectName(QStringLiteral("GridArq"));
  auto *mArq = new vorda::data::DataSetModel(cdsDados, this);
  GridArq->setModel(mArq);
  mArq->attach(GridArq);
  PintaGrade(GridArq);

  pnlResultado = new QLabel(this);
  pnlResultado->setObjectName(QStringLiteral("pnlResultado"));
  pnlResultado->setAlignment(Qt::AlignCenter);
  pnlResultado->setMinimumHeight(34);
  pnlResultado->setAutoFillBackground(true);
  LabTotalLiq = new QLabel(this);
  LabTotalLiq->setObjectName(QStringLiteral("LabTotalLiq"));
  LabTotalArq = new QLabel(this);
  LabTotalArq->setObjectName(QStringLiteral("LabTotalArq"));
  for (QLabel *l : {LabTotalLiq, LabTotalArq}) l->setStyleSheet(QStringLiteral("font-weight: bold;"));

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, espaco::Margem);
  v->setSpacing(espaco::EntrePartes);
  v->addWidget(CriaPainelTitulo(QStringLiteral("Comparando Liquidações da Folha de Pagamento"), this));
  auto *corpo = new QVBoxLayout;
  corpo->setContentsMargins(espaco::Margem, 0, espaco::Margem, 0);
  auto *linha1 = new QHBoxLayout;
  linha1->addWidget(new QLabel(QStringLiteral("Mês de Referência:"), this));
  linha1->addWidget(cboMesSIM);
  linha1->addWidget(BitPesquisar);
  linha1->addStretch(1);
  linha1->addWidget(BitHelp);
  corpo->addLayout(linha1);
  corpo->addWidget(GridLiq, 1);
  auto *tLiq = new QHBoxLayout;
  tLiq->addStretch(1);
  tLiq->addWidget(new QLabel(QStringLiteral("Total das Liquidação para Folha:"), this));
  tLiq->addWidget(LabTotalLiq);
  corpo->addLayout(tLiq);
  corpo->addWidget(new QLabel(
      QStringLiteral("Selecione o Arquivo \"958\" \"FP\" \"CPF\" de Folha de Pagamento, para Comparação:"), this));
  auto *linha2 = new QHBoxLayout;
  linha2->setSpacing(espaco::Junto);
  linha2->addWidget(EditArq, 1);
  linha2->addSpacing(espaco::EntrePartes);
  linha2->addWidget(BitProcesso);
  linha2->addWidget(BitCopia);
  corpo->addLayout(linha2);
  corpo->addWidget(GridArq, 1);
  auto *tArq = new QHBoxLayout;
  tArq->addStretch(1);
  tArq->addWidget(new QLabel(QStringLiteral("Total do Arquivo da Folha:"), this));
  tArq->addWidget(LabTotalArq);
  corpo->addLayout(tArq);
  corpo->addWidget(pnlResultado);
  auto *botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(BitLimpar);
  botoes->addWidget(BitFechar);
  corpo->addLayout(botoes);
  v->addLayout(corpo, 1);
  // Tab goes as the window reads: the month and its list, the file and its
  // list, then the buttons at the foot.
  const QList<QWidget *> ordem{cboMesSIM,   BitPesquisar, BitHelp, GridLiq,   EditArq,
                               BitProcesso, BitCopia,     GridArq, BitLimpar, BitFechar};
  // Links each widget to the next one in the list, so Tab follows the list from the month box to
  // "Fechar".
  for (qsizetype i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);

  // The default picker starts at the current path and shows only FP*.CPF files in either case. An
  // empty result means the dialog was cancelled.
  EscolheArquivo = [this](const QString &atual) {
    return QFileDialog::getOpenFileName(this, QStringLiteral("Salvar em ...."), atual,
                                        QStringLiteral("Arquivos da Folha (FP*.CPF fp*.cpf)"));
  };
  // The copy window lives on the stack and is shown modally over the backdrop, so it is destroyed
  // when the user closes it.
  MostraCopia = [](const QString &origem, const QString &destino) {
    TfrmCopiaArquivo copia;
    copia.edOrigem->setText(origem);
    copia.edDestino->setText(destino);
    MostraModalComFundo(&copia);
  };
  connect(BitPesquisar, &QPushButton::clicked, this, &TfrmComparaFolha::BitPesquisarClick);
  connect(BitProcesso, &QPushButton::clicked, this, &TfrmComparaFolha::BitProcessoClick);
  connect(BitCopia, &QPushButton::clicked, this, &TfrmComparaFolha::BitCopiaClick);
  connect(BitLimpar, &QPushButton::clicked, this, &TfrmComparaFolha::BitLimparClick);
  connect(BitHelp, &QPushButton::clicked, this, &TfrmComparaFolha::BitHelpClick);
  connect(BitFechar, &QPushButton::clicked, this, &QDialog::reject);
  // Starts from the cleared state: both sets are closed, the totals read as zero and the result
  // label is blank with the button colour.
  BitLimparClick();
}

QString TfrmComparaFolha::ArquivoLista() {
  return RetornaCaminho(QStringLiteral("TD")) + QStringLiteral("KORVI_FOLHA.XML");
}

QString TfrmComparaFolha::mes() const {
  const QString mm = cboMesSIM->currentText().left(2);
  bool ok = false;
  const int n = mm.toInt(&ok);
  // Accepts only two characters that read as 1 to 12. "03 - Março" gives "03"; "00" and "13" give
  // empty.
  return ok && n >= 1 && n <= 12 && mm.size() == 2 ? mm : QString();
}

void TfrmComparaFolha::BitPesquisarClick() {
  const QString mm = mes();
  if (mm.isEmpty()) {
    MostraMensagem(kSemMes, mtWarning);
    cboMesSIM->setFocus();
    return;
  }
  // The exercise year is known once the database is open.
  if (!dm->Conexao.connected()) dm->Conexao.open();
  // AnoExercicio is read only after the connection is open, because the comment above says the
  // exercise year is known only then.
  const int ano = AnoExercicio.toInt(), m = mm.toInt();
  // January's first day holds the opening entries of the year.
  const QDate inicio(ano, m, m == 1 ? 2 : 1);
  // March 2024 gives 2024-03-01 to 2024-03-31. The parameter passed below is the day after,
  // 2024-04-01, because the select compares with "<", which still keeps times during the last day.
  const QDate fim(ano, m, DiasDoMes(m, ano));
  cdsLIQ->Close();
  // A liquidation is listed once, however many payroll types its category has.
  // The columns come in the grid's order.
  cdsLIQ->setCommandText(QStringLiteral(
      "SELECT D.CATEC, CAST(COALESCE(SUBSTRING(D.KORVI_TIPOFOLHA FROM 1 FOR 2), '00') AS VARCHAR(2)) AS TIPO, "
      "Z.CODIGO_ORG, Z.EMPRESA, D.DATAE, D.NEMPG, '000' AS NUMSUB, A.DATAE AS DTLIQ, "
      "EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, SUM(A.VADEM) AS VADEM "
      "FROM VIEWLIQ A "
      "INNER JOIN DESPES D ON D.PKEMP = A.PKEMP "
      "INNER JOIN DESDIS B ON B.FICHA = D.FICHA "
      "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA "
      "INNER JOIN DESFOR C ON C.CODIF = D.CODIF "
      "WHERE A.DATAE >= :DTINI AND A.DATAE < :DTFIM AND B.EXTRA = 'N' AND A.VADEM > 0 "
      "AND EXISTS (SELECT 1 FROM KORVI_FOLHA F WHERE F.CATEC = D.CATEC "
      "AND F.TIPO_FOLHA = CAST(COALESCE(SUBSTRING(D.KORVI_TIPOFOLHA FROM 1 FOR 2), '00') AS VARCHAR(2))) "
      "GROUP BY D.CATEC, Z.CODIGO_ORG, Z.EMPRESA, D.DATAE, D.NEMPG, A.DATAE, D.KORVI_TIPOFOLHA"));
  cdsLIQ->setParam(QStringLiteral("DTINI"), inicio);
  cdsLIQ->setParam(QStringLiteral("DTFIM"), fim.addDays(1));
  cdsLIQ->Open();
  // Each pair maps a column to its grid title. FindField skips any column the select did not
  // return.
  const char *titulos[][2] = {{"CODIGO_ORG", "ORGÃO"}, {"EMPRESA", "ENT."},  {"DATAE", "DATA"}, {"NEMPG", "EMPENHO"},
                              {"NUMSUB", "PARCELA"},   {"DTLIQ", "DT LIQ."}, {"VADEM", "VALOR"}};
  for (const auto &[campo, titulo] : titulos)
    if (auto *f = cdsLIQ->FindField(QLatin1String(campo))) f->setDisplayLabel(QString::fromUtf8(titulo));
  if (auto *f = cdsLIQ->FindField(QStringLiteral("VADEM"))) f->setDisplayFormat(QStringLiteral("###,##0.00"));
  GridLiq->resizeColumnsToContents();
  // Totals and the result are refreshed after every search, even when the month has no rows.
  comparaTotais();
}

void TfrmComparaFolha::BitProcessoClick() {
  QFile arquivo(EditArq->text().trimmed());
  // An empty path is refused before the open is tried. In both cases the message shows the path
  // and nothing changes.
  if (EditArq->text().trimmed().isEmpty() || !arquivo.open(QIODevice::ReadOnly)) {
    MostraMensagem(QStringLiteral("Arquivo da Folha não encontrado: ") + EditArq->text().trimmed(), mtWarning);
    return;
  }
  std::vector<LinhaFP> linhas;
  int numero = 0;
  // Every line is parsed before cdsDados is touched, so one bad line leaves the previous list,
  // grid and scratch file as they were.
  while (!arquivo.atEnd()) {
    QByteArray bytes = arquivo.readLine();
    ++numero;
    // Removes a trailing LF and then a CR, so both LF and CRLF files yield the bare line.
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    // The bytes are decoded as Windows-1252 before the fields are split.
    const std::optional<LinhaFP> l = LeLinhaFP(vorda::text::deCp1252(bytes));
    if (!l) {
      MostraMensagem(
          QStringLiteral("A linha ") + QString::number(numero) +
              QStringLiteral(" do Arquivo da Folha não está no leiaute do arquivo \"FP\". Nada foi processado."),
          mtWarning);
      return;
    }
    linhas.push_back(*l);
  }

  cdsDados->Close();
  // Recreates the set empty from the field definitions given in the constructor.
  cdsDados->CreateDataSet();
  for (const LinhaFP &l : linhas)
    cdsDados->AppendRecord(
        QList<QVariant>{l.arq, l.mun, l.orgao, l.unid, l.ref, l.data, l.tipo, double(l.valor) / 10000.0});
  cdsDados->MergeChangeLog();
  // The scratch list is replaced only once its new contents are written.
  const QString destino = ArquivoLista();
  QDir().mkpath(QFileInfo(destino).absolutePath());
  const QString temporario = destino + QStringLiteral(".tmp");
  // Removes any leftover temporary file first, so that the save starts from nothing.
  QFile::remove(temporario);
  cdsDados->SaveToFile(temporario);
  // The old list is removed before the rename because QFile::rename does not overwrite an existing
  // file.
  QFile::remove(destino);
  QFile::rename(temporario, destino);
  if (auto *f = cdsDados->FindField(QStringLiteral("VALOR"))) f->setDisplayFormat(QStringLiteral("###,##0.00"));
  const char *titulos[][2] = {
      {"ARQ", "ARQUIVO"}, {"MUN", "MUNICIPIO"}, {"ORGAO", "ÓRGÃO"}, {"UNID", "UNIDADE"}, {"REF", "REFÊRENCIA"}};
  for (const auto &[campo, titulo] : titulos)
    cdsDados->FieldByName(QLatin1String(campo))->setDisplayLabel(QString::fromUtf8(titulo));
  GridArq->resizeColumnsToContents();
  comparaTotais();
  MostraMensagem(QStringLiteral("Arquivo Processado Com Sucesso!"), mtInformation);
}

void TfrmComparaFolha::comparaTotais() {
  mostraTotais();
  QPalette p = pnlResultado->palette();
  // The comparison needs both sets open and holding rows. Otherwise the label is cleared and its
  // style sheet is removed, because the colour left by a previous result would otherwise override
  // the palette.
  const bool ambas = cdsLIQ->Active() && !cdsLIQ->IsEmpty() && cdsDados->Active() && !cdsDados->IsEmpty();
  if (!ambas) {
    pnlResultado->clear();
    p.setColor(QPalette::Window, palette().color(QPalette::Button));
    pnlResultado->setPalette(p);
    pnlResultado->setStyleSheet(QString());
    return;
  }
  qint64 liq = 0, arq = 0;
  // Each row is rounded to ten-thousandths before it is added, matching how the file values were
  // read, so equal amounts give equal integers.
  for (cdsLIQ->First(); !cdsLIQ->Eof(); cdsLIQ->Next())
    liq += DezMilesimos(cdsLIQ->FieldByName(QStringLiteral("VADEM"))->AsFloat());
  for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next())
    arq += DezMilesimos(cdsDados->FieldByName(QStringLiteral("VALOR"))->AsFloat());
  // Both cursors go back to the first row so the grids do not stay on the last row after the
  // loops.
  cdsLIQ->First();
  cdsDados->First();
  const bool conferem = liq == arq;
  pnlResultado->setText(conferem ? kConferem : kNaoConferem);
  // Blue with white text when the totals agree, red when they differ.
  pnlResultado->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; background: %1; }")
                                  .arg(conferem ? QStringLiteral("#0000FF") : QStringLiteral("#FF0000")));
}

void TfrmComparaFolha::mostraTotais() {
  const auto total = [](vorda::data::ClientDataSet *cds, const char *campo) {
    qint64 t = 0;
    // A closed set contributes zero, so a side that has not been loaded shows a zero total.
    if (cds->Active())
      for (cds->First(); !cds->Eof(); cds->Next()) t += DezMilesimos(cds->FieldByName(QLatin1String(campo))->AsFloat());
    if (cds->Active()) cds->First();
    // The integer total goes back to currency units for the mask, which uses points for thousands
    // and a comma for decimals.
    return FormataMascara(QStringLiteral("###.###.##0,00"), double(t) / 10000.0).trimmed();
  };
  LabTotalLiq->setText(total(cdsLIQ, "VADEM"));
  LabTotalArq->setText(total(cdsDados, "VALOR"));
}

void TfrmComparaFolha::BitLimparClick() {
  // Closing both sets and calling comparaTotais empties the grids, zeroes the totals and clears
  // the result.
  cdsLIQ->Close();
  cdsDados->Close();
  comparaTotais();
}

void TfrmComparaFolha::BitHelpClick() {
  vorda::ui::caixa(QStringLiteral("O botão \"Pesquisar\" mostra os dados que serão gerados no arquivo de liquidação "
                                  "(\"612\" \"LQ\" \"DCD\") referentes à folha de pagamento, conforme configurado no "
                                  "menu \"Relacionamento das Tabelas\", item \"Configuração dos Tipos de Folha de "
                                  "Pagamento para LIQUIDAÇÃO\"."),
                   QStringLiteral("Ajuda"), vorda::ui::Icone::Informacao, vorda::ui::Botao::Ok, this);
}

void TfrmComparaFolha::EditArqBtnClick() {
  // The picker starts from the path already typed. An empty answer (cancel) or a missing picker
  // keeps that path.
  const QString escolhido = EscolheArquivo ? EscolheArquivo(EditArq->text()) : QString();
  if (!escolhido.isEmpty()) EditArq->setText(escolhido);
}

void TfrmComparaFolha::BitCopiaClick() {
  const QString mm = mes();
  if (mm.isEmpty()) {
    MostraMensagem(kSemMes, mtWarning);
    cboMesSIM->setFocus();
    return;
  }
  const QString raiz = LeCaminhoExportacao().trimmed();
  // With export root "C:/Exp", month "03" and file "D:/x/FP1.CPF", the destination is
  // "C:/Exp/03/FP1.CPF". An empty root leaves a relative "03/FP1.CPF".
  const QString pasta = raiz.isEmpty() ? mm : QDir(raiz).filePath(mm);
  const QString destino = QDir(pasta).filePath(QFileInfo(EditArq->text().trimmed()).fileName());
  // Only the source path and the destination are passed; the copy window checks that the source
  // exists when its button is pressed.
  if (MostraCopia) MostraCopia(EditArq->text().trimmed(), destino);
}

// --- the copy window ---------------------------------------------------------

TfrmCopiaArquivo::TfrmCopiaArquivo(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCopiaArquivo"));
  setWindowTitle(QStringLiteral("Copiar Arquivo para Diretório de Exportação"));
  resize(560, 170);
  edOrigem = new EditLinha(this);
  edOrigem->setObjectName(QStringLiteral("edOrigem"));
  edDestino = new EditLinha(this);
  edDestino->setObjectName(QStringLiteral("edDestino"));
  BitCopiar = new QPushButton(QStringLiteral("Copiar Arquivo"), this);
  BitCopiar->setObjectName(QStringLiteral("BitCopiar"));
  BitFechar = new QPushButton(QStringLiteral("Fechar"), this);
  BitFechar->setObjectName(QStringLiteral("BitFechar"));
  // Labels sit in the first column and the two edits in the second. The buttons span both columns
  // on the third row.
  auto *g = new QGridLayout(this);
  g->addWidget(new QLabel(QStringLiteral("Origem:"), this), 0, 0);
  g->addWidget(edOrigem, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Destino:"), this), 1, 0);
  g->addWidget(edDestino, 1, 1);
  auto *botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(BitCopiar);
  botoes->addWidget(BitFechar);
  g->addLayout(botoes, 2, 0, 1, 2);
  connect(BitCopiar, &QPushButton::clicked, this, &TfrmCopiaArquivo::BitCopiarClick);
  connect(BitFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCopiaArquivo::BitCopiarClick() {
  const QString origem = edOrigem->text().trimmed(), destino = edDestino->text().trimmed();
  // The source must be an existing file, not a folder; otherwise nothing is created or removed.
  if (!QFileInfo(origem).isFile()) {
    MostraMensagem(QStringLiteral("Arquivo de Origem Não Encontrado!"), mtWarning);
    return;
  }
  // Creates the month folder and any missing parents before copying.
  QDir().mkpath(QFileInfo(destino).absolutePath());
  // Any existing file at the destination is removed first, because QFile::copy does not overwrite.
  QFile::remove(destino);
  if (!QFile::copy(origem, destino)) {
    MostraMensagem(QStringLiteral("Não foi possível copiar o arquivo para ") + destino + QLatin1Char('.'), mtError);
    return;
  }
  MostraMensagem(QStringLiteral("Arquivo Copiado Com Sucesso!"), mtInformation);
}
