#include "platform/text/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace vorda::text {

namespace {
constexpr int kDigitosSignificativos = 18;
}

std::string DigitosEscalados(double valor, int decimais) {
  if (!std::isfinite(valor)) throw std::invalid_argument("Valor numérico inválido");
  const double abs = std::fabs(valor);
  if (abs == 0.0) return "0";
  // 800 digits hold the exact decimal expansion of any double.
  char buf[1024];
  const auto r = std::to_chars(buf, buf + sizeof buf, abs, std::chars_format::scientific, 800);
  const std::string_view sci(buf, size_t(r.ptr - buf));
  const size_t e = sci.find('e');
  std::string mantissa;
  mantissa.reserve(e);
  for (size_t i = 0; i < e; ++i)
    if (sci[i] != '.') mantissa += sci[i];
  int expoente = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), expoente);

  // Digit i of the mantissa stands for 10^(expoente - i); keep the first k.
  const int k = std::min(kDigitosSignificativos, expoente + 1 + decimais);
  if (k < 0) return "0";
  std::string mantidos = mantissa.substr(0, size_t(k));
  if (size_t(k) < mantissa.size() && mantissa[size_t(k)] >= '5') {
    int i = k - 1;
    while (i >= 0 && mantidos[size_t(i)] == '9') mantidos[size_t(i--)] = '0';
    if (i >= 0) ++mantidos[size_t(i)];
    else mantidos.insert(mantidos.begin(), '1');
  }
  // The last kept digit stands for 10^(expoente - k + 1), that is
  // 10^(expoente - k + 1 + decimais) once scaled; the exponent is >= 0.
  mantidos.append(size_t(expoente - k + 1 + decimais), '0');
  const size_t primeiro = mantidos.find_first_not_of('0');
  return primeiro == std::string::npos ? std::string("0") : mantidos.substr(primeiro);
}

}  // namespace vorda::text
