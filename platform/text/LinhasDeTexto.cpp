/*
 * Reads and writes text files made by other programs. On reading, a leading byte-order mark picks
 * the Unicode form and anything else is read as Windows-1252; the text is then split into lines at
 * CR LF, LF or CR. Writing does the reverse and puts the mark back in front of a Unicode form.
 */
#include "platform/text/LinhasDeTexto.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/text/Cp1252.h"

namespace vorda::text {

Codificacao CodificacaoDe(const QByteArray &bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return Codificacao::Utf8;
  if (bytes.startsWith("\xFF\xFE")) return Codificacao::Utf16Le;
  if (bytes.startsWith("\xFE\xFF")) return Codificacao::Utf16Be;
  return Codificacao::Cp1252;
}

QStringList LinhasDeTexto(const QByteArray &bytes) {
  QString texto;
  switch (CodificacaoDe(bytes)) {
    case Codificacao::Cp1252: texto = deCp1252(bytes); break;
    // mid drops the mark's three bytes (two for UTF-16), so the mark never reaches the text.
    case Codificacao::Utf8: texto = QString::fromUtf8(bytes.mid(3)); break;
    case Codificacao::Utf16Le: texto = QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2)); break;
    case Codificacao::Utf16Be: texto = QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2)); break;
  }
  QStringList linhas;
  qsizetype inicio = 0;
  const qsizetype n = texto.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = texto[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    linhas << texto.mid(inicio, i - inicio);
    // A CR followed by an LF is a single line end; skipping the LF keeps it from closing an extra
    // empty line. For example, "a\r\nb" gives "a","b", while "a\n\nb" gives "a","","b".
    if (c == QLatin1Char('\r') && i + 1 < n && texto[i + 1] == QLatin1Char('\n')) ++i;
    inicio = i + 1;
  }
  // A text that ends in a line end leaves inicio equal to n, so no empty last line is added; an
  // empty text gives no lines at all.
  if (inicio < n) linhas << texto.mid(inicio);
  return linhas;
}

QByteArray CodificaTexto(const QString &texto, Codificacao codificacao) {
  switch (codificacao) {
    case Codificacao::Cp1252: break;
    case Codificacao::Utf8: return QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
    case Codificacao::Utf16Le: return QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(texto);
    case Codificacao::Utf16Be: return QByteArray("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE)(texto);
  }
  return paraCp1252(texto);
}

}  // namespace vorda::text
