#pragma once
// The grids' six 16 x 16 images, by index: 0 sort arrow ascending,
// 1 descending, 2 ticked check box, 3 empty check box, 4 selected radio
// button, 5 empty radio button. One shared instance for the whole run.
#include <QImage>
#include <QList>

class TdmBPL {
 public:
  enum Imagem { SetaAscendente, SetaDescendente, CaixaMarcada, CaixaVazia, RadioMarcado, RadioVazio };

  // The shared instance, created on first use.
  static const TdmBPL &Instancia();

  QImage ImageListBPL(int indice) const { return imagens_.value(indice); }
  int Quantidade() const { return int(imagens_.size()); }

 private:
  TdmBPL();
  QList<QImage> imagens_;
};
