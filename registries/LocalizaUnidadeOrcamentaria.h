#pragma once
#include <QString>
#include <optional>

#include "registries/cadastro/LocalizaBase.h"

// The budget unit chosen in the lookup: its court codes and name.
struct UnidadePesquisada {
  QString poderTce;  // PODERTCE: the power's court code (empty when it has none)
  QString codTce;    // CODTCE: the organ's court code
  QString nome;      // NOME
};

// "Pesquisa": the organs that have budget dotations, with their court codes.
class TFrmPesquisaUnidadeOrcamentaria : public TFrmLocalizaBase {
  Q_OBJECT
 public:
  explicit TFrmPesquisaUnidadeOrcamentaria(QWidget *parent = nullptr);

  // Shows the lookup modally; the current row on "&Ok", nothing otherwise.
  static std::optional<UnidadePesquisada> Pesquisa(QWidget *pai = nullptr);

 private:
  std::optional<UnidadePesquisada> Escolhida() const;
};
