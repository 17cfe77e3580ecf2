#pragma once
// A link grid whose codes come from one of the court's code lists: the code
// cell is red when empty and, where the variant checks them, yellow when its
// digits are no code of the list; the focused cell is orange (pure red on a
// row without a code). F2 opens the list's editor as a picker and writes the
// chosen code; the line "VORDA: " shows the description of the current
// row's code. The list read is the table-definition folder's ("TD"), the one
// the editor keeps, or else the data folder's ("D").
#include <QHash>

#include "registries/relacionamentos/GradeCodigosJanela.h"

class TFrmGradeListaTCE : public TFrmGradeCodigos {
  Q_OBJECT
 public:
  struct Lista {
    QString nome;         // VarLISTA of the editor
    QString titulo;       // the editor's title panel
    QString campoCodigo;  // the court-code field
    bool confere = true;  // paint codes missing from the list yellow
  };

  TFrmGradeListaTCE(vorda::cad::VarianteGrade variante, Lista lista, QWidget *parent = nullptr);

  QColor CorCelula(int linha, int coluna, bool focada) const override;
  // Reads the list again from its file.
  void CarregaLista();
  // The file the list was read from (empty when there is none).
  const QString &ArquivoLista() const { return arquivoLista_; }

 protected:
  bool Salvar() override;
  void TeclaF2() override;
  void AtualizaDescricao() override;
  // A text for the editor's status line.
  virtual QString StatusDaLinha() const { return {}; }

 private:
  QString CodigoDaLinha(int linha) const;
  Lista lista_;
  QHash<QString, QString> codigos_;
  QString arquivoLista_;
};
