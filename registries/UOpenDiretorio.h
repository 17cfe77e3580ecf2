#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeView;

// "Selecione o Diretório": a folder tree over the file system, with folder
// creation and removal. The status bar holds the folder in use, ending with
// "/".
class TfrmOpenDiretorio : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmOpenDiretorio(QWidget *parent = nullptr);

  // Shows the picker over a backdrop, starting at `inicial` when it exists;
  // the folder chosen with "Selecionar", or empty.
  static QString Escolhe(const QString &inicial = {});

  // Empty until "Selecionar" accepts a folder.
  QString DiretorioSelecionado;

  // Asks for a text (title, prompt, default); nothing when the user gives
  // up. Preset to an input box.
  std::function<std::optional<QString>(const QString &, const QString &, const QString &)> PerguntaTexto;

  // Makes `pasta` the current node of the tree.
  void SelecionaPasta(const QString &pasta);
  // The folder in the status bar.
  QString CaminhoAtual() const;

  void btnNovaPastaClick();
  void btnDeletarClick();
  void btnSelecionarClick();
  void btnSairClick();

  QTreeView *Arvore;
  QFileSystemModel *Pastas;
  QStatusBar *StatusBar1;
  QLabel *lblCaminho;
  QPushButton *btnNovaPasta, *btnDeletar, *btnSelecionar, *btnSair;

 private:
  void mostraCaminho(const QString &pasta);
};
