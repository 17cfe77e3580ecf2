#pragma once
#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;
namespace vorda::data {
class ClientDataSet;
}

// The payroll types: which economic categories are payroll or per-diem
// spending, and of which payroll kind (KORVI_FOLHA). A row is the three
// columns together: a category may have several kinds.
class TDM_Folha : public QObject {
  Q_OBJECT
 public:
  explicit TDM_Folha(QObject *parent = nullptr);

  struct TTela {
    QComboBox *cboTipo = nullptr;        // "FOLHA DE PAGAMENTO", "DIÁRIAS"
    QComboBox *cboTipo_Folha = nullptr;  // "AN - Ativo Normal", ...
    QLineEdit *edCATEC = nullptr;        // mask "9.9.99.99.99"
  } Tela;

  vorda::data::ClientDataSet *cdsFOLHA;

  void DataModuleCreate();
  // Adds the relation of the panel; clears the panel once it is saved.
  void Inserir();
  // Deletes the grid's current row, without asking.
  void Excluir();

  // The category as stored: the edit's text trimmed, inner blanks as "_".
  static QString CategoriaDoTexto(const QString &texto);

 private:
  // Applies the change log in the global transaction; on a refusal rolls
  // back, shows the database's message and reopens the list.
  void grava();
};

// The edit's text as shown, its unfilled positions as blanks.
QString TextoDaMascara(const QLineEdit *edit);
