#include "generation/relatorios/RelOficio.h"

#include <QStringList>
#include <algorithm>

#include "generation/relatorios/FormatoRelatorio.h"

using vorda::report::Banda;

namespace {

// Columns, in millimetres from the left margin (printable width 180).
constexpr double kGrupo = 0, kLinhas = 32, kNome = 46, kDescricao = 74, kValor = 128, kObs = 157, kFim = 180;
constexpr double kLinhaTabela = 4.5;
constexpr double kEntreLinhas = 0.5;  // under a row that grew

constexpr double kEspacoTexto = 5.5;  // one line of the letter's 10-point text

QRectF faixa(double de, double ate, double y, double altura) { return QRectF(de, y, ate - de, altura); }

}  // namespace

RelOficio::RelOficio(const QString &cidade, const QDate &data, const QList<LinhaOficio> &linhas,
                     const QList<Entidade> &entidades)
    : Relatorio(vorda::report::Orientacao::Retrato) {
  montaCabecalho(cidade, data);
  montaLinhas(linhas);
  montaFechamento(entidades);
}

void RelOficio::montaCabecalho(const QString &cidade, const QDate &data) {
  const double largura = larguraUtil();
  const QFont texto = FonteRelatorio(10);
  const QFont negrito = FonteRelatorio(10, true);

  Banda pagina;
  double y = std::max(
      pagina.texto(QRectF(0, 0, 60, 6), QStringLiteral("1ª. VIA"), negrito),
      pagina.numeroPagina(QRectF(largura - 60, 0, 60, 6), QStringLiteral("Página %1 de %2"), FonteRelatorio(8)));
  // The letter's heading (city and date, addressee, greeting, paragraph and
  // note) is part of the page header: every page of the letter carries it.
  // Each line starts under the one before, however tall the font made it.
  y += 3;
  y += pagina.texto(QRectF(0, y, largura, kEspacoTexto), cidade + DataPorExtenso(data), texto,
                    Qt::AlignRight | Qt::AlignVCenter);
  y += kEspacoTexto;
  y += pagina.texto(QRectF(0, y, largura, kEspacoTexto), QStringLiteral("Ofício nº. ______/ _____"), texto);
  y += kEspacoTexto;
  const QStringList destinatario = {QStringLiteral("A Sua Excelência o Senhor"),
                                    QStringLiteral("Conselheiro Presidente do Tribunal de Contas do Estado"),
                                    QStringLiteral("Avenida das Palmeiras, 1000 - Centro Cívico"),
                                    QStringLiteral("CEP 00000-000 - Capital")};
  for (const QString &linha : destinatario) y += pagina.texto(QRectF(0, y, largura, kEspacoTexto), linha, texto);
  y += kEspacoTexto;
  y += pagina.texto(QRectF(0, y, largura, kEspacoTexto), QStringLiteral("SENHOR PRESIDENTE,"), negrito);
  y += kEspacoTexto;
  const QString paragrafo = QStringLiteral(
                                "O Município de %1 encaminha a esse Tribunal, em cumprimento ao artigo 42 da "
                                "Constituição do Estado, o conteúdo de sua documentação na forma de arquivos "
                                "digitais gravados em meio eletrônico, em vias originais e cópias de segurança "
                                "em igual número, identificadas respectivamente como ORIGINAL e BACKUP, "
                                "conforme discriminado abaixo.")
                                .arg(cidade);
  y += pagina.texto(QRectF(0, y, largura, kEspacoTexto), paragrafo, texto, Qt::AlignJustify | Qt::AlignTop);
  y += kEspacoTexto / 2;
  y += pagina.texto(QRectF(0, y, largura, kEspacoTexto),
                    QStringLiteral("OBS.: Envio do tipo DOCUMENTAÇÃO MENSAL ( conforme manual do DUD 2011, item 4.7)"),
                    FonteRelatorio(9));
  pagina.defineAltura(y + kEspacoTexto);
  defineCabecalhoPagina(pagina);

  // The titles over the table's columns; a title its column cannot hold
  // wraps, and the rule goes under the tallest.
  const QFont coluna = FonteRelatorio(8, true);
  Banda colunas;
  double titulos = 0;
  const auto titulo = [&](double de, double ate, const QString &nome, Qt::Alignment alinhamento) {
    titulos = std::max(titulos, colunas.texto(faixa(de, ate, 0, 5), nome, coluna, alinhamento));
  };
  const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
  titulo(kGrupo, kLinhas - 1, QStringLiteral("Arquivos por Grupo"), esquerda);
  titulo(kLinhas, kNome - 1, QStringLiteral("Nº lin."), esquerda);
  titulo(kNome, kDescricao - 1, QStringLiteral("Nome Arquivo"), esquerda);
  titulo(kDescricao, kValor - 2, QStringLiteral("Descrição do Arquivo"), esquerda);
  titulo(kValor, kFim, QStringLiteral("Somatório"), Qt::AlignHCenter | Qt::AlignVCenter);
  colunas.linha(QLineF(0, titulos + 0.5, kFim, titulos + 0.5), 0.3);
  colunas.defineAltura(titulos + 2);
  defineCabecalhoColunas(colunas);
}

void RelOficio::montaLinhas(QList<LinhaOficio> linhas) {
  std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaOficio &a, const LinhaOficio &b) {
    if (a.codigo != b.codigo) return a.codigo < b.codigo;
    return a.ordem < b.ordem;
  });
  // Groups in the order of their first file; files by code within a group.
  QStringList grupos;
  for (const LinhaOficio &l : linhas)
    if (!grupos.contains(l.tipo)) grupos.append(l.tipo);

  const QFont texto = FonteRelatorio(8);
  const QFont negrito = FonteRelatorio(9, true);
  // Every text of a row starts on the row's first line: a description that
  // takes two lines grows downwards, its first line beside the name.
  const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignTop, direita = Qt::AlignRight | Qt::AlignTop;
  const auto valorEObs = [&](Banda &banda, const LinhaOficio &l) {
    banda.texto(faixa(kValor, kObs - 2, 0, kLinhaTabela), ValorBrasileiro(l.valor), texto, direita);
    banda.texto(faixa(kObs, kFim, 0, kLinhaTabela), l.obs, texto, esquerda);
  };
  // A row one of whose texts took more lines than the row's height keeps
  // a little space under them, so that the next row does not touch them.
  const auto fechaLinha = [](Banda &banda) {
    if (banda.altura() > kLinhaTabela) banda.defineAltura(banda.altura() + kEntreLinhas);
  };

  for (qsizetype g = 0; g < grupos.size(); ++g) {
    Banda grupo;
    if (g > 0) grupo.linha(QLineF(0, 0.5, kFim, 0.5), 0.2);
    const double nome = grupo.texto(faixa(kGrupo, kFim, 1.5, 5), grupos[g], negrito);
    grupo.defineAltura(std::max(7.0, 1.5 + nome + kEntreLinhas));
    grupo.defineMantemComProxima(true);
    adiciona(grupo);

    for (qsizetype i = 0; i < linhas.size();) {
      if (linhas[i].tipo != grupos[g]) {
        ++i;
        continue;
      }
      // Rows i..fim-1 are one file, its first row the lowest order.
      qsizetype fim = i + 1;
      while (fim < linhas.size() && linhas[fim].arquivo == linhas[i].arquivo && linhas[fim].codigo == linhas[i].codigo)
        ++fim;
      const LinhaOficio &primeira = linhas[i];

      // Only orders above 2 print a detail line; the others would be blank.
      QList<const LinhaOficio *> detalhes;
      for (qsizetype k = i; k < fim; ++k)
        if (linhas[k].ordem > 2) detalhes.append(&linhas[k]);

      Banda arquivo;
      arquivo.texto(faixa(kLinhas, kNome - 1, 0, kLinhaTabela),
                    QStringLiteral("%1").arg(primeira.linhas, 6, 10, QLatin1Char('0')), texto, esquerda);
      arquivo.texto(faixa(kNome, kDescricao - 1, 0, kLinhaTabela), primeira.arquivo, texto, esquerda);
      arquivo.texto(faixa(kDescricao, kValor - 2, 0, kLinhaTabela), primeira.descricao, texto, esquerda);
      if (primeira.valor > 0 || primeira.ordem == 2) valorEObs(arquivo, primeira);
      fechaLinha(arquivo);
      arquivo.defineMantemComProxima(!detalhes.isEmpty());
      adiciona(arquivo);

      for (qsizetype d = 0; d < detalhes.size(); ++d) {
        Banda detalhe(kLinhaTabela);
        valorEObs(detalhe, *detalhes[d]);
        fechaLinha(detalhe);
        detalhe.defineMantemComProxima(d + 1 < detalhes.size());
        adiciona(detalhe);
      }
      i = fim;
    }
  }
}

void RelOficio::montaFechamento(const QList<Entidade> &entidades) {
  const double largura = larguraUtil();
  const QFont texto = FonteRelatorio(10);
  const QFont negrito = FonteRelatorio(9, true);
  // A page that only closes the letter carries no column titles.
  defineFimDaTabela();

  Banda unidades;
  unidades.linha(QLineF(0, 0.5, kFim, 0.5), 0.3);
  unidades.texto(QRectF(0, 4, largura, kEspacoTexto),
                 QStringLiteral("Unidades Administrativas Munícipais Representadas na Documentação "
                                "Descriminada Anteriormente:"),
                 negrito, Qt::AlignLeft | Qt::AlignTop);
  unidades.defineAltura(unidades.altura() + 1);
  unidades.defineMantemComProxima(true);
  adiciona(unidades);

  for (const Entidade &e : entidades) {
    Banda entidade;
    entidade.texto(QRectF(6, 0, largura - 6, kLinhaTabela), e.nome, FonteRelatorio(9), Qt::AlignLeft | Qt::AlignTop);
    if (entidade.altura() > kLinhaTabela) entidade.defineAltura(entidade.altura() + kEntreLinhas);
    adiciona(entidade);
  }

  Banda lote(kEspacoTexto + 3);
  lote.texto(QRectF(0, 3, 29, kEspacoTexto), QStringLiteral("Valor do Lote:"), negrito);
  lote.texto(QRectF(30, 3, largura - 30, kEspacoTexto), entidades.isEmpty() ? QString() : entidades.first().lote,
             FonteRelatorio(9));
  adiciona(lote);

  // The closing goes under the last rows whenever it fits there. The
  // attestation, the greeting and the signatures never part: what is
  // attested is signed on the same page.
  Banda encerramento;
  encerramento.texto(QRectF(0, 6, largura, kEspacoTexto),
                     QStringLiteral("Finalmente, atesto a legitimidade, veracidade e tempestividade das "
                                    "informações dos arquivos digitais, constantes nos disquetes aqui "
                                    "relacionados."),
                     texto, Qt::AlignJustify | Qt::AlignTop);
  encerramento.defineMantemComProxima(true);
  adiciona(encerramento);

  Banda saudacao;
  saudacao.texto(QRectF(0, kEspacoTexto, largura, kEspacoTexto), QStringLiteral("Cordialmente,"), texto);
  saudacao.defineMantemComProxima(true);
  adiciona(saudacao);

  // Signature lines side by side, each with its role under it (a role its
  // column cannot hold wraps, and the band grows).
  Banda assinaturas(34);
  const QStringList funcoes = {QStringLiteral("Prefeito"), QStringLiteral("Assessoria Contábil"),
                               QStringLiteral("Assessoria de informática")};
  const double coluna = largura / funcoes.size();
  for (qsizetype k = 0; k < funcoes.size(); ++k) {
    const double x = k * coluna;
    assinaturas.linha(QLineF(x + 5, 26, x + coluna - 5, 26), 0.2);
    assinaturas.texto(QRectF(x + 2, 27, coluna - 4, kEspacoTexto), funcoes[k], FonteRelatorio(9),
                      Qt::AlignHCenter | Qt::AlignVCenter);
  }
  adiciona(assinaturas);
}
