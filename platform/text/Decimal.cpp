#include "platform/text/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace vorda::text {

namespace {
constexpr int kDigitosSignificativos = 18;

// The same result by integer arithmetic, for the usual case: abs is m * 2^-s
// exactly (m < 2^53, 0 <= s <= 120) and abs * 10^decimais stays under 10^18,
// so every digit kept is an integer digit of m * 10^decimais / 2^s and the
// 18-digit limit does not apply. Empty when the case does not hold.
std::string DigitosInteiros(double abs, int decimais) {
  if (decimais < 0 || decimais > 18) return {};
  int expoente = 0;
  const double fracao = std::frexp(abs, &expoente);  // abs = fracao * 2^expoente, fracao in [0.5, 1)
  const auto m = static_cast<unsigned long long>(std::ldexp(fracao, 53));
  const int s = 53 - expoente;
  if (s < 0 || s > 120) return {};
  unsigned __int128 potencia = 1;
  for (int i = 0; i < decimais; ++i) potencia *= 10;
  const unsigned __int128 n = static_cast<unsigned __int128>(m) * potencia;
  unsigned __int128 q = n >> s;
  const unsigned __int128 resto = n - (q << s);
  constexpr unsigned __int128 kLimite = 1000000000000000000ULL;  // 10^18
  if (q >= kLimite) return {};
  if ((resto << 1) >= (static_cast<unsigned __int128>(1) << s)) ++q;  // half away from zero
  return std::to_string(static_cast<unsigned long long>(q));
}
}  // namespace

std::string DigitosEscalados(double valor, int decimais) {
  if (!std::isfinite(valor)) throw std::invalid_argument("Valor numérico inválido");
  const double abs = std::fabs(valor);
  if (abs == 0.0) return "0";
  if (std::string r = DigitosInteiros(abs, decimais); !r.empty()) return r;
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

std::string TextoDecimal(double valor, int decimais) {
  std::string texto = DigitosEscalados(valor, decimais);
  const bool negativo = valor < 0 && texto != "0";  // no "-0.00"
  const size_t casas = size_t(decimais);
  texto.reserve(std::max(texto.size(), casas + 1) + 2);  // one allocation at most for the inserts
  // At least one digit before the point: missing leading digits are zeros.
  if (texto.size() < casas + 1) texto.insert(0, casas + 1 - texto.size(), '0');
  if (casas > 0) texto.insert(texto.size() - casas, 1, '.');
  if (negativo) texto.insert(0, 1, '-');
  return texto;
}

}  // namespace vorda::text
