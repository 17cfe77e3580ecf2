/*
 * Builds the dialog that sets the program used to open generated files: an instruction text, a
 * path edit with a "..." button, and the Ajuda and Salvar buttons. Each show that is not a restore
 * calls FormShow, which loads the stored path into the edit through LeBlocoNotas. "..." hands the
 * edit's trimmed text to EscolhePrograma and replaces the edit only when a file comes back. Salvar
 * passes the edit's text to GravaBlocoNotas and then confirms. The constructor sets
 * EscolhePrograma to an open-file dialog, and a caller may swap it before the buttons are used.
 */
#include "registries/UCaminhoNotas.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/Espacos.h"
#include "core/KorviParam.h"
#include "core/funcoes.h"
#include "platform/ui/Widgets.h"

namespace espaco = vorda::espaco;

namespace {
// Line breaks of the text are carriage returns.
const QString kInstrucao = QStringLiteral(
    "Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo Gerado,\rpara visualizar o arquivo "
    "basta dar um duplo clique no arquivo desejado\r\rEx: C:\\windows\\notepad.exe");
}  // namespace

TfrmCaminhoNotas::TfrmCaminhoNotas(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCaminhoNotas"));
  setWindowTitle(QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));
  // Wide enough for the whole caption beside the title bar's buttons.
  const QFont titulo = QApplication::font("QMdiSubWindowTitleBar");
  // The width is the larger of 560 and the caption's width plus 160: a caption measuring 480
  // pixels gives 640, one measuring 300 gives 560. The height is always 230.
  resize(std::max(560, QFontMetrics(titulo).horizontalAdvance(windowTitle()) + 160), 230);
  EscolhePrograma = [this](const QString &atual) {
    // The picker's caption is the window title and it starts at `atual`. The filter "(*)" lists
    // every file, and a cancel returns an empty string.
    return QFileDialog::getOpenFileName(this, windowTitle(), atual, QStringLiteral("Aplicativos (*)"));
  };

  // QLabel breaks lines at '\n', so each '\r' of kInstrucao is turned into one; the doubled '\r'
  // leaves a blank line before the example.
  auto *instrucao = new QLabel(QString(kInstrucao).replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
  instrucao->setObjectName(QStringLiteral("lblInstrucao"));
  instrucao->setWordWrap(true);

  auto *grupo = new QGroupBox(QStringLiteral(" Salvo Arquivos em: "), this);
  edCaminho = new TEdit(grupo);
  edCaminho->setObjectName(QStringLiteral("edCaminho"));
  btnProcurar = new QPushButton(QStringLiteral("..."), grupo);
  btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
  btnProcurar->setFixedWidth(32);
  auto *linha = new QHBoxLayout(grupo);
  linha->setContentsMargins(espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta,
                            espaco::MargemCompacta);
  linha->setSpacing(espaco::Junto);
  linha->addWidget(edCaminho, 1);
  linha->addWidget(btnProcurar);

  btnSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
  btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
  btnAjuda = new QPushButton(QStringLiteral("Ajuda"), this);
  btnAjuda->setObjectName(QStringLiteral("btnAjuda"));
  connect(btnProcurar, &QPushButton::clicked, this, &TfrmCaminhoNotas::btnProcurarClick);
  connect(btnSalvar, &QPushButton::clicked, this, &TfrmCaminhoNotas::btnSalvarClick);
  connect(btnAjuda, &QPushButton::clicked, this, [] { AbreAjuda(QStringLiteral("::/IDH_Topic2170.htm")); });

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(espaco::Margem, espaco::Margem, espaco::Margem, espaco::Margem);
  v->setSpacing(espaco::EntreBlocos);
  v->addWidget(instrucao);
  v->addWidget(grupo);
  auto *botoes = new QHBoxLayout;
  botoes->addWidget(btnAjuda);
  botoes->addStretch(1);
  botoes->addWidget(btnSalvar);
  v->addLayout(botoes);
}

void TfrmCaminhoNotas::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // A restore from minimised is no new show: what the user typed stays.
  if (!event->spontaneous()) FormShow();
}

// Whatever was in the edit is replaced by the stored value, even when that value is empty.
void TfrmCaminhoNotas::FormShow() { edCaminho->setText(LeBlocoNotas()); }

void TfrmCaminhoNotas::btnProcurarClick() {
  // With no EscolhePrograma set, the click behaves like a cancelled pick and leaves the edit
  // untouched.
  const QString programa = EscolhePrograma ? EscolhePrograma(edCaminho->text().trimmed()) : QString();
  if (!programa.isEmpty()) edCaminho->setText(programa);
}

void TfrmCaminhoNotas::btnSalvarClick() {
  // The text is saved exactly as typed and is not trimmed, unlike the start folder handed to the
  // picker.
  GravaBlocoNotas(edCaminho->text());
  MostraMensagem(QStringLiteral("Parâmetro Salvo Com Sucesso!"), mtInformation);
}
