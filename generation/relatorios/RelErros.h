#pragma once
// The error report of a generation run: the error log grouped by file
// (TIPO) and then by the field or fact at fault (ID). Landscape A4.
#include <QList>

#include "generation/relatorios/DadosRelatorios.h"
#include "platform/report/Relatorio.h"

class RelErros : public vorda::report::Relatorio {
 public:
  // Groups follow the order in which their first row appears in `linhas`,
  // so a file whose faults alternate between fields still prints each
  // field once; rows keep their order within a group.
  RelErros(const CabecalhoErros &cabecalho, const QList<LinhaErro> &linhas);

 private:
  void montaCabecalho(const CabecalhoErros &cabecalho);
  void adicionaLinha(const LinhaErro &linha);
};
