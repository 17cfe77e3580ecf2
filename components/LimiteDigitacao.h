#pragma once
// The typing limit of a bound edit or memo, which shows a stored value whole
// even when it is longer than the limit. Over the limit, the text may be
// shortened, a selection replaced by as many characters, and it may grow
// back to the stored length, never past it; once the user has taken it below
// the limit, the limit holds. Lengths are counted as the caller's field
// keeps them.
#include <QtGlobal>

namespace vorda::comp {

class LimiteDigitacao {
 public:
  // `maximo` 0: no limit.
  explicit LimiteDigitacao(int maximo) : maximo_(maximo) {}

  int Maximo() const { return maximo_; }
  void setMaximo(int maximo) { maximo_ = maximo; }
  bool Limita() const { return maximo_ > 0; }

  // A stored value of `tamanho` characters was shown.
  void Mostrou(qsizetype tamanho);
  // The user's change left the text with `tamanho` characters.
  void Mudou(qsizetype tamanho);
  // How many characters may go in place of `selecionado` of a text of
  // `tamanho`; without a limit, as many as any text holds.
  qsizetype Espaco(qsizetype tamanho, qsizetype selecionado) const;

 private:
  int maximo_;
  qsizetype guardado_ = 0;
  bool abaixo_ = false;
};

}  // namespace vorda::comp
