/*
 * Loads one month's payroll files into the database, one file per table, as the layouts returned
 * by LayoutsFolha describe them. The dialog reads the exercise year into Mexer when the
 * application shows it and takes the folder from the edit when the import starts. BitImportarClick
 * checks the folder and the month, then calls importaArquivo for indexes 0 to 8 in order, which is
 * the order of the rows on screen. Each file runs in its own transaction and ends with one mark on
 * its row and one step of the bar. A missing file, or a month kept unticked, lets the run go on. A
 * refused line or a database error stops the run.
 */
#include "registries/folha/UImportaFolha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/Espacos.h"
#include "core/BaseDados.h"
#include "core/Configuracao.h"
#include "core/KorviParam.h"
#include "core/uAppException.h"
#include "core/funcoes.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/text/LayoutFolha.h"
#include "platform/text/LinhasDeTexto.h"
#include "platform/ui/Widgets.h"
#include "registries/UOpenDiretorio.h"

namespace espaco = vorda::espaco;

using vorda::text::LayoutFolha;

namespace {

// Row i of the window labels the file of LayoutsFolha()[i], because importaArquivo uses the same
// index for both.
const char *const kLegendas[9] = {
    "Agentes Públicos Municipais  (951)",
    "Desligamento de Agentes Públicos (952)",
    "Reingressos de Agentes Públicos (953)",
    "Itens Remuneratórios (954)",
    "Extinção de Itens Remuneratórios (955)",
    "Concessão de Itens Remuneratórios a Agentes Públicos (956)",
    "Suspensão de Itens Remuneratórios de Agentes Públicos (957)",
    "Folhas de Pagamento (958)",
    "Agentes Públicos da Folha (959)",
};

// A line of the file that cannot be stored: the import of that file fails,
// saying why.
struct LinhaRecusada {
  // The whole message shown to the user, with the line number and the file name already in it.
  QString motivo;
};

// Empty when the line can be stored. Quoting faults are tested before the field count, so a broken
// quote is reported as such and not as a wrong count. For example, a line split into 6 items
// against a layout of 5 gives "... tem 6 campos; o leiaute do arquivo tem 5."
QString MotivoDaRecusa(const vorda::text::LinhaFolha &linha, int campos, int numero, const QString &arquivo) {
  const QString onde = QStringLiteral("A linha %1 do arquivo %2").arg(numero).arg(arquivo);
  switch (linha.falha) {
    case vorda::text::FalhaLinhaFolha::AspasSemFechamento:
      return onde + QStringLiteral(" tem aspas que não se fecham.");
    case vorda::text::FalhaLinhaFolha::TextoAposAspas:
      return onde + QStringLiteral(" tem texto entre o fim das aspas de um campo e a vírgula seguinte.");
    case vorda::text::FalhaLinhaFolha::Nenhuma: break;
  }
  if (linha.itens.size() != campos)
    return onde + QStringLiteral(" tem %1 campos; o leiaute do arquivo tem %2.").arg(linha.itens.size()).arg(campos);
  return QString();
}

// The file `nome` in `pasta`, its name matched without regard to case;
// empty when there is none.
QString ArquivoNaPasta(const QString &pasta, const QString &nome) {
  // The exact name is tried first. Only when it is absent is the folder listed, and the first name
  // in that listing that differs only in case is taken.
  const QDir dir(pasta);
  const QString exato = dir.filePath(nome);
  if (QFileInfo(exato).isFile()) return exato;
  for (const QString &n : dir.entryList(QDir::Files))
    if (n.compare(nome, Qt::CaseInsensitive) == 0) return dir.filePath(n);
  return QString();
}

}  // namespace

TfrmImportaFolha::TfrmImportaFolha(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmImportaFolha"));
  setWindowTitle(QStringLiteral("Importação dos Arquivos de Folha"));
  resize(640, 520);

  EdCaminho = new TEdit(this);
  EdCaminho->setObjectName(QStringLiteral("EdCaminho"));
  EdCaminho->setToolTip(
      QStringLiteral("Informe a pasta raiz dos arquivos da folha de pagamento. Ex.: C:\\DUD\\FOLHA\\"));
  BtnAbrir = new QPushButton(QStringLiteral("..."), this);
  BtnAbrir->setObjectName(QStringLiteral("BtnAbrir"));
  BtnAbrir->setFixedWidth(32);
  Combomes = new QComboBox(this);
  Combomes->setObjectName(QStringLiteral("Combomes"));
  Combomes->addItems({QStringLiteral("01 - Janeiro"), QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
                      QStringLiteral("04 - Abril"), QStringLiteral("05 - Maio"), QStringLiteral("06 - Junho"),
                      QStringLiteral("07 - Julho"), QStringLiteral("08 - Agosto"), QStringLiteral("09 - Setembro"),
                      QStringLiteral("10 - Outubro"), QStringLiteral("11 - Novembro"),
                      QStringLiteral("12 - Dezembro")});
  // No month is chosen at first, so the import refuses to start until the user picks one.
  Combomes->setCurrentIndex(-1);
  CheckApaga = new QCheckBox(QStringLiteral("Excluir dados ja Importados do Periodo Selecionado?"), this);
  CheckApaga->setObjectName(QStringLiteral("CheckApaga"));
  // By default a month that is already imported is replaced; unticked, its file is skipped.
  CheckApaga->setChecked(true);
  BitImportar = new QPushButton(QStringLiteral("Importar Arquivos"), this);
  BitImportar->setObjectName(QStringLiteral("BitImportar"));
  BitSair = new QPushButton(QStringLiteral("&Voltar"), this);
  BitSair->setObjectName(QStringLiteral("BitSair"));
  Progresso = new QProgressBar(this);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  // There is one step per file, so the bar is full after the nine files.
  Progresso->setRange(0, 9);
  Progresso->setValue(0);

  auto *topo = new QGridLayout;
  topo->addWidget(new QLabel(QStringLiteral("Pasta dos Arquivos:"), this), 0, 0);
  auto *pasta = new QHBoxLayout;
  pasta->setSpacing(espaco::Junto);
  pasta->addWidget(EdCaminho, 1);
  pasta->addWidget(BtnAbrir);
  topo->addLayout(pasta, 0, 1);
  topo->addWidget(new QLabel(QStringLiteral("Mês de Referência:"), this), 1, 0);
  topo->addWidget(Combomes, 1, 1, Qt::AlignLeft);
  topo->addWidget(CheckApaga, 2, 1);

  auto *arquivos = new QGridLayout;
  arquivos->setHorizontalSpacing(espaco::EntreBlocos);
  for (int i = 0; i < 9; ++i) {
    auto *legenda =
        new QLabel(QString::fromUtf8(kLegendas[i]) + QStringLiteral(" ") + QString(60, QLatin1Char('.')), this);
    legenda->setMinimumWidth(420);
    V[i] = new QLabel(QStringLiteral("✔"), this);
    V[i]->setObjectName(QStringLiteral("V%1").arg(i + 1));
    V[i]->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    X[i] = new QLabel(QStringLiteral("✖"), this);
    X[i]->setObjectName(QStringLiteral("X%1").arg(i + 1));
    X[i]->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    LabX[i] = new QLabel(QStringLiteral("0 Registros"), this);
    LabX[i]->setObjectName(QStringLiteral("LabX%1").arg(i + 1));
    V[i]->setFixedWidth(16);
    X[i]->setFixedWidth(16);
    V[i]->hide();
    X[i]->hide();
    arquivos->addWidget(legenda, i, 0);
    // The success and failure marks share one place: a row shows one of them.
    arquivos->addWidget(V[i], i, 1, Qt::AlignCenter);
    arquivos->addWidget(X[i], i, 1, Qt::AlignCenter);
    arquivos->addWidget(LabX[i], i, 2);
  }

  // The marks' column keeps its width while they are hidden.
  arquivos->setColumnMinimumWidth(1, 16);

  auto *botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botoes->addWidget(BitImportar);
  botoes->addWidget(BitSair);

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(espaco::MargemLarga, espaco::MargemLarga, espaco::MargemLarga, espaco::MargemLarga);
  v->setSpacing(espaco::EntreBlocos);
  v->addLayout(topo);
  v->addLayout(arquivos);
  v->addWidget(Progresso);
  v->addLayout(botoes);

  connect(BtnAbrir, &QPushButton::clicked, this, &TfrmImportaFolha::BtnAbrirClick);
  connect(BitImportar, &QPushButton::clicked, this, &TfrmImportaFolha::BitImportarClick);
  connect(BitSair, &QPushButton::clicked, this, &TfrmImportaFolha::BitSairClick);
}

void TfrmImportaFolha::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Only a show made by the program reloads the year and the folder, so the user's edits
  // are not overwritten.
  if (!event->spontaneous()) FormShow();
}

void TfrmImportaFolha::FormShow() {
  Mexer = AnoDoProgramaIni();
  EdCaminho->setText(LeCaminhoFolha());
}

void TfrmImportaFolha::BtnAbrirClick() {
  const QString pasta = TfrmOpenDiretorio::Escolhe(EdCaminho->text());
  // A cancelled choice, or a folder that does not exist, leaves the edit as it was.
  if (!pasta.isEmpty() && QDir(pasta).exists()) EdCaminho->setText(pasta);
}

void TfrmImportaFolha::BitSairClick() { reject(); }

void TfrmImportaFolha::habilita(bool sim) {
  // The button that started the run goes grey and the toolkit hands its
  // focus on ("Voltar"); it has the focus back once the run is over.
  if (!sim) focoDaExecucao_ = focusWidget();
  // "Voltar" is not in this list, so it stays usable during a run.
  for (QWidget *w : std::initializer_list<QWidget *>{BitImportar, EdCaminho, BtnAbrir, Combomes}) w->setEnabled(sim);
  // The pointer becomes null if that widget is destroyed, and then no focus is restored.
  if (sim && focoDaExecucao_) focoDaExecucao_->setFocus(Qt::OtherFocusReason);
}

void TfrmImportaFolha::avanca() {
  Progresso->setValue(Progresso->value() + 1);
  // Lets the bar repaint between files. It also delivers any user input that is waiting, such as a
  // click on "Voltar".
  QCoreApplication::processEvents();
}

void TfrmImportaFolha::BitImportarClick() {
  const QString texto = EdCaminho->text().trimmed();
  if (texto.isEmpty() || !QFileInfo(texto).isDir()) {
    MostraMensagem(QStringLiteral("Diretório informado não existe ou não está acessível, confira antes de continuar."),
                   mtWarning);
    EdCaminho->setFocus();
    return;
  }
  // The folder is fixed here for the whole run, so edits made during the run do not change it.
  Caminho = texto;
  Progresso->setRange(0, 9);
  Progresso->setValue(0);
  for (QLabel *l : LabX) l->setText(QStringLiteral("0 Registros"));
  // The folder is saved before the month is checked, so it is kept even when the run stops for a
  // missing month.
  GravaCaminhoFolha(EdCaminho->text());
  if (Combomes->currentIndex() < 0) {
    MostraMensagem(QStringLiteral("Selecione o Mês de Referência Antes de Continuar!"), mtWarning);
    Combomes->setFocus();
    return;
  }
  // The month's number, for example "03" from "03 - Março".
  const QString mes = Combomes->currentText().left(2);
  habilita(false);
  // All marks are hidden first, so each row shows only this run's outcome.
  for (int i = 0; i < 9; ++i) {
    V[i]->hide();
    X[i]->hide();
  }
  for (int i = 0; i < 9; ++i) {
    // The run stops at the first file that fails; the files committed before it stay in the
    // database.
    if (!importaArquivo(i, mes)) {
      habilita(true);
      return;
    }
  }
  MostraMensagem(QStringLiteral("Fim da Importação do(s) Arquivo(s)!"), mtInformation);
  habilita(true);
}

bool TfrmImportaFolha::importaArquivo(int indice, const QString &mes) {
  const LayoutFolha &layout = vorda::text::LayoutsFolha()[indice];
  const QString tabela = QLatin1String(layout.tabela);
  // The year text followed by the month's two digits, for example the year followed by "03". It
  // names the file and is also the value searched and deleted in DTREFEDOCU.
  const QString referencia = Mexer + mes;
  const QString caminho = ArquivoNaPasta(Caminho, layout.nomeArquivo(referencia));
  QFile arquivo(caminho);
  // A file that is absent or cannot be opened is marked but is not an error: the run goes on to
  // the next file.
  if (caminho.isEmpty() || !arquivo.open(QIODevice::ReadOnly)) {
    X[indice]->show();
    avanca();
    return true;
  }

  int linhas = 0;
  try {
    vorda::db::Connection &conexao = dm->Conexao;
    // Every statement of this file uses this transaction. Leaving early, or by an exception, skips
    // the commit.
    vorda::db::Transaction transacao(conexao);
    {
      vorda::db::Statement existe(conexao, transacao,
                                  QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE DTREFEDOCU = ?").arg(tabela));
      existe.set(0, referencia);
      existe.execute();
      if (existe.next()) {
        // The cursor is closed before another statement runs on the same transaction.
        existe.closeCursor();
        if (!CheckApaga->isChecked()) {
          // The month is already there and stays: the file is skipped.
          X[indice]->show();
          avanca();
          // Only the SELECT has run at this point, so leaving without a commit changes nothing.
          return true;
        }
        vorda::db::Statement apaga(conexao, transacao,
                                   QStringLiteral("DELETE FROM %1 WHERE DTREFEDOCU = ?").arg(tabela));
        apaga.set(0, referencia);
        apaga.execute();
      }
    }

    // Table and column names come from the layouts' description.
    QStringList colunas, marcas;
    for (const auto &c : layout.campos) {
      colunas << QLatin1String(c.coluna);
      marcas << QStringLiteral("?");
    }
    // Prepared once and rebound for every line. For example, three fields give "INSERT INTO T (A,
    // B, C) VALUES (?, ?, ?)".
    vorda::db::Statement insere(
        conexao, transacao,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    const int campos = int(layout.campos.size());
    // Each line holds exactly the layout's fields: one more or one less
    // means the line was cut or glued to the next, and the file is refused
    // whole.
    const QStringList texto = vorda::text::LinhasDeTexto(arquivo.readAll());
    // n counts from 0, so the message gives n + 1 as the line's number.
    for (qsizetype n = 0; n < texto.size(); ++n) {
      const vorda::text::LinhaFolha linha = vorda::text::DivideLinhaFolha(texto[n]);
      const QString motivo = MotivoDaRecusa(linha, campos, int(n + 1), QFileInfo(caminho).fileName());
      // The first bad line ends the file. Rows already inserted are never committed.
      if (!motivo.isEmpty()) throw LinhaRecusada{motivo};
      // Each text is converted by ValorImportado according to its field's description in the
      // layout.
      for (int c = 0; c < campos; ++c) insere.set(c, vorda::text::ValorImportado(layout.campos[c], linha.itens[c]));
      insere.execute();
      ++linhas;
    }
    transacao.commit();
  } catch (const vorda::db::DbError &e) {
    X[indice]->show();
    TrataErroBanco(e.mensagem());
    MostraMensagem(QStringLiteral("Erro ao importar arquivo. ") + tabela, mtError);
    return false;
  } catch (const LinhaRecusada &recusa) {
    X[indice]->show();
    // The reason for the refusal is shown first, then the same message naming the table as for a
    // database error.
    MostraMensagem(recusa.motivo, mtError);
    MostraMensagem(QStringLiteral("Erro ao importar arquivo. ") + tabela, mtError);
    return false;
  }
  // The success mark and the row count appear only after the commit.
  V[indice]->show();
  LabX[indice]->setText(QString::number(linhas) + QStringLiteral(" Registros"));
  avanca();
  return true;
}
