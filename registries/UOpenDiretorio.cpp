/*
 * Runs a modal folder picker. A QFileSystemModel limited to folders and drives feeds a one-column
 * tree. Each change of the tree's current node writes that folder's native path, with a trailing
 * separator, into the status bar label. That label is the state the buttons share: CaminhoAtual
 * reads it, and Selecionar, Nova Pasta and Deletar Pasta act on its text rather than on the tree's
 * index. Selecionar stores a valid folder in DiretorioSelecionado and accepts; Sair clears it and
 * rejects. Escolhe runs the whole cycle on a stack window and returns DiretorioSelecionado.
 */
#include "registries/UOpenDiretorio.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/Espacos.h"
#include "core/UFundo.h"
#include "core/funcoes.h"
#include "platform/ui/EditLinha.h"

namespace espaco = vorda::espaco;

namespace {
const QString kInvalido = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");
}

TfrmOpenDiretorio::TfrmOpenDiretorio(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOpenDiretorio"));
  setWindowTitle(QStringLiteral("Selecione o Diretório"));
  resize(460, 480);
  // Cancel, or closing the box, gives nullopt. An accepted empty edit comes back as an empty
  // string, not as nullopt.
  PerguntaTexto = [this](const QString &titulo, const QString &prompt,
                         const QString &padrao) -> std::optional<QString> {
    // An input box whose edit is the program's, so the name holds no line break.
    QDialog caixa(this);
    caixa.setWindowTitle(titulo);
    auto *texto = new EditLinha(padrao, &caixa);
    texto->selectAll();
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &caixa);
    connect(botoes, &QDialogButtonBox::accepted, &caixa, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &caixa, &QDialog::reject);
    auto *v = new QVBoxLayout(&caixa);
    v->addWidget(new QLabel(prompt, &caixa));
    v->addWidget(texto);
    v->addWidget(botoes);
    // The box and its children live on the stack, so the text is read before the lambda returns
    // and they are destroyed.
    if (caixa.exec() != QDialog::Accepted) return std::nullopt;
    return texto->text();
  };

  Pastas = new QFileSystemModel(this);
  // NoDotAndDotDot keeps "." and ".." out of the tree. No plain files are listed, only folders and
  // drives.
  Pastas->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
  Pastas->setRootPath(QDir::rootPath());
  Arvore = new QTreeView(this);
  Arvore->setObjectName(QStringLiteral("Arvore"));
  Arvore->setModel(Pastas);
  // QFileSystemModel also has size, type and date columns; hiding every column after the first
  // leaves only the names.
  for (int c = 1; c < Pastas->columnCount(); ++c) Arvore->hideColumn(c);
  Arvore->header()->hide();
  connect(Arvore->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &atual) { mostraCaminho(Pastas->filePath(atual)); });

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  lblCaminho = new QLabel(StatusBar1);
  lblCaminho->setObjectName(QStringLiteral("lblCaminho"));
  StatusBar1->addWidget(lblCaminho, 1);

  btnNovaPasta = new QPushButton(QStringLiteral("Nova Pasta"), this);
  btnDeletar = new QPushButton(QStringLiteral("Deletar Pasta"), this);
  btnSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
  btnSair = new QPushButton(QStringLiteral("Sair"), this);
  btnNovaPasta->setObjectName(QStringLiteral("btnNovaPasta"));
  btnDeletar->setObjectName(QStringLiteral("btnDeletar"));
  btnSelecionar->setObjectName(QStringLiteral("btnSelecionar"));
  btnSair->setObjectName(QStringLiteral("btnSair"));
  connect(btnNovaPasta, &QPushButton::clicked, this, &TfrmOpenDiretorio::btnNovaPastaClick);
  connect(btnDeletar, &QPushButton::clicked, this, &TfrmOpenDiretorio::btnDeletarClick);
  connect(btnSelecionar, &QPushButton::clicked, this, &TfrmOpenDiretorio::btnSelecionarClick);
  connect(btnSair, &QPushButton::clicked, this, &TfrmOpenDiretorio::btnSairClick);

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta, 0);
  v->setSpacing(espaco::EntrePartes);
  v->addWidget(Arvore, 1);
  auto *botoes = new QHBoxLayout;
  botoes->setSpacing(espaco::EntrePartes);
  for (QPushButton *b : {btnNovaPasta, btnDeletar}) botoes->addWidget(b);
  botoes->addStretch(1);
  for (QPushButton *b : {btnSelecionar, btnSair}) botoes->addWidget(b);
  v->addLayout(botoes);
  v->addWidget(StatusBar1);
}

void TfrmOpenDiretorio::SelecionaPasta(const QString &pasta) {
  // cleanPath drops a trailing separator, so "/home/x/" looks up "/home/x". A path the model does
  // not know gives an invalid index, and then the tree and the label keep their state.
  const QModelIndex indice = Pastas->index(QDir::cleanPath(pasta));
  if (!indice.isValid()) return;
  Arvore->setCurrentIndex(indice);
  Arvore->scrollTo(indice);
}

QString TfrmOpenDiretorio::CaminhoAtual() const { return lblCaminho->text(); }

void TfrmOpenDiretorio::mostraCaminho(const QString &pasta) {
  QString caminho = QDir::toNativeSeparators(pasta);
  // A '/' is added unless the text already ends in '/' or '\'. For example, "/home/x" becomes
  // "/home/x/", "C:\dados" becomes "C:\dados/", and "C:\" stays as it is. An empty path stays
  // empty.
  if (!caminho.isEmpty() && !caminho.endsWith(QLatin1Char('/')) && !caminho.endsWith(QLatin1Char('\\')))
    caminho += QLatin1Char('/');
  lblCaminho->setText(caminho);
}

void TfrmOpenDiretorio::btnSelecionarClick() {
  const QString caminho = CaminhoAtual();
  // The bare root of the tree names no folder the program may write into.
  const bool raiz = caminho == QLatin1String("/") || caminho == QLatin1String("\\");
  // This also refuses an empty label, which means nothing has been picked yet, and a path that is
  // no longer a folder, for instance one removed outside the program.
  if (caminho.isEmpty() || raiz || !QFileInfo(caminho).isDir()) {
    MostraMensagem(kInvalido, mtWarning);
    return;
  }
  // The stored folder keeps its trailing separator.
  DiretorioSelecionado = caminho;
  accept();
}

void TfrmOpenDiretorio::btnSairClick() {
  // Clearing here means the caller of Escolhe gets empty after Sair, even if an earlier Selecionar
  // had failed.
  DiretorioSelecionado.clear();
  reject();
}

void TfrmOpenDiretorio::btnNovaPastaClick() {
  const std::optional<QString> nome =
      PerguntaTexto(QStringLiteral("Nova Pasta"), QStringLiteral("Digite o Nome:"), QStringLiteral("Nova Pasta"));
  // An accepted empty name makes `caminho` equal to the current folder, which exists, so it ends
  // at "Diretório Já Existe!".
  if (!nome) return;
  // The label's trailing separator joins the two parts: "/home/x/" plus "Nova Pasta" gives
  // "/home/x/Nova Pasta".
  const QString caminho = CaminhoAtual() + *nome;
  if (QFileInfo::exists(caminho)) {
    MostraMensagem(QStringLiteral("Diretório Já Existe!"), mtWarning);
    return;
  }
  // mkpath also makes any missing levels, so a name such as "a/b" creates two folders.
  if (!QDir().mkpath(caminho)) {
    MostraMensagem(QStringLiteral("Não foi possível criar o diretório: ") + caminho, mtError);
    return;
  }
  // The label is rewritten from the current node, which is still the parent. The new folder does
  // not become current.
  mostraCaminho(Pastas->filePath(Arvore->currentIndex()));
}

void TfrmOpenDiretorio::btnDeletarClick() {
  const QString caminho = CaminhoAtual();
  // An empty label, or one that is no longer a folder, gets the same warning that Selecionar
  // gives.
  if (caminho.isEmpty() || !QFileInfo(caminho).isDir()) {
    MostraMensagem(kInvalido, mtWarning);
    return;
  }
  // Only an empty folder is removed; what holds files stays, and the user is told.
  if (!QDir().rmdir(caminho)) {
    MostraMensagem(
        QStringLiteral("Não foi possível excluir o diretório (ele não está vazio ou está protegido): ") + caminho,
        mtWarning);
    return;
  }
  // cleanPath strips the trailing separator so that path() yields the parent: "/home/x/velha/"
  // gives "/home/x". The label is set first, so it still names the parent if SelecionaPasta cannot
  // find that node in the model.
  mostraCaminho(QFileInfo(QDir::cleanPath(caminho)).path());
  SelecionaPasta(QFileInfo(QDir::cleanPath(caminho)).path());
}

QString TfrmOpenDiretorio::Escolhe(const QString &inicial) {
  TfrmOpenDiretorio janela;
  // The picker starts at the user's home folder when `inicial` is empty or is not an existing
  // folder.
  janela.SelecionaPasta(!inicial.isEmpty() && QFileInfo(inicial).isDir() ? inicial : QDir::homePath());
  MostraModalComFundo(&janela);
  // The window is a local, so the pick is copied out of it before it is destroyed: either the
  // accepted folder or empty.
  return janela.DiretorioSelecionado;
}
