#pragma once
// The cover letter of a delivery: the letter to the court's president, the
// files grouped by their group with lines and totals, the entities the
// delivery represents and the closing with signature lines. Portrait A4.
#include <QDate>
#include <QList>
#include <QString>

#include "generation/relatorios/DadosRelatorios.h"
#include "platform/report/Relatorio.h"

class RelOficio : public vorda::report::Relatorio {
 public:
  // `cidade` is the municipality's name, `data` the print date. `linhas`
  // may come in any order: they print by code then order, groups in the
  // order their first file appears, each file under its own group.
  // `entidades` print in the order given; the lot is the first one's.
  RelOficio(const QString &cidade, const QDate &data, const QList<LinhaOficio> &linhas,
            const QList<Entidade> &entidades);

 private:
  void montaCabecalho(const QString &cidade, const QDate &data);
  void montaLinhas(QList<LinhaOficio> linhas);
  void montaFechamento(const QList<Entidade> &entidades);
};
