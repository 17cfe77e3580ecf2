/*
 * Specialises the shared lookup dialog for TABEMPRESA. The base receives the title, the select and
 * three column definitions. The static Pesquisa runs the dialog modally and, after OK, reads the
 * current row into an EmpresaPesquisada.
 */
#include "registries/LocalizaEmpresa.h"

#include "platform/data/ClientDataSet.h"

using vorda::data::FieldType;

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(QWidget *parent)
    : TFrmLocalizaBase(QStringLiteral("Pesquisa de Empresas"),
                       QStringLiteral("SELECT E.EMPRESA, E.NOME, E.CODMUNTCE FROM TABEMPRESA E ORDER BY E.EMPRESA"),
                       {{QStringLiteral("EMPRESA"), FieldType::Integer, 0, QStringLiteral("ENTIDADE")},
                        {QStringLiteral("NOME"), FieldType::String, 80, QStringLiteral("NOME")},
                        {QStringLiteral("CODMUNTCE"), FieldType::Integer, 0, QStringLiteral("COD. MUNICÍPIO")}},
                       parent) {
  setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
  Lista->setObjectName(QStringLiteral("cdsLocEmpresa"));
}

std::optional<EmpresaPesquisada> TFrmPesquisaEmpresa::Escolhida() const {
  // An inactive or empty list yields nothing even after OK, so a caller never receives a record
  // built from no row.
  if (!Lista->Active() || Lista->IsEmpty()) return std::nullopt;
  return EmpresaPesquisada{ValorAtual(QStringLiteral("EMPRESA")), ValorAtual(QStringLiteral("NOME")).toString(),
                           ValorAtual(QStringLiteral("CODMUNTCE"))};
}

std::optional<EmpresaPesquisada> TFrmPesquisaEmpresa::Pesquisa(QWidget *pai) {
  TFrmPesquisaEmpresa janela(pai);
  if (janela.exec() != QDialog::Accepted) return std::nullopt;
  return janela.Escolhida();
}
