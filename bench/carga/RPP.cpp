// The RPP group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheRPP(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
