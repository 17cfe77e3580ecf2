#pragma once
// State of the number edit's four-function calculator: the accumulated
// value, the number being typed, the pending operator and the display. The
// window only forwards keys and button clicks to it.
#include <QChar>
#include <QString>

namespace vorda::comp {

class Calculadora {
 public:
  static constexpr QChar Mais = u'+';
  static constexpr QChar Menos = u'-';
  static constexpr QChar Vezes = u'\u00D7';
  static constexpr QChar Dividido = u'\u00F7';

  enum class Acao { Nada, Ok };

  // Buffer 0, no entry, no operator, nothing typed (the display is kept).
  void Reinicia();
  // Reset, then the buffer takes `valor` and the display shows it.
  void Abre(double valor);
  // A key pressed in the window, or a digit or decimal-point button: digits,
  // "," "." and the middle dot, backspace (8), "+-*/", "%", Enter (13) and
  // "=", Esc (27) as CE, "C" as C, "T" as the sign. "O" answers Acao::Ok: the
  // window then runs its OK button.
  Acao Tecla(QChar tecla);

  // `op` is Mais, Menos, Vezes or Dividido.
  void Operador(QChar op);
  void Igual();
  void CE();
  void C();
  void TrocaSinal();
  void Porcento();

  QString Visor() const { return visor_; }
  // False while the display shows "E": OK then writes nothing.
  bool PodeGravar() const { return visor_ != QStringLiteral("E"); }
  double Buffer() const { return buffer_; }
  QString Entrada() const { return entrada_; }

 private:
  void Aplica();
  void MostraBuffer();
  void MostraEntrada();
  double ValorEntrada() const;

  bool digitou_ = false;  // a number was typed since the last operator
  QString entrada_;
  QChar operador_;
  double buffer_ = 0;
  QString visor_ = QStringLiteral("0");
};

}  // namespace vorda::comp
