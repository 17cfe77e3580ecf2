#pragma once
#include <string>

namespace vorda::text {

// |valor| * 10^decimais as decimal digits without leading zeros ("0" for
// zero), rounded once, half away from zero, at the coarser of `decimais`
// decimals and 18 significant digits; the digits past that are zeros. The
// rounding looks at the exact value of the double, not at a printed one.
// Throws std::invalid_argument for NaN and infinity.
std::string DigitosEscalados(double valor, int decimais);

}  // namespace vorda::text
