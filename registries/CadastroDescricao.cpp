/*
 * Implements the lookups a registry description answers: the select its dataset runs, and linear
 * searches of its controls by name or by lookup button, each returning the first match or null.
 */
#include "registries/CadastroDescricao.h"

namespace vorda::cad {

QString DescricaoCadastro::Sql() const {
  return sql.isEmpty() ? QStringLiteral("Select * from ") + tabela : sql;
}

const Controle *DescricaoCadastro::controle(const QString &nome) const {
  for (const Controle &c : controles)
    if (c.nome == nome) return &c;
  return nullptr;
}

const Controle *DescricaoCadastro::controlePorPesquisa(const QString &botao) const {
  for (const Controle &c : controles)
    if (c.pesquisa && c.pesquisa->botao == botao) return &c;
  return nullptr;
}

}  // namespace vorda::cad
