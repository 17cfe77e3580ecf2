#pragma once
// The default system beep of refused keys and values. Tests install a
// counter in its place.
#include <functional>

namespace vorda::comp {

class Sinal {
 public:
  using Tocador = std::function<void()>;
  // Plays the installed sound, or QApplication::beep() when none is installed.
  static void Bipe();
  // Installs `tocador` and returns the previous one; an empty one restores
  // the system beep.
  static Tocador Instala(Tocador tocador);
};

}  // namespace vorda::comp
