/*
 * Runs the calculator as a small state machine: Tecla turns each key into a digit or separator
 * appended to entrada_, or into an operator, equals, percent, sign or clear action. Operador and
 * Igual fold the typed entry into buffer_ under the pending operador_ through Aplica, and
 * MostraBuffer then shows the result; digitou_ lets a second operator just replace the pending
 * one.
 */
#include "components/Calculadora.h"

#include <cmath>

#include "components/Formato.h"

namespace vorda::comp {

namespace {
constexpr int kMaxEntrada = 14;
const QString kErro = QStringLiteral("E");
}  // namespace

void Calculadora::Reinicia() {
  buffer_ = 0;
  entrada_.clear();
  operador_ = QChar();
  digitou_ = false;
}

void Calculadora::Abre(double valor) {
  Reinicia();
  buffer_ = valor;
  visor_ = Formato::Geral(valor);
}

double Calculadora::ValorEntrada() const { return Formato::LeNumero(entrada_); }

void Calculadora::MostraEntrada() { visor_ = entrada_.isEmpty() ? QStringLiteral("0") : entrada_; }

void Calculadora::MostraBuffer() {
  if (visor_ == kErro) return;
  // Magnitudes of 1e15 and above show "E", and an "E" already shown stays, so the buffer reset by
  // a division by zero does not overwrite it.
  visor_ = std::fabs(buffer_) < 1e15 ? Formato::Geral(buffer_) : kErro;
}

void Calculadora::Aplica() {
  const double entrada = ValorEntrada();
  if (operador_ == Mais) buffer_ += entrada;
  else if (operador_ == Menos) buffer_ -= entrada;
  else if (operador_ == Vezes) buffer_ *= entrada;
  else if (operador_ == Dividido) {
    // Division by zero drops the whole calculation, leaving only the error on the display.
    if (entrada == 0) {
      Reinicia();
      visor_ = kErro;
    } else {
      buffer_ /= entrada;
    }
  }
}

Calculadora::Acao Calculadora::Tecla(QChar tecla) {
  QChar c = tecla;
  if (c == u',' || c == u'.' || c == u'\u00B7') c = Formato::SeparadorDecimal;
  const bool separadorNovo = c == Formato::SeparadorDecimal && !entrada_.contains(c);
  if (c == QChar(8)) {
    if (!entrada_.isEmpty()) {
      entrada_.chop(1);
      MostraEntrada();
    }
    return Acao::Nada;
  }
  // A second separator is not separadorNovo and falls to the switch, where it does nothing.
  if ((c >= u'0' && c <= u'9') || separadorNovo) {
    if (entrada_.size() < kMaxEntrada) {
      entrada_ += c;
      digitou_ = true;
      MostraEntrada();
    }
    return Acao::Nada;
  }
  switch (c.unicode()) {
    case u'+': Operador(Mais); break;
    case u'-': Operador(Menos); break;
    case u'*': Operador(Vezes); break;
    case u'/': Operador(Dividido); break;
    case u'%': Porcento(); break;
    case 13:
    case u'=': Igual(); break;
    case 27: CE(); break;
    case u'C':
    case u'c': C(); break;
    case u'T':
    case u't': TrocaSinal(); break;
    case u'O':
    case u'o': return Acao::Ok;
    default: break;
  }
  return Acao::Nada;
}

void Calculadora::Operador(QChar op) {
  // Example: 5 + 3 then × applies the pending + here, shows 8 and makes × pending.
  if (digitou_ && !operador_.isNull()) {
    Aplica();
    MostraBuffer();
    entrada_.clear();
  } else if (buffer_ == 0 || !entrada_.isEmpty()) {
    buffer_ = ValorEntrada();
    entrada_.clear();
  }
  operador_ = op;
  digitou_ = false;
}

void Calculadora::Igual() {
  if (!digitou_ || operador_.isNull()) return;
  Aplica();
  MostraBuffer();
  entrada_.clear();
  operador_ = QChar();
  digitou_ = false;
}

void Calculadora::CE() {
  Reinicia();
  visor_ = QStringLiteral("0");
}

void Calculadora::C() {
  entrada_.clear();
  visor_ = QStringLiteral("0");
}

void Calculadora::TrocaSinal() {
  if (buffer_ != 0 && entrada_.isEmpty()) {
    buffer_ = -buffer_;
    MostraBuffer();
  } else if (!entrada_.isEmpty()) {
    if (entrada_.startsWith(u'-')) entrada_.remove(0, 1);
    else entrada_.prepend(u'-');
    MostraEntrada();
  }
}

void Calculadora::Porcento() {
  if (entrada_.isEmpty()) return;
  // Percent of the buffer: with buffer 200 and entry 15 the entry becomes 30, cut to kMaxEntrada
  // characters.
  entrada_ = Formato::Geral(ValorEntrada() / 100 * buffer_).left(kMaxEntrada);
  MostraEntrada();
}

}  // namespace vorda::comp
