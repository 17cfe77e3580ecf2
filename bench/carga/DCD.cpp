// The DCD group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheDCD(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
