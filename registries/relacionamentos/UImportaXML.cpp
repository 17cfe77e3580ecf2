/*
 * Builds the import dialog and runs the import. The import reads the whole text file, turns it
 * into entries with LeTextoCodigos, fills a fresh list dataset with them and saves that dataset
 * over PathXML. The caller must set PathTXT and PathXML before showing the dialog. showEvent
 * copies PathTXT into the path field, and BtnOkClick checks that both files exist before reading.
 * Errors are shown as warnings and keep the dialog open; success closes it with accept.
 */
#include "registries/relacionamentos/UImportaXML.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cerrno>

#include "core/Espacos.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/Field.h"
#include "platform/text/MotivoDoSistema.h"
#include "platform/ui/EditLinha.h"
#include "registries/cadastro/CadastroTitulo.h"
#include "registries/relacionamentos/ListaCodigos.h"

namespace espaco = vorda::espaco;

TFrmImportaXML::TFrmImportaXML(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmImportaXML"));
  setWindowTitle(QStringLiteral("Importador de Dados"));
  resize(620, 220);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta);
  v->addWidget(CriaPainelTitulo(QStringLiteral("   Importar Dados para o XML"), this));
  v->addWidget(new QLabel(QStringLiteral("Caminho do Arquivo TXT que contem os dados a Importar"), this));
  auto *linha = new QHBoxLayout;
  CaminhoTXT = new EditLinha(this);
  CaminhoTXT->setObjectName(QStringLiteral("CaminhoTXT"));
  BtnProcurar = new QPushButton(QStringLiteral("..."), this);
  BtnProcurar->setObjectName(QStringLiteral("BtnProcurar"));
  BtnProcurar->setFixedWidth(30);
  linha->addWidget(CaminhoTXT, 1);
  linha->addWidget(BtnProcurar);
  v->addLayout(linha);
  Total = new QProgressBar(this);
  Total->setObjectName(QStringLiteral("Total"));
  Total->setValue(0);
  v->addWidget(Total);
  MemoAjuda = new QPlainTextEdit(this);
  MemoAjuda->setReadOnly(true);
  MemoAjuda->setPlainText(
      QStringLiteral("Estrutura dos Arquivos TXT (FONTE DE RECURSO)\n"
                     "Codigos (20 caracteres)\n"
                     "Descricao (250 caracteres ou sem limites)\n"
                     "Ex.: 100                 RECURSOS ORDINÁRIOS\n\n"
                     "Estrutura dos Arquivos TXT (CONTAS EXTRA-ORÇAMENTÁRIAS)\n"
                     "Codigos (20 caracteres)\n"
                     "Descricao (250 caracteres ou sem limites)\n"
                     "Ex.: 100000101           CONSIGNAÇÕES - INSS"));
  // The help stays hidden until "?" toggles it. Its examples show a 20-character code column
  // followed by the description.
  MemoAjuda->setVisible(false);
  v->addWidget(MemoAjuda, 1);
  auto *base = new QHBoxLayout;
  BtnAjuda = new QPushButton(QStringLiteral("?"), this);
  BtnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
  base->addWidget(BtnAjuda);
  base->addStretch(1);
  BtnOk = new QPushButton(QStringLiteral("&OK"), this);
  BtnOk->setObjectName(QStringLiteral("BtnOk"));
  BtnVoltar = new QPushButton(QStringLiteral("&Voltar"), this);
  BtnVoltar->setObjectName(QStringLiteral("BtnVoltar"));
  base->addWidget(BtnOk);
  base->addWidget(BtnVoltar);
  v->addLayout(base);

  connect(BtnOk, &QPushButton::clicked, this, &TFrmImportaXML::BtnOkClick);
  connect(BtnVoltar, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnAjuda, &QPushButton::clicked, this, [this] { MemoAjuda->setVisible(!MemoAjuda->isVisible()); });
  connect(BtnProcurar, &QPushButton::clicked, this, [this] {
    const QString arquivo =
        QFileDialog::getOpenFileName(this, QString(), CaminhoTXT->text(), QStringLiteral("*.txt *.TXT"));
    // A cancelled picker returns an empty name, and the path already in the field is kept.
    if (!arquivo.isEmpty()) CaminhoTXT->setText(arquivo);
  });
}

void TFrmImportaXML::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  // Only a show the program asks for resets the field to PathTXT. A show from the window system,
  // such as a restore, keeps a path the user typed.
  if (!e->spontaneous()) CaminhoTXT->setText(PathTXT);
}

void TFrmImportaXML::BtnOkClick() {
  const QString arquivo = CaminhoTXT->text().trimmed();
  // The typed path is trimmed before the check, and an empty path fails here with the same
  // message.
  if (!QFile::exists(arquivo)) {
    MostraMensagem(QStringLiteral("Arquivo TXT não foi encontrado na pasta Escolhida. Verifique!"), mtWarning);
    CaminhoTXT->setFocus();
    return;
  }
  // The list file must already exist: this dialog replaces the file's content but will not create
  // it. Unlike the check above, this one leaves focus where it is.
  if (!QFile::exists(PathXML)) {
    MostraMensagem(QStringLiteral("Arquivo ") + PathXML +
                       QStringLiteral(" não foi encontrado na pasta Padrão do Banco de Dados. Verifique!"),
                   mtWarning);
    return;
  }
  try {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
      throw vorda::data::DataSetError(QStringLiteral("Não foi possível abrir o arquivo ") + arquivo +
                                      QStringLiteral(": ") + vorda::text::MotivoDoSistema(errno));
    // The whole file is read at once. An entry the layout cannot carry throws here, before any
    // record is made, so PathXML is left untouched.
    const std::vector<vorda::cad::ItemCodigo> itens = vorda::cad::LeTextoCodigos(f.readAll());
    vorda::data::ClientDataSet lista;
    vorda::cad::DefineCamposLista(lista);
    lista.CreateDataSet();
    // The bar runs from 0 to the number of entries; with 3 entries it steps through 1, 2 and 3.
    // With no entries the range is 0 to 0, and an empty list is saved.
    Total->setRange(0, static_cast<int>(itens.size()));
    Total->setValue(0);
    for (const vorda::cad::ItemCodigo &i : itens) {
      // The values go in the order the list's fields are listed, CODIGO then DESCRICAO.
      lista.AppendRecord({i.codigo, i.descricao});
      Total->setValue(Total->value() + 1);
    }
    // The loop never returns to the event loop, so this lets the window repaint the finished bar
    // before the save.
    QApplication::processEvents();
    // Merging the change log makes the appended records the dataset's base content before it is
    // written.
    lista.MergeChangeLog();
    lista.SaveToFile(PathXML);
  } catch (const std::exception &e) {
    // A DataSetError carries its own message. Any other std::exception falls back to what(), read
    // as local 8-bit text.
    const auto *erro = dynamic_cast<const vorda::data::DataSetError *>(&e);
    MostraMensagem(QStringLiteral("Erro ao fazer a Importação. \rErro: ") +
                       (erro ? erro->mensagem() : QString::fromLocal8Bit(e.what())),
                   mtWarning);
    return;
  }
  // Reached only when nothing above threw; accept closes the dialog with an accepted result.
  MostraMensagem(QStringLiteral("Importação Concluida!"), mtInformation);
  accept();
}
