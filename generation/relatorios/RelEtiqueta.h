#pragma once
// The sheet of disk labels: instructions, then two framed labels, the
// original's and the backup's, to be cut out along their frames. Portrait A4.
#include "generation/relatorios/DadosRelatorios.h"
#include "platform/report/Relatorio.h"

class RelEtiqueta : public vorda::report::Relatorio {
 public:
  explicit RelEtiqueta(const Etiqueta &etiqueta);

 private:
  // One framed label whose disk line is `disco`.
  void adicionaEtiqueta(const Etiqueta &etiqueta, const QString &disco);
};
