#pragma once
#include <QString>
#include <optional>

#include "registries/cadastro/LocalizaBase.h"

// The managing unit chosen in the lookup: its accounting codes, name and key.
struct UnidadeGestoraPesquisada {
  QString poder, orgao, unidade, nome, codlo;
};

// "Pesquisa" of the managing units that have budget dotations.
class TFrmPesquisaUnidade : public TFrmLocalizaBase {
  Q_OBJECT
 public:
  explicit TFrmPesquisaUnidade(QWidget *parent = nullptr);

  // The current row; nothing when the list is empty or not open.
  std::optional<UnidadeGestoraPesquisada> Escolhida() const;
};
