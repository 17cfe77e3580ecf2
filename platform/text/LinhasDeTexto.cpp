#include "platform/text/LinhasDeTexto.h"

#include <QStringDecoder>

#include "platform/text/Cp1252.h"

namespace vorda::text {

QStringList LinhasDeTexto(const QByteArray &bytes) {
  QString texto;
  if (bytes.startsWith("\xEF\xBB\xBF")) texto = QString::fromUtf8(bytes.mid(3));
  else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
    texto = QStringDecoder(QStringDecoder::Utf16)(bytes);
  else texto = deCp1252(bytes);
  QStringList linhas;
  qsizetype inicio = 0;
  const qsizetype n = texto.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = texto[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    linhas << texto.mid(inicio, i - inicio);
    if (c == QLatin1Char('\r') && i + 1 < n && texto[i + 1] == QLatin1Char('\n')) ++i;
    inicio = i + 1;
  }
  if (inicio < n) linhas << texto.mid(inicio);
  return linhas;
}

}  // namespace vorda::text
