/*
 * Holds the field factories, DescricaoCadastro's lookups and its self-check. The factories fill
 * Campo with designated initializers and mark a field required only for Exigencia::Obrigatorio.
 * The lookups are linear scans that return the first match or null. Field names compare
 * case-insensitively, while control, group and button names compare exactly. Verifica throws
 * DescricaoInvalida on the first inconsistency, prefixed with the window caption (or the table
 * when there is none), so TDM_Cadastro can dereference the controls and fields a description names
 * without null tests.
 */
#include "registries/cadastro/CadastroDescricao.h"

#include <QSet>

namespace vorda::cad {

// Each item's value is the caption's first n characters, so n = 1 on "L - Lei" gives "L".
// Duplicate prefixes are not checked.
QList<ItemCombo> ItensPorPrefixo(const QStringList &legendas, int n) {
  QList<ItemCombo> itens;
  for (const QString &legenda : legendas) itens.append({legenda, legenda.left(n)});
  return itens;
}

using vorda::data::FieldType;

Campo Inteiro(const QString &nome, Exigencia e) {
  return {.def = {.name = nome, .type = FieldType::Integer, .required = e == Exigencia::Obrigatorio}};
}

Campo Texto(const QString &nome, int tamanho, Exigencia e) {
  return {.def = {.name = nome, .type = FieldType::String, .size = tamanho, .required = e == Exigencia::Obrigatorio}};
}

Campo Data(const QString &nome, Exigencia e) {
  return {.def = {.name = nome, .type = FieldType::Date, .required = e == Exigencia::Obrigatorio}};
}

Campo Data(const QString &nome, const QString &formato) {
  return {.def = {.name = nome, .type = FieldType::Date}, .formato = formato};
}

// A Money field with size 2, shown with FormatoDinheiro.
Campo Dinheiro(const QString &nome) {
  return {.def = {.name = nome, .type = FieldType::Money, .size = 2}, .formato = FormatoDinheiro};
}

Campo Hora(const QString &nome) { return {.def = {.name = nome, .type = FieldType::Time}}; }

Campo Real(const QString &nome, const QString &formato) {
  return {.def = {.name = nome, .type = FieldType::Float}, .formato = formato};
}

// An explicit select wins. Otherwise the whole table is read, so tabela "X" gives "Select * from
// X".
QString DescricaoCadastro::Sql() const { return sql.isEmpty() ? QStringLiteral("Select * from ") + tabela : sql; }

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

const Grupo *DescricaoCadastro::grupo(const QString &nome) const {
  for (const Grupo &g : grupos)
    if (g.nome == nome) return &g;
  return nullptr;
}

// Case-insensitive, so "nome" finds the field "NOME".
const Campo *DescricaoCadastro::campo(const QString &nome) const {
  for (const Campo &c : campos)
    if (c.def.name.compare(nome, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

void DescricaoCadastro::Verifica() const {
  const QString registro = legendaJanela.isEmpty() ? tabela : legendaJanela;
  // Every failure throws, so only the first inconsistency is reported.
  const auto falha = [&registro](const QString &texto) {
    throw DescricaoInvalida((registro + QStringLiteral(": ") + texto).toStdString());
  };
  const auto exigeControle = [&](const QString &nome, const QString &quem) {
    if (!controle(nome))
      falha(quem + QStringLiteral(" names the control \"") + nome +
            QStringLiteral("\", which the panel does not have"));
  };
  const auto exigeCampo = [&](const QString &nome, const QString &quem) {
    if (!campo(nome))
      falha(quem + QStringLiteral(" names the field \"") + nome +
            QStringLiteral("\", which the dataset does not have"));
  };

  // Control names and lookup buttons share one set, so a button may not share a name with any
  // control or other button, whichever is listed first.
  QSet<QString> nomes;
  for (const Controle &c : controles) {
    const QString quem = QStringLiteral("the control \"") + c.nome + QLatin1Char('"');
    if (c.nome.isEmpty()) falha(QStringLiteral("a control has no name"));
    if (nomes.contains(c.nome)) falha(quem + QStringLiteral(" appears twice"));
    nomes.insert(c.nome);
    // Only Texto controls may lack a field. Every other type must name a field in the description.
    if (c.tipo != TipoControle::Texto) exigeCampo(c.campo, quem);
    if (!c.grupo.isEmpty() && !grupo(c.grupo))
      falha(quem + QStringLiteral(" sits in the group \"") + c.grupo + QStringLiteral("\", which is not described"));
    if (c.tipo == TipoControle::Combo && c.itens.isEmpty()) falha(quem + QStringLiteral(" is a combo without items"));
    if (c.saida) {
      for (const QString &p : c.saida->parametros) exigeControle(p, QStringLiteral("the exit check of ") + quem);
      for (const Copia &copia : c.saida->copias) exigeCampo(copia.campo, QStringLiteral("the exit check of ") + quem);
    }
    if (c.pesquisa) {
      if (c.pesquisa->botao.isEmpty())
        falha(QStringLiteral("the lookup of ") + quem + QStringLiteral(" has no button"));
      // The button name goes into the same set, so a later control with this name is also refused.
      if (nomes.contains(c.pesquisa->botao))
        falha(QStringLiteral("the button \"") + c.pesquisa->botao + QStringLiteral("\" appears twice"));
      nomes.insert(c.pesquisa->botao);
      // A lookup needs a select or a dialog.
      if (c.pesquisa->sql.isEmpty() && !c.pesquisa->dialogo)
        falha(QStringLiteral("the lookup of ") + quem + QStringLiteral(" has neither a select nor a dialog"));
      for (const Copia &copia : c.pesquisa->copias) exigeCampo(copia.campo, QStringLiteral("the lookup of ") + quem);
    }
  }
  // Lookups a check opens, once every button is known.
  for (const Controle &c : controles) {
    if (!c.saida || !c.saida->abrePesquisa) continue;
    // An empty pesquisaDe means the control's own lookup.
    const Controle *dono = c.saida->pesquisaDe.isEmpty() ? &c : controle(c.saida->pesquisaDe);
    if (!dono || !dono->pesquisa)
      falha(QStringLiteral("the exit check of \"") + c.nome + QStringLiteral("\" opens the lookup of \"") +
            (c.saida->pesquisaDe.isEmpty() ? c.nome : c.saida->pesquisaDe) + QStringLiteral("\", which has none"));
  }
  for (const Checagem &ch : checagens) {
    // Checks have no name, so their messages identify them.
    const QString quem = QStringLiteral("the check \"") + ch.mensagem + QLatin1Char('"');
    exigeControle(ch.controle, quem);
    if (!ch.quando.isEmpty()) exigeControle(ch.quando, quem);
    for (const QString &p : ch.parametros) exigeControle(p, quem);
    for (const QString &s : ch.aoSairDe) exigeControle(s, quem);
  }
  for (const Coluna &c : colunas) exigeCampo(c.campo, QStringLiteral("the grid"));
  // Only the list-and-detail flavour has keys, new-row values and an initial focus to check.
  if (lista) {
    for (const QString &chave : lista->chaves) exigeCampo(chave, QStringLiteral("the detail's key"));
    for (auto it = lista->valoresNovos.begin(); it != lista->valoresNovos.end(); ++it)
      exigeCampo(it.key(), QStringLiteral("the new record"));
    if (!lista->focoInicial.isEmpty()) exigeControle(lista->focoInicial, QStringLiteral("the initial focus"));
  }
}

}  // namespace vorda::cad
