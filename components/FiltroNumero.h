#pragma once
// The key filter of the number edit, as a pure function of the edit's text,
// caret and selection: which keys may be typed, the sign toggle, the single
// decimal separator and the limit of decimal places.
#include <QChar>
#include <QString>

namespace vorda::comp {

// Text, caret and selection of a single-line edit.
struct EstadoEdit {
  QString texto;
  int cursor = 0;
  int selInicio = 0;
  int selTamanho = 0;
};

class FiltroNumero {
 public:
  enum class Efeito {
    Repassa,   // a control key the edit handles as usual (backspace, copy, cut, paste)
    Aplica,    // the edit takes `estado` (the key was typed or acted upon)
    Descarta,  // nothing happens
    Recusa,    // nothing happens and the default beep sounds
    Botao,     // the key acts as a click of the edit's button
    Restaura,  // Esc: the stored value comes back
  };
  struct Resultado {
    Efeito efeito;
    EstadoEdit estado;
  };

  // Filters one character typed into the edit `e`. `temEspaco` tells whether
  // the character still fits in the visible width; `botaoHabilitado` whether
  // "C" acts as the button. Control characters: 3 copy, 8 backspace, 13 Enter,
  // 22 paste, 24 cut, 27 Esc.
  static Resultado Filtra(const EstadoEdit &e, QChar tecla, int decimais, bool temEspaco, bool botaoHabilitado);

  // The number a text shows: "0", then every digit and the first ","; the
  // rest is skipped; negative when the text starts with "-".
  static double Valor(const QString &texto);
  // The same number as text, digit for digit ("-0123,45"), for a field that
  // keeps it exactly.
  static QString TextoExato(const QString &texto);
};

}  // namespace vorda::comp
