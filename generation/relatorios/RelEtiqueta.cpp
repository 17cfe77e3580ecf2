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
  Banda instrucoes;
  instrucoes.texto(QRectF(0, 0, largura, 8), QStringLiteral("ETIQUETAS A SEREM COLADAS NOS DISCOS"),
                   FonteRelatorio(12, true));
  double y = 10;
  for (const QString &instrucao : {QStringLiteral(" - responsável deve assinar nos locais indicados "),
                                   QStringLiteral(" - recortar as etiquetas abaixo, nas bordas das linhas"),
                                   QStringLiteral(" - colar nos discos gerados, se for o caso")}) {
    instrucoes.texto(QRectF(0, y, largura, kLinha), instrucao, FonteRelatorio(9));
    y += kLinha;
  }
  instrucoes.defineAltura(y + 8);
  adiciona(instrucoes);

  adicionaEtiqueta(etiqueta, etiqueta.disco);
  adiciona(Banda(10));
  adicionaEtiqueta(etiqueta, etiqueta.backup);
}

void RelEtiqueta::adicionaEtiqueta(const Etiqueta &etiqueta, const QString &disco) {
  const double x = (larguraUtil() - kLarguraEtiqueta) / 2;
  const double dentro = kLarguraEtiqueta - 2 * kFolga;
  const double esquerda = x + kFolga;

  Banda banda;
  double y = kFolga;
  banda.texto(QRectF(esquerda, y, dentro, 4.5), QStringLiteral("arquivos contidos no disco"), FonteRelatorio(7));
  y += 4.5;
  y += banda.textoQuebrado(QRectF(esquerda, y, dentro, kLinha), etiqueta.lista, FonteRelatorio(8));
  y += 3;
  banda.texto(QRectF(esquerda, y, dentro, kLinha), etiqueta.municipio, FonteRelatorio(10, true));
  y += kLinha;
  banda.texto(QRectF(esquerda, y, dentro, kLinha), etiqueta.entidade, FonteRelatorio(10));
  y += kLinha + 2;
  banda.texto(QRectF(esquerda, y, dentro, kLinha), disco, FonteRelatorio(10, true));
  y += kLinha + 8;
  banda.texto(QRectF(esquerda, y, dentro, kLinha), etiqueta.prefeito, FonteRelatorio(9));
  y += kLinha + kFolga;
  banda.moldura(QRectF(x, 0, kLarguraEtiqueta, y), 0.4);
  adiciona(banda);
}
