#pragma once
#include <QString>

namespace vorda::text {

// Many short texts decoded into shared blocks instead of one allocation each.
// Every text is an ordinary QString that points into a block; the block is
// freed with the last text that uses it, so a text may outlive the BlocoTextos
// that made it. Changing a text copies it out first, as for any shared
// QString. Meant for loading many rows at once: the rows' texts are made and
// later freed a block at a time.
class BlocoTextos {
 public:
  BlocoTextos() = default;
  BlocoTextos(const BlocoTextos &) = delete;
  BlocoTextos &operator=(const BlocoTextos &) = delete;

  // `n` bytes of Windows-1252 text; a null QString for none, like deCp1252.
  QString deCp1252(const char *bytes, qsizetype n);

 private:
  char16_t *reserva(qsizetype n);

  QString::DataPointer bloco_;  // keeps the current block alive while it fills
  char16_t *livre_ = nullptr;
  qsizetype resta_ = 0;
};

}  // namespace vorda::text
