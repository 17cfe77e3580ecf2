/*
 * Lays out the label sheet as three bands plus a spacer. First comes a band of instructions, then
 * the same framed label twice: once with the original's disk line and once with the backup's. The
 * two labels are separated by an empty 10 mm band. Each label is centred horizontally, and its
 * frame is drawn last so it matches the height its texts took.
 */
#include "generation/relatorios/RelEtiqueta.h"

#include "generation/relatorios/FormatoRelatorio.h"

using vorda::report::Banda;

namespace {

constexpr double kLarguraEtiqueta = 130;
constexpr double kFolga = 4;  // inside the frame
constexpr double kLinha = 5.5;

}  // namespace

RelEtiqueta::RelEtiqueta(const Etiqueta &etiqueta) : Relatorio(vorda::report::Orientacao::Retrato) {
  const double largura = larguraUtil();
  // Every line starts under the one before, however tall its font made it.
  Banda instrucoes;
  double y = instrucoes.texto(QRectF(0, 0, largura, 8), QStringLiteral("ETIQUETAS A SEREM COLADAS NOS DISCOS"),
                              FonteRelatorio(12, true));
  y += 2;
  for (const QString &instrucao : {QStringLiteral(" - responsável deve assinar nos locais indicados "),
                                   QStringLiteral(" - recortar as etiquetas abaixo, nas bordas das linhas"),
                                   QStringLiteral(" - colar nos discos gerados, se for o caso")})
    y += instrucoes.texto(QRectF(0, y, largura, kLinha), instrucao, FonteRelatorio(9));
  // 8 mm of space below the instructions before the first label.
  instrucoes.defineAltura(y + 8);
  adiciona(instrucoes);

  adicionaEtiqueta(etiqueta, etiqueta.disco);
  adiciona(Banda(10));
  adicionaEtiqueta(etiqueta, etiqueta.backup);
}

void RelEtiqueta::adicionaEtiqueta(const Etiqueta &etiqueta, const QString &disco) {
  // Centres the 130 mm label in the printable width; the texts get 122 mm inside a 4 mm padding on
  // each side.
  const double x = (larguraUtil() - kLarguraEtiqueta) / 2;
  const double dentro = kLarguraEtiqueta - 2 * kFolga;
  const double esquerda = x + kFolga;
  const auto linha = [&](Banda &banda, double y, const QString &texto, const QFont &fonte, double altura = kLinha) {
    return banda.texto(QRectF(esquerda, y, dentro, altura), texto, fonte, Qt::AlignLeft | Qt::AlignVCenter);
  };

  // The frame goes round whatever the texts took.
  Banda banda;
  double y = kFolga;
  y += linha(banda, y, QStringLiteral("arquivos contidos no disco"), FonteRelatorio(7), 4.5);
  // The file list is top-aligned, so a list that wraps grows downwards and its returned height
  // moves every later line down.
  y +=
      banda.texto(QRectF(esquerda, y, dentro, kLinha), etiqueta.lista, FonteRelatorio(8), Qt::AlignLeft | Qt::AlignTop);
  y += 3;
  y += linha(banda, y, etiqueta.municipio, FonteRelatorio(10, true));
  y += linha(banda, y, etiqueta.entidade, FonteRelatorio(10));
  y += 2;
  y += linha(banda, y, disco, FonteRelatorio(10, true));
  // 8 mm of blank space left above the signature line for signing.
  y += 8;
  y += linha(banda, y, etiqueta.prefeito, FonteRelatorio(9));
  y += kFolga;
  // The frame runs from 0 to the final y, which already includes the padding at the top and the
  // bottom.
  banda.moldura(QRectF(x, 0, kLarguraEtiqueta, y), 0.4);
  adiciona(banda);
}
