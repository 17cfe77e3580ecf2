#pragma once
#include <QDate>
#include <QDialog>
#include <functional>
#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEvEditBtn;
namespace vorda::comp {
class TPLUVDBGrid;
}
namespace vorda::data {
class ClientDataSet;
}

// One line of an external payroll file FP, as the comparison keeps it.
struct LinhaFP {
  QString arq, mun, orgao, unid, ref, tipo;
  QDate data;
  qint64 valor = 0;  // ten-thousandths
};
// The line's fields; nothing when it has fewer than ten items, an emission
// date that is no "yyyymmdd" date or a value that is no number.
std::optional<LinhaFP> LeLinhaFP(const QString &linha);

// "Comparando Liquidações da Folha de Pagamento": the month's liquidations
// of the categories and kinds registered as payroll (KORVI_FOLHA) beside an
// external payroll file FP, each with its total, and whether they agree.
// Both totals are compared as whole ten-thousandths.
class TfrmComparaFolha : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmComparaFolha(QWidget *parent = nullptr);

  QComboBox *cboMesSIM;
  QPushButton *BitPesquisar, *BitHelp, *BitLimpar, *BitFechar, *BitProcesso, *BitCopia;
  // The payroll file's path; its button picks the file.
  TEvEditBtn *EditArq;
  QLabel *pnlResultado, *LabTotalLiq, *LabTotalArq;
  vorda::comp::TPLUVDBGrid *GridLiq, *GridArq;
  vorda::data::ClientDataSet *cdsLIQ, *cdsDados;

  void BitPesquisarClick();
  void BitProcessoClick();
  void BitCopiaClick();
  void BitLimparClick();
  void BitHelpClick();
  void EditArqBtnClick();

  // Picks the FP file (a file dialog by default); empty when cancelled.
  std::function<QString(const QString &atual)> EscolheArquivo;
  // Shows the copy window for (source, destination); modal over a backdrop by default.
  std::function<void(const QString &, const QString &)> MostraCopia;

  // The scratch list's file in the code-table folder.
  static QString ArquivoLista();

 private:
  // The month typed or chosen ("03"); empty when the text starts with no month.
  QString mes() const;
  void comparaTotais();
  void mostraTotais();
};

// "Copiar Arquivo para Diretório de Exportação".
class TfrmCopiaArquivo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCopiaArquivo(QWidget *parent = nullptr);
  QLineEdit *edOrigem, *edDestino;
  QPushButton *BitCopiar, *BitFechar;
  void BitCopiarClick();
};
