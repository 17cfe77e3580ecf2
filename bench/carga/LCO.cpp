// The LCO group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheLCO(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
