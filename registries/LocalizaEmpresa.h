#pragma once
#include <QVariant>
#include <optional>

#include "registries/cadastro/LocalizaBase.h"

// The entity chosen in the lookup.
struct EmpresaPesquisada {
  QVariant empresa;    // EMPRESA
  QString nome;        // NOME
  QVariant codMunTce;  // CODMUNTCE, null when the entity has none
};

// "Pesquisa de Empresas": the entities of TABEMPRESA.
class TFrmPesquisaEmpresa : public TFrmLocalizaBase {
  Q_OBJECT
 public:
  explicit TFrmPesquisaEmpresa(QWidget *parent = nullptr);

  // Shows the lookup modally; the current row on "&Ok", nothing otherwise.
  static std::optional<EmpresaPesquisada> Pesquisa(QWidget *pai = nullptr);

 private:
  std::optional<EmpresaPesquisada> Escolhida() const;
};
