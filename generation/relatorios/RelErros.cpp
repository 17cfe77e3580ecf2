/*
 * Builds the error report as a chain of bands. The page header and footer come from the client
 * record. Each distinct file gets a "Tipo:" band, each distinct ID within that file gets an "ID:"
 * band, and each matching log row is printed as one band of labelled fields. Groups are found by
 * linear scans over all rows, so both grouping levels follow the order of first appearance. The
 * Tipo and ID bands are marked to stay with the band that follows them.
 */
#include "generation/relatorios/RelErros.h"

#include <QStringList>
#include <algorithm>

#include "generation/relatorios/FormatoRelatorio.h"

using vorda::report::Banda;

namespace {

// Columns, in millimetres from the left margin (printable width 267).
constexpr double kTipo = 0, kId = 8, kRotulo = 16, kValor = 46, kRotuloCampo = 215, kCampo = 232, kFim = 267;
// The nominal height of one field's rectangle; texts that need more take the height returned by
// texto.
constexpr double kLinha = 4.5;
constexpr double kEntreLinhas = 0.5;  // under a line that grew

}  // namespace

RelErros::RelErros(const CabecalhoErros &cabecalho, const QList<LinhaErro> &linhas)
    : Relatorio(vorda::report::Orientacao::Paisagem) {
  montaCabecalho(cabecalho);

  // A distinct-value scan with QStringList::contains, which is linear per row, so the cost grows
  // with the square of the row count.
  QStringList tipos;
  for (const LinhaErro &l : linhas)
    if (!tipos.contains(l.tipo)) tipos.append(l.tipo);

  const QFont negrito = FonteRelatorio(9, true);
  for (const QString &tipo : tipos) {
    QStringList ids;
    for (const LinhaErro &l : linhas)
      if (l.tipo == tipo && !ids.contains(l.id)) ids.append(l.id);

    Banda grupoTipo;
    grupoTipo.linha(QLineF(0, 0.5, kFim, 0.5), 0.3);
    // The taller of label and value decides the height, so a long file name that wraps pushes the
    // band taller.
    const double alturaTipo =
        std::max(grupoTipo.texto(QRectF(kTipo, 1.5, kRotulo - 1, 5), QStringLiteral("Tipo:"), negrito),
                 grupoTipo.texto(QRectF(kRotulo, 1.5, kFim - kRotulo, 5), tipo, negrito));
    // At least 7 mm, otherwise the 1.5 mm offset plus the text height plus the spacing.
    grupoTipo.defineAltura(std::max(7.0, 1.5 + alturaTipo + kEntreLinhas));
    grupoTipo.defineMantemComProxima(true);
    adiciona(grupoTipo);

    for (const QString &id : ids) {
      Banda grupoId;
      const double alturaId =
          std::max(grupoId.texto(QRectF(kId, 0, kRotulo - kId - 1, 5), QStringLiteral("ID:"), negrito),
                   grupoId.texto(QRectF(kRotulo, 0, kFim - kRotulo, 5), id, negrito));
      grupoId.defineAltura(alturaId + 1);
      grupoId.defineMantemComProxima(true);
      adiciona(grupoId);

      // This scan runs over every row once per ID, so the rows of a group keep their input order.
      for (const LinhaErro &l : linhas)
        if (l.tipo == tipo && l.id == id) adicionaLinha(l);
    }
  }
}

void RelErros::montaCabecalho(const CabecalhoErros &cabecalho) {
  const double largura = larguraUtil();
  const QFont texto = FonteRelatorio(9);

  // Each line starts under the one before, however tall its font made it.
  Banda pagina;
  double y = pagina.texto(QRectF(0, 0, largura, 8), QStringLiteral("RELATORIO DE ERROS - EXPORTAÇÃO DUD"),
                          FonteRelatorio(13, true), Qt::AlignHCenter | Qt::AlignVCenter);
  y += 2;
  y += pagina.texto(QRectF(0, y, largura, 5), QStringLiteral("Exercício: ") + QString::number(cabecalho.exercicio),
                    texto);
  y += pagina.texto(QRectF(0, y, largura, 5), cabecalho.entidade, FonteRelatorio(9, true));
  // A blank or whitespace-only address prints "Não Informado" rather than leaving the label empty.
  const QString endereco =
      cabecalho.endereco.trimmed().isEmpty() ? QStringLiteral("Não Informado") : cabecalho.endereco;
  y += pagina.texto(QRectF(0, y, largura, 5),
                    QStringLiteral("Endereço: ") + endereco + QStringLiteral(" - CNPJ: ") + cabecalho.cnpj, texto);
  // The rule sits 1.5 mm under the last line, and the height y + 4 leaves room below it.
  pagina.linha(QLineF(0, y + 1.5, largura, y + 1.5), 0.5);
  pagina.defineAltura(y + 4);
  defineCabecalhoPagina(pagina);

  Banda rodape;
  rodape.linha(QLineF(0, 1, largura, 1), 0.3);
  rodape.numeroPagina(QRectF(largura - 60, 2, 60, 5), QStringLiteral("Página %1 de %2"), FonteRelatorio(8));
  defineRodapePagina(rodape);
}

void RelErros::adicionaLinha(const LinhaErro &linha) {
  const QFont rotulo = FonteRelatorio(8, true);
  const QFont texto = FonteRelatorio(8);
  const Qt::Alignment topo = Qt::AlignLeft | Qt::AlignTop;
  // One labelled field whose value runs from kValor to `fim`; returns the
  // height of the taller of the two, where the next field starts.
  const auto campo = [&](Banda &banda, double y, const QString &nome, const QString &valor, double fim) {
    return std::max(banda.texto(QRectF(kRotulo, y, kValor - kRotulo - 1, kLinha), nome, rotulo, topo),
                    banda.texto(QRectF(kValor, y, fim - kValor, kLinha), valor, texto, topo));
  };

  Banda banda;
  double y = 0.5;
  // The field number sits at the right of the error's first line.
  const double numero = std::max(
      banda.texto(QRectF(kRotuloCampo, y, kCampo - kRotuloCampo - 1, kLinha), QStringLiteral("Campo:"), rotulo, topo),
      banda.texto(QRectF(kCampo, y, kFim - kCampo, kLinha), QString::number(linha.seq), texto, topo));
  // The error text stops 3 mm before "Campo:", giving it 166 mm instead of the 221 mm that the
  // later fields get up to kFim.
  y += std::max(numero, campo(banda, y, QStringLiteral("Erro:"), linha.erro, kRotuloCampo - 3));
  y += campo(banda, y, QStringLiteral("Solução:"), linha.solucao, kFim);
  y += campo(banda, y, QStringLiteral("Valor do Campo:"), linha.corrigir, kFim);
  // A thin rule 1 mm under the last field separates rows, and the height y + 2 includes it.
  banda.linha(QLineF(kRotulo, y + 1, kFim, y + 1), 0.1);
  banda.defineAltura(y + 2);
  adiciona(banda);
}
