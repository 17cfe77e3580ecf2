#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

// References to the generation window's controls: the data module acts on
// the window only through these and ComandoTela.
struct TTELA {
  QTabWidget *PgGeral = nullptr;
  QWidget *TabErros = nullptr;
  QLabel *LabContaErros = nullptr;
  QProgressBar *ProgTotal = nullptr;
  QProgressBar *ProgParcial = nullptr;
  QLabel *Status = nullptr;
  QLineEdit *EdMunicipio = nullptr;
  QLineEdit *EdEmpresa = nullptr;
  QComboBox *CboMesSIM = nullptr;
  QComboBox *ComboResponsavel = nullptr;
  QComboBox *ComboTipoEnvio = nullptr;
  QCheckBox *CheckConsolidar = nullptr;
  QLineEdit *EdCaminho = nullptr;
  QPlainTextEdit *Memo1 = nullptr;
  QPushButton *BtnGeraArq = nullptr;
  QPushButton *BtnEtiqueta = nullptr;
  QPushButton *BtnOficio = nullptr;
  QPushButton *BtnVisualizar = nullptr;
  QPushButton *BitParar = nullptr;
  QCheckBox *CheckCTR = nullptr;
  QCheckBox *CheckRPP = nullptr;
  QCheckBox *CheckPAT = nullptr;
  QCheckBox *CheckCPF = nullptr;
  QCheckBox *CheckOSE = nullptr;
  QCheckBox *CheckOUT = nullptr;
  QCheckBox *CheckCRD = nullptr;
  QCheckBox *CheckDCD = nullptr;
  QCheckBox *CheckOSC = nullptr;
  QCheckBox *CheckLCO = nullptr;
  QCheckBox *CheckDCR = nullptr;
  QCheckBox *CheckBAL = nullptr;
  QCheckBox *CheckBAS = nullptr;
  QCheckBox *CheckORC = nullptr;
  QLabel *LblNome = nullptr;
  QCheckBox *CheckTOD = nullptr;
  QComboBox *ComboXML = nullptr;
  QCheckBox *CheckBoxXML = nullptr;
  QComboBox *ComboFiltroErro = nullptr;
  QComboBox *ComboTipoBalancete = nullptr;

  // The group box of a file group ("BAS" gives CheckBAS); null when unknown.
  QCheckBox *grupo(const QString &extensao) const;
};

// The items of the window's choice lists, in order.
QStringList ItensMesSIM();         // "00 - Gerar Orçamento", "01 - Janeiro", ...
QStringList ItensResponsavel();    // "PR - Prefeitura", "CA - Câmara Municipal", "UG - Unidades Gestoras"
QStringList ItensTipoEnvio();      // "X - Padrão", "O - ...", "M - Mensal", "E - ...", "A - ..."
QStringList ItensTipoBalancete();  // "C - Balancete Consolidado", "P - ...", "G - ..."

// Acts on one control by kind and action (upper-case words): "PAGE",
// "BARRA", "LABEL", "EDIT", "COMBO", "CHECKBOX", "MEMO", "BOTAO". `resultado`
// receives what a "PEGA_..." action reads. An unknown pair does nothing.
void ComandoTela(const QString &tipo, const QString &acao, QVariant &resultado, const QVariant &valor,
                 QObject *controle);
