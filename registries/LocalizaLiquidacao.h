#pragma once
// "Pesquisa de Liquidações": the liquidations of per-diem commitments
// (expenditure element 14), searched by commitment number, creditor's name
// and a date range; "&Ok" or a double click picks the current row.
#include <optional>

#include "registries/cadastro/CadastroDescricao.h"
#include "registries/cadastro/LocalizaBase.h"

class QLineEdit;
class TEvDateEdit;
class TRzBitBtn;

class TFrmPesquisaLiquidacao : public TFrmLocalizaBase {
  Q_OBJECT
 public:
  explicit TFrmPesquisaLiquidacao(QWidget *parent = nullptr);

  // Shows the lookup modally; the chosen row (its columns by upper-case
  // name, empty when the list is empty) on "&Ok", nothing otherwise.
  static std::optional<vorda::cad::LinhaConsulta> Pesquisa(QWidget *pai = nullptr);

  QLineEdit *edEmpenho, *edNome;
  TEvDateEdit *evDTINI, *evDTFIM;
  TRzBitBtn *BtnPesquisar;

  // Lists the liquidations that match what is filled: the commitment number
  // (no number: none), the name contained, and the date range when both
  // dates are given. The typed values reach the query as parameters.
  void BtnPesquisarClick();

 private:
  vorda::cad::LinhaConsulta Escolhida() const;
};
