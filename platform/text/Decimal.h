#pragma once
#include <string>

namespace vorda::text {

// |valor| * 10^decimais as decimal digits without leading zeros ("0" for
// zero), rounded once, half away from zero, at the coarser of `decimais`
// decimals and 18 significant digits; the digits past that are zeros. The
// rounding looks at the exact value of the double, not at a printed one.
// Throws std::invalid_argument for NaN and infinity.
std::string DigitosEscalados(double valor, int decimais);

// The value as fixed-point text rounded as DigitosEscalados does: "-" when it
// is negative and does not round to zero, at least one integer digit, then
// "." and exactly `decimais` digits when `decimais` > 0 ("-123.45" for
// -123.454 and 2, "0.00" for -0.001 and 2). `decimais` must not be negative.
// Throws std::invalid_argument for NaN and infinity.
std::string TextoDecimal(double valor, int decimais);

}  // namespace vorda::text
