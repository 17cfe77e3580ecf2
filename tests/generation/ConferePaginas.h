#pragma once
// What every printed page must hold whatever fonts the machine has, checked
// on the page model, and what a PDF of the pages shows, read back with
// pdftotext.
#include <QList>
#include <QRectF>
#include <QString>

#include "platform/report/Pagina.h"

namespace vorda::test {

// On `pagina`: every text inside the margins and above `fundo` (the top of
// the footer, in millimetres from the paper's top); no two texts
// overlapping; every text's lines within its rectangle.
void ConfereLayout(const vorda::report::Pagina &pagina, double margem, double fundo);

// A word as pdftotext placed it, in millimetres from the page's top-left.
struct PalavraPdf {
  QString texto;
  QRectF caixa;
};

// The words of every page of the PDF at `caminho`, read with `pdftotext
// -bbox`. Fails the test (and returns nothing) when it cannot be read.
QList<QList<PalavraPdf>> PalavrasDoPdf(const QString &caminho);

// True when pdftotext is installed (the checks of printed PDFs need it).
bool TemPdftotext();

// Every word printed in the PDF at `caminho` lies inside the rectangle of
// a text of the same page of `paginas` that contains it, and the PDF has
// as many pages as the model.
void ConferePdfComModelo(const QList<vorda::report::Pagina> &paginas, const QString &caminho);

}  // namespace vorda::test
