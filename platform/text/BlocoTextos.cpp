#include "platform/text/BlocoTextos.h"

#include "platform/text/Cp1252.h"

namespace vorda::text {
namespace {
// Characters per block: small enough to come from the ordinary heap (and to
// pin little memory when one text outlives the rest), large enough that a
// block serves hundreds of rows.
constexpr qsizetype kBloco = 16 * 1024;
// Longer texts get an allocation of their own.
constexpr qsizetype kMaiorNoBloco = 1024;
}  // namespace

char16_t *BlocoTextos::reserva(qsizetype n) {
  // Each text is followed by a terminating zero, as Qt keeps for its strings.
  if (n + 1 > resta_) {
    auto [cabecalho, dados] = QTypedArrayData<char16_t>::allocate(kBloco);
    if (!cabecalho) qBadAlloc();
    bloco_ = QString::DataPointer(cabecalho, dados, 0);
    livre_ = dados;
    resta_ = kBloco;
  }
  char16_t *inicio = livre_;
  livre_ += n + 1;
  resta_ -= n + 1;
  return inicio;
}

QString BlocoTextos::deCp1252(const char *bytes, qsizetype n) {
  if (n <= 0 || n > kMaiorNoBloco) return text::deCp1252(bytes, n);
  char16_t *destino = reserva(n);
  text::deCp1252(bytes, n, destino);
  destino[n] = u'\0';
  // The text shares the block: one more reference to it.
  bloco_.d_ptr()->ref();
  return QString(QString::DataPointer(bloco_.d_ptr(), destino, n));
}

}  // namespace vorda::text
