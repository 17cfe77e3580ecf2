#pragma once
// A report made of bands on A4 paper. A layout fills it from plain data:
//   page header    - top of every page;
//   title          - first page only, under the page header;
//   column header  - under the title or the page header of every page that
//                    holds rows of the table (see defineFimDaTabela);
//   body bands     - group headers, detail rows and summary, in order;
//   page footer    - foot of every page.
// `paginas()` breaks the body into pages; painting, preview, print and PDF
// all paint those pages, so what a test reads from the model is what the
// paper shows.
#include <QList>
#include <QString>
#include <memory>

#include "platform/report/Banda.h"
#include "platform/report/Pagina.h"

class QPainter;
class QPrintPreviewDialog;
class QWidget;

namespace vorda::report {

enum class Orientacao { Retrato, Paisagem };

class Relatorio {
 public:
  explicit Relatorio(Orientacao orientacao = Orientacao::Retrato, double margem = 15.0);
  virtual ~Relatorio();
  Relatorio(const Relatorio &) = default;
  Relatorio &operator=(const Relatorio &) = default;
  Relatorio(Relatorio &&) = default;
  Relatorio &operator=(Relatorio &&) = default;

  Orientacao orientacao() const { return orientacao_; }
  // The paper in millimetres (210 x 297, or 297 x 210 in landscape).
  QSizeF tamanhoPagina() const;
  double margem() const { return margem_; }
  // Width between the side margins: the width of every band.
  double larguraUtil() const;

  void defineCabecalhoPagina(const Banda &banda) { cabecalho_ = banda; }
  void defineTitulo(const Banda &banda) { titulo_ = banda; }
  void defineCabecalhoColunas(const Banda &banda) { colunas_ = banda; }
  void defineRodapePagina(const Banda &banda) { rodape_ = banda; }
  void adiciona(const Banda &banda) { corpo_.append(banda); }
  // The bands added from now on are no rows of the table: a page they start
  // carries no column header. Without it every page carries one.
  void defineFimDaTabela() { fimTabela_ = corpo_.size(); }

  // The pages, at least one. A body band goes to the next page when it does
  // not fit in what is left of the current one; a band marked to keep with
  // the next one moves with it. A band taller than a whole page starts a
  // page and runs past its foot.
  QList<Pagina> paginas() const;

  // Paints `pagina` on the painter's device, whose origin must be the
  // paper's top-left corner. Fonts keep their point size on every device;
  // each text is painted as the lines it was measured into.
  static void pinta(QPainter &painter, const Pagina &pagina);

  // A print preview, maximised, at 100 % zoom, on A4 in this report's
  // orientation; the user prints or saves a PDF from it. The caller owns it.
  std::unique_ptr<QPrintPreviewDialog> criaPrevia(QWidget *pai) const;
  // Shows `criaPrevia` modally.
  void visualiza(QWidget *pai) const;
  // Prints on the default printer, without a dialog. False when no printer
  // could be opened.
  bool imprime() const;
  // Writes a PDF to `caminho`. False when the file could not be written.
  bool salvaPdf(const QString &caminho) const;

 private:
  Orientacao orientacao_;
  double margem_;
  Banda cabecalho_, titulo_, colunas_, rodape_;
  QList<Banda> corpo_;
  qsizetype fimTabela_ = -1;
};

}  // namespace vorda::report
